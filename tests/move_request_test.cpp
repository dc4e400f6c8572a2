// The opening reply and the final choice of the move.
#include <gtest/gtest.h>

#include <memory>

#include "fake_platform.h"
#include "protocol/move_request.h"
#include "rules/rules.h"

namespace {

struct OpeningCase {
    Move opponent;  // protocol coordinates
    const char* reply;
};

TEST(SecondMove, StepsDiagonallyTowardTheMiddle) {
    const OpeningCase cases[] = {
        {{9, 9}, "10,10"},  {{0, 0}, "1,1"},   {{19, 19}, "18,18"}, {{19, 0}, "18,1"},
        {{0, 19}, "1,18"},  {{9, 0}, "10,1"},  {{5, 9}, "6,10"},    {{12, 4}, "11,5"},
        // The middle row and column at the far border: step back inward.
        {{9, 19}, "10,18"}, {{19, 9}, "18,10"},
    };
    for (const auto& c : cases) {
        TestGame t;
        resetBoard(t.game->board, MaxBoardSize);
        Move o{c.opponent.x + 1, c.opponent.y + 1};
        t.game->board.set(o.x, o.y, CellOpponent);
        EXPECT_EQ(playSecondMove(*t.game, o), c.reply) << c.opponent.x << "," << c.opponent.y;
        ASSERT_EQ(t.platform->output.size(), 2u);
        EXPECT_EQ(t.platform->output[0], "MESSAGE move2 " + std::to_string(o.x) + "," + std::to_string(o.y));
        EXPECT_EQ(t.game->moveCount, 0);  // the opening reply adds nothing
    }
}

TEST(SecondMove, TakenReplyCellIsDecidedLikeAnyOtherMove) {
    TestGame t;
    resetBoard(t.game->board, MaxBoardSize);
    t.game->board.set(12, 12, CellOpponent);
    t.game->board.set(11, 11, CellOwn);
    std::string reply = playSecondMove(*t.game, {12, 12});
    EXPECT_NE(reply, "10,10");
    EXPECT_EQ(t.platform->output[0], "MESSAGE move2 12,12");
    EXPECT_NE(t.platform->output[1], "MESSAGE move2 11,11");
}

std::vector<Candidate> results(std::initializer_list<int32_t> scores) {
    std::vector<Candidate> r(1);
    int32_t i = 0;
    for (int32_t s : scores) r.push_back({++i, 1, s, 0, 0, 0});
    return r;
}

TEST(ChooseMove, TakesTheFirstBestRootResult) {
    struct Case {
        std::vector<Candidate> roots;
        const char* reply;
    };
    const Case cases[] = {
        {results({5, 9, 9}), "1,0"},
        {results({-100000, -100000}), "0,0"},
        {results({-5, 700, -1200, 700}), "1,0"},
        // Off the playing area or taken: never played, whatever its score.
        {{{}, {21, 3, 900}, {0, 4, 900}, {4, 4, 800}, {5, 5, 10}}, "4,4"},
    };
    for (const auto& c : cases) {
        TestGame t;
        resetBoard(t.game->board, MaxBoardSize);
        t.game->board.set(4, 4, CellOpponent);
        int32_t count = static_cast<int32_t>(c.roots.size()) - 1;
        EXPECT_EQ(chooseMove(*t.game, c.roots, count), c.reply);
        EXPECT_EQ(t.game->moveCount, 1);
        EXPECT_EQ(t.platform->output.back().rfind("MESSAGE Forced Recursed ", 0), 0u);
    }
}

// Fills the playing area except the given cells.
void fillExcept(Board& board, std::initializer_list<Move> free) {
    resetBoard(board, MaxBoardSize);
    for (int32_t x = 1; x <= 20; ++x)
        for (int32_t y = 1; y <= 20; ++y) board.set(x, y, (x + y) % 2 ? CellOwn : CellOpponent);
    for (Move m : free) board.set(m.x, m.y, CellEmpty);
}

TEST(ChooseMove, FallsBackToAnEmptyCell) {
    for (auto roots : {results({}), results({-100001, -200000})}) {
        TestGame t;
        fillExcept(t.game->board, {{7, 13}});
        int32_t count = static_cast<int32_t>(roots.size()) - 1;
        EXPECT_EQ(chooseMove(*t.game, roots, count), "6,12");
        EXPECT_EQ(t.platform->output,
                  (std::vector<std::string>{"MESSAGE No move to play", "MESSAGE Forced Recursed 7,13"}));
        EXPECT_EQ(t.game->board.at(7, 13), CellOwn);
    }
}

TEST(ChooseMove, FallbackIsUniform) {
    TestGame t;
    int32_t first = 0;
    const int32_t draws = 4000;
    for (int32_t i = 0; i < draws; ++i) {
        fillExcept(t.game->board, {{1, 1}, {20, 20}});
        first += chooseMove(*t.game, results({}), 0) == "0,0";
    }
    // Binomial(4000, 1/2): the standard deviation is about 32.
    EXPECT_NEAR(first, draws / 2, 200);
}

TEST(ChooseMove, FullBoardIsAnErrorNotAMove) {
    TestGame t;
    fillExcept(t.game->board, {});
    Board before = t.game->board;
    EXPECT_EQ(chooseMove(*t.game, results({}), 0), "ERROR the board is full");
    EXPECT_EQ(t.game->board.cells, before.cells);
    EXPECT_EQ(t.game->moveCount, 0);
}

// On the filled board our stones stand on whole anti-diagonals (x + y odd):
// a freed cell of ours would make an overline, one of the opponent's would not.
TEST(ChooseMove, UnderRenjuBlackPlaysNoFoul) {
    auto game = [](std::initializer_list<Move> free) {
        auto t = std::make_unique<TestGame>();
        fillExcept(t->game->board, free);
        t->game->rule = Rule::Renju;
        t->game->blackSide = CellOwn;
        return t;
    };
    // A root result on a foul is passed over, whatever its score.
    EXPECT_EQ(chooseMove(*game({{1, 2}, {2, 2}})->game, {{}, {1, 2, 900}, {2, 2, 10}}, 2), "1,1");
    // The fallback takes an allowed cell while there is one...
    for (int32_t i = 0; i < 50; ++i) {
        auto t = game({{1, 2}, {2, 2}});
        t->platform->random.seed(static_cast<uint32_t>(i));
        EXPECT_EQ(chooseMove(*t->game, results({}), 0), "1,1");
    }
    // ... and a foul only when every empty cell is one.
    const std::string reply = chooseMove(*game({{1, 2}, {2, 3}})->game, results({}), 0);
    EXPECT_TRUE(reply == "0,1" || reply == "1,2") << reply;
    // White is free.
    auto white = game({{1, 2}});
    white->game->blackSide = CellOpponent;
    EXPECT_EQ(chooseMove(*white->game, {{}, {1, 2, 900}}, 1), "0,1");
}

// 8,8 makes exactly five across and seven down: a win for the judge and
// Rapfi, an overline for c-gomoku-cli's referee. The brain as black keeps
// off it while it has another move; 3,8 is a plain five.
TEST(ChooseMove, UnderRenjuBlackKeepsOffAFiveMadeWithAnOverline) {
    auto game = [](int32_t black) {
        auto t = std::make_unique<TestGame>();
        resetBoard(t->game->board, 15);
        t->game->boardSize = 15;
        for (int32_t i = 4; i <= 7; ++i) t->game->board.set(i, 8, CellOwn);
        for (int32_t j : {3, 4, 5, 6, 7, 9}) t->game->board.set(8, j, CellOwn);
        t->game->rule = Rule::Renju;
        t->game->blackSide = black;
        return t;
    };
    const std::vector<Candidate> roots = {{}, {8, 8, 900}, {3, 8, 800}};
    ASSERT_EQ(renjuFoul(game(CellOwn)->game->board, 15, {8, 8}, CellOwn), Foul::None);
    EXPECT_EQ(chooseMove(*game(CellOwn)->game, roots, 2), "2,7");
    EXPECT_EQ(chooseMove(*game(CellOpponent)->game, roots, 2), "7,7");
}

}  // namespace
