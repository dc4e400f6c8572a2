// The fast search against the plain one on generated positions: the same
// root results, counters and messages, with and without the clock running out.
#include <gtest/gtest.h>

#include "eval_fixture.h"
#include "position_generator.h"
#include "search/search.h"

namespace {

struct Setting {
    int32_t msTurnTime;
    int32_t tickStep;  // fake milliseconds per clock reading
    int32_t matchTime;
};

struct Outcome {
    int32_t result, minimaxCount, scoreBoardCount, maxPlySeen, clock;
    std::vector<Candidate> roots;
    std::vector<std::string> output;
};

using SearchFunction = decltype(&minmax);

Outcome search(SearchFunction f, const Board& board, Move last, const Setting& s, Rule rule = Rule::Freestyle,
               int32_t blackSide = CellOwn) {
    EvalGame g;
    g.game->rule = rule;
    g.game->blackSide = blackSide;
    g.game->msTurnTime = s.msTurnTime;
    g.game->matchTime = s.matchTime;
    g.platform->tickStep = s.tickStep;
    std::vector<Candidate> roots(1);
    int32_t n = f(*g.game, last, CellOpponent, board, 0, -100000, 100000, roots, 9);
    roots.resize(static_cast<size_t>(n) + 1);
    return {n, g.game->minimaxCount, g.game->scoreBoardCount, g.game->maxPlySeen, g.platform->now, roots,
            g.output()};
}

// Runs both searches on generated positions of a size x size board until
// wanted of them have been compared.
void compareOnPositions(int32_t size, uint32_t seed, int32_t wanted, Rule rule = Rule::Freestyle) {
    const Setting settings[] = {
        {100000, 0, 10000000},  // long turns, nothing times out
        {5000, 0, 10000000},    // short-turn depth limits
        {400, 1, 10000000},     // the turn runs out part way
        {100000, 3, 20000},     // the match clock shortens the limits
    };
    std::mt19937 rng(seed);
    int32_t compared = 0;
    for (int32_t i = 0; compared < wanted && i < 5000; ++i) {
        const Setting& s = settings[i % 4];
        Board board = generatePosition(rng, i % 3 ? PositionKind::GameLike : PositionKind::Random, size);
        // The opponent's last stone: one of its stones, or an empty cell it now takes.
        Move last{std::uniform_int_distribution<int32_t>(1, size)(rng),
                  std::uniform_int_distribution<int32_t>(1, size)(rng)};
        // Both colours in turn: black's moves are the ones a rule can forbid.
        const int32_t black = i % 2 ? CellOwn : CellOpponent;
        Outcome fast = search(fastMinmax, board, last, s, rule, black);
        if (fast.minimaxCount > 1200) continue;  // keeps the plain search affordable
        Outcome plain = search(minmax, board, last, s, rule, black);
        ASSERT_EQ(fast.result, plain.result) << "size " << size << " position " << i << " " << ruleName(rule);
        ASSERT_EQ(fast.roots, plain.roots) << "size " << size << " position " << i;
        ASSERT_EQ(fast.minimaxCount, plain.minimaxCount) << "size " << size << " position " << i;
        ASSERT_EQ(fast.scoreBoardCount, plain.scoreBoardCount) << "size " << size << " position " << i;
        ASSERT_EQ(fast.maxPlySeen, plain.maxPlySeen) << "size " << size << " position " << i;
        ASSERT_EQ(fast.clock, plain.clock) << "size " << size << " position " << i;
        ASSERT_EQ(fast.output, plain.output) << "size " << size << " position " << i;
        ++compared;
    }
    EXPECT_EQ(compared, wanted);
}

TEST(FastSearch, MatchesThePlainSearch) { compareOnPositions(MaxBoardSize, 99, sanitizedBuild ? 40 : 300); }

// Smaller boards hold edge codes inside the array's 20 x 20: the same search
// must see them as the plain one does.
TEST(FastSearch, MatchesThePlainSearchOnSmallerBoards) {
    for (int32_t size : {15, 6}) compareOnPositions(size, 7 + size, sanitizedBuild ? 20 : 120);
}

TEST(FastSearch, MatchesThePlainSearchUnderEveryRule) {
    for (Rule rule : {Rule::Standard, Rule::Renju, Rule::Caro, Rule::CaroExact})
        compareOnPositions(15, 31 + static_cast<uint32_t>(rule), sanitizedBuild ? 10 : 80, rule);
}

}  // namespace
