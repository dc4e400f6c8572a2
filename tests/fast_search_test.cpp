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

Outcome search(SearchFunction f, const Board& board, Move last, const Setting& s) {
    EvalGame g;
    g.game->msTurnTime = s.msTurnTime;
    g.game->matchTime = s.matchTime;
    g.platform->tickStep = s.tickStep;
    std::vector<Candidate> roots(1);
    int32_t n = f(*g.game, last, CellOpponent, board, 0, -100000, 100000, roots, 9);
    roots.resize(static_cast<size_t>(n) + 1);
    return {n, g.game->minimaxCount, g.game->scoreBoardCount, g.game->maxPlySeen, g.platform->now, roots,
            g.output()};
}

TEST(FastSearch, MatchesThePlainSearch) {
    const Setting settings[] = {
        {100000, 0, 10000000},  // long turns, nothing times out
        {5000, 0, 10000000},    // short-turn depth limits
        {400, 1, 10000000},     // the turn runs out part way
        {100000, 3, 20000},     // the match clock shortens the limits
    };
    std::mt19937 rng(99);
    int32_t compared = 0;
    const int32_t wanted = sanitizedBuild ? 40 : 300;
    for (int32_t i = 0; compared < wanted && i < 5000; ++i) {
        const Setting& s = settings[i % 4];
        Board board = generatePosition(rng, i % 3 ? PositionKind::GameLike : PositionKind::Random);
        // The opponent's last stone: one of its stones, or an empty cell it now takes.
        Move last{std::uniform_int_distribution<int32_t>(1, 20)(rng),
                  std::uniform_int_distribution<int32_t>(1, 20)(rng)};
        Outcome fast = search(fastMinmax, board, last, s);
        if (fast.minimaxCount > 1200) continue;  // keeps the plain search affordable
        Outcome plain = search(minmax, board, last, s);
        ASSERT_EQ(fast.result, plain.result) << "position " << i;
        ASSERT_EQ(fast.roots, plain.roots) << "position " << i;
        ASSERT_EQ(fast.minimaxCount, plain.minimaxCount) << "position " << i;
        ASSERT_EQ(fast.scoreBoardCount, plain.scoreBoardCount) << "position " << i;
        ASSERT_EQ(fast.maxPlySeen, plain.maxPlySeen) << "position " << i;
        ASSERT_EQ(fast.clock, plain.clock) << "position " << i;
        ASSERT_EQ(fast.output, plain.output) << "position " << i;
        ++compared;
    }
    EXPECT_EQ(compared, wanted);
}

}  // namespace
