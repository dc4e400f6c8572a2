/*
 * Tests minmaxWith on small made-up trees, where a table gives each node's static value and
 * candidate moves instead of a real evaluation. A test fills the table, searches from the root or
 * from an inner node, and then checks the root results, the evaluation order, the counters and the
 * progress lines. A candidate's score matters through the depth limit it leads to, together with
 * the turn time, while the node values decide the result. Counters, clock and root results live in
 * the game, so every test or case builds a new one.
 */
#include <gtest/gtest.h>

#include "search_fixture.h"

namespace {

using Lines = std::vector<std::string>;

struct Scored {
    int32_t x, y, score;
};

// Slot 0 is not a move, so n expected moves need n + 1 slots and want[i] pairs with slot i + 1.
// The failed size assertion leaves this helper before an out-of-range read, but does not stop the
// calling test.
void expectRootResults(const GameState& game, const std::vector<Scored>& want) {
    ASSERT_EQ(game.rootResults.size(), want.size() + 1);
    for (size_t i = 0; i < want.size(); ++i) {
        const Candidate& r = game.rootResults[i + 1];
        // Rebuilding both sides with zeros in the other fields limits the comparison to x, y and
        // score.
        EXPECT_EQ((Candidate{r.x, r.y, r.score, 0, 0, 0}),
                  (Candidate{want[i].x, want[i].y, want[i].score, 0, 0, 0}))
            << "root result " << i + 1;
        EXPECT_EQ(r.depthLimit, 0) << "the search writes only x, y and score";
    }
}

// Opponent's last stone at (15,15); own four on row y = 5 from x = 5 to 8.
Board ownFourBoard() {
    // Either (4,5) or (9,5) completes five here. The stone at (15,15) is the root move and already
    // on the base, so the root node's name is empty.
    return boardWith({{15, 15, CellOpponent}, {5, 5, CellOwn}, {6, 5, CellOwn}, {7, 5, CellOwn}, {8, 5, CellOwn}});
}

TEST(Search, RootWithOneCandidateTakesItsStaticValue) {
    TestGame t;
    ScriptedTree tree{boardWith({{10, 10, CellOpponent}})};
    tree.nodes[""] = {42, {{5, 5, 60}}};
    // The four old slots have to shrink to two. The move gets the root's own value 42 and not its
    // candidate score 60, and the single counted node shows that no child was entered.
    t.game->rootResults.resize(4);
    EXPECT_EQ(tree.searchRoot(*t.game, {10, 10}), 1);
    expectRootResults(*t.game, {{5, 5, 42}});
    EXPECT_EQ(t.game->minimaxCount, 1);
    EXPECT_EQ(tree.evaluated, Lines{""});
    EXPECT_TRUE(t.platform->output.empty());
}

TEST(Search, RootWithNoCandidatesListsNothing) {
    TestGame t;
    ScriptedTree tree{boardWith({{10, 10, CellOpponent}})};
    tree.nodes[""] = {-7, {}};
    t.game->rootResults.resize(4);
    // The root call returns the number of root moves, here 0, and not the node's value -7.
    EXPECT_EQ(tree.searchRoot(*t.game, {10, 10}), 0);
    EXPECT_EQ(t.game->rootResults.size(), 1u);
    EXPECT_TRUE(t.platform->output.empty());
}

// The root stone is placed on the copy as well, and the global board is untouched.
TEST(Search, RootPlacesItsStoneOnACopy) {
    TestGame t;
    ScriptedTree tree{boardWith({})};
    // The base lacks the stone at (10,10), so the name contains it only because the search has
    // placed it on the board it evaluates.
    tree.nodes["10,10"] = {3, {{5, 5, 60}}};
    Board before = tree.base;
    EXPECT_EQ(tree.searchRoot(*t.game, {10, 10}), 1);
    EXPECT_EQ(tree.evaluated, Lines{"10,10"});
    EXPECT_EQ(tree.base.cells, before.cells);
}

struct WinCase {
    int32_t msTurnTime, score, value;
};

TEST(Search, OwnFiveAtPlyTwoScoresByDepthLimit) {
    // The limit depends on both score and turn time: score 80 gets 19 at 6000 ms but 13 at 5999
    // ms. Limit 13 is worth (13 - 2 + 11) * 500 = 11000.
    const std::vector<WinCase> cases = {
        {6000, 80, 28 * 500},  // limit 19
        {6000, 70, 22 * 500},  // limit 13
        {5999, 80, 22 * 500},  // limit 13
        {5999, 40, 14 * 500},  // limit 5
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game->msTurnTime = c.msTurnTime;
        ScriptedTree tree{ownFourBoard()};
        // The second candidate keeps the root off its one-move path, which would give (9,5) the
        // static value 0.
        tree.nodes[""] = {0, {{9, 5, c.score}, {1, 20, 0}}};
        EXPECT_EQ(tree.searchRoot(*t.game, {15, 15}), 2);
        expectRootResults(*t.game, {{9, 5, c.value}, {1, 20, 0}});
        EXPECT_EQ(tree.evaluated, (Lines{"", "1,20"})) << "a five ends the node before its evaluation";
    }
}

TEST(Search, OpponentFiveAtPlyThreeUnderLimitThirteen) {
    TestGame t;
    t.game->msTurnTime = 1000;
    ScriptedTree tree{boardWith({{15, 15, CellOpponent}, {5, 5, CellOpponent}, {6, 5, CellOpponent},
                                 {7, 5, CellOpponent}, {8, 5, CellOpponent}})};
    tree.nodes[""] = {0, {{1, 1, 80}, {1, 20, 0}}};
    // Below the root a lone candidate is still searched. The opponent's five at ply 3 gives -(13 -
    // 3 + 11) * 500 = -10500.
    tree.nodes["1,1"] = {0, {{9, 5, 80}}};  // limit 13 for the opponent's completing stone
    EXPECT_EQ(tree.searchRoot(*t.game, {15, 15}), 2);
    expectRootResults(*t.game, {{1, 1, -21 * 500}, {1, 20, 0}});
}

// Once the turn time is up, remaining root moves score -1200 unless their
// stone makes five or their node is a leaf, which keeps its static value
// even when its stone makes five.
TEST(Search, TimeOutScoresRemainingRootMoves) {
    TestGame t;
    GameState& g = *t.game;
    g.msTurnTime = 5000;  // up after 4000 ms
    g.matchTime = 10000;
    g.matchTimeUsed = 10000;  // penalty -8: limits 5 for 80 and up or below 50, -1 for 50 to 79
    ScriptedTree tree{ownFourBoard()};
    // A second own four, on row y = 10, so that (9,10) makes five as well.
    for (int32_t x = 5; x <= 8; ++x) tree.base.set(x, 10, CellOwn);
    // Each move takes a different path: (2,2) is evaluated and runs the clock to 5000, (9,5) makes
    // five in spite of the time, (9,10) with score 60 is a leaf under limit -1, and (4,4) under
    // limit 5 is given up without evaluation.
    tree.nodes[""] = {0, {{2, 2, 90}, {9, 5, 80}, {9, 10, 60}, {4, 4, 45}}};
    tree.nodes["2,2"] = {5, {}, [&] { t.platform->now = 5000; }};
    tree.nodes["9,10"] = {17, {}};
    EXPECT_EQ(tree.searchRoot(g, {15, 15}), 4);
    expectRootResults(g, {{2, 2, 5}, {9, 5, (5 - 2 + 11) * 500}, {9, 10, 17}, {4, 4, -1200}});
    EXPECT_EQ(tree.evaluated, (Lines{"", "2,2", "9,10"}));
    EXPECT_EQ(t.platform->output, (Lines{
        "MESSAGE Node 1 of 4 Finished: 5000ms",
        "MESSAGE Node 2 of 4 Finished: 0ms",
        "MESSAGE Node 3 of 4 Finished: 0ms",
        "MESSAGE TimeUp, recursing back",
        "MESSAGE Node 4 of 4 Finished: 0ms",
    }));
}

// side is the colour of the stone that leads to the node, and searched is how many children are
// evaluated before a cut.
struct CutCase {
    const char* name;
    int32_t side, alpha, beta;
    std::vector<int32_t> children;  // values of the children, searched in this order
    int32_t value;
    size_t searched;
};

// A node at ply 2 on (10,10) whose children (1,1), (1,2), ... return fixed values.
TEST(Search, FailHardCutOffsBelowTheRoot) {
    // After an opponent's stone the own side is to move, so the node takes the maximum; after an
    // own stone it takes the minimum.
    const int32_t Max = CellOpponent, Min = CellOwn;
    // In the first case 120 passes beta 100, so the bound 100 comes back and 999 is never reached.
    // In the last, the static value 10 is returned even though alpha is 60.
    const std::vector<CutCase> cases = {
        {"max cuts at beta", Max, -100000, 100, {50, 120, 999}, 100, 2},
        {"max takes its best", Max, -100000, 100000, {50, 120, 30}, 120, 3},
        {"max never below alpha", Max, 60, 100000, {50, 40}, 60, 2},
        {"min cuts at alpha", Min, 0, 100000, {-5, 50}, 0, 1},
        {"min takes its lowest", Min, -100000, 100000, {50, -20, 30}, -20, 3},
        {"min never above beta", Min, -100000, 40, {50, 60}, 40, 2},
        {"no moves: static value unclamped", Max, 60, 100, {}, 10, 0},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game->msTurnTime = 100000;
        ScriptedTree tree{boardWith({})};
        // The reference stays valid while children are added below, since inserting into a
        // std::map does not move existing elements.
        NodeScript& node = tree.nodes["10,10"];
        node.value = 10;
        for (size_t i = 0; i < c.children.size(); ++i) {
            int32_t y = static_cast<int32_t>(i) + 1;
            node.moves.push_back({1, y, 70});
            // Node names are x-major, so the child's cell in column 1 comes before 10,10.
            tree.nodes["1," + std::to_string(y) + " 10,10"] = {c.children[i], {}};
        }
        // Depth 1 makes this ply 2, so the call returns a value and not a count of root moves.
        int32_t value = minmaxWith(tree.evaluator(), *t.game, {10, 10}, c.side, tree.base, 1, c.alpha,
                                   c.beta, t.game->rootResults, 19);
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(tree.evaluated.size(), 1 + c.searched) << c.name;
        EXPECT_EQ(t.game->minimaxCount, static_cast<int32_t>(1 + c.searched)) << c.name;
    }
}

// The root's alpha follows each child, even a lower one: the third move is
// searched with alpha 30, not 100, and so is not cut at 100.
TEST(Search, RootWindowFollowsTheLastChild) {
    TestGame t;
    t.game->msTurnTime = 100000;
    ScriptedTree tree{boardWith({{10, 10, CellOpponent}})};
    tree.nodes[""] = {0, {{1, 1, 70}, {1, 2, 70}, {1, 3, 70}}};
    tree.nodes["1,1"] = {100, {}};
    tree.nodes["1,2"] = {30, {}};
    // With alpha 100 the reply worth 60 would cut at once and give 100. With alpha 30 both replies
    // are searched and the lower one, 40, is the result.
    tree.nodes["1,3"] = {0, {{2, 1, 70}, {2, 2, 70}}};
    tree.nodes["1,3 2,1"] = {60, {}};
    tree.nodes["1,3 2,2"] = {40, {}};
    EXPECT_EQ(tree.searchRoot(*t.game, {10, 10}), 3);
    expectRootResults(*t.game, {{1, 1, 100}, {1, 2, 30}, {1, 3, 40}});
}

// A line of single moves from the root: fours get limit 19, the three at ply
// 8 gets 9, so its child at ply 9 is a leaf.
TEST(Search, MaxPlySeenIsTheDeepestDepth) {
    TestGame t;
    t.game->msTurnTime = 100000;
    t.game->matchTime = 100000;
    Board base = boardWith({{10, 10, CellOpponent}});
    std::vector<int32_t> plies;
    Evaluator chain = [&](GameState&, const Board& board, CandidateList& out, int32_t) {
        // The ply follows from the stones added to the base: none at the root, which is ply 1.
        int32_t stones = 0;
        for (int32_t x = PlayFirst; x <= MaxBoardSize; ++x)
            for (int32_t y = PlayFirst; y <= MaxBoardSize; ++y) stones += board.at(x, y) != base.at(x, y);
        int32_t ply = stones + 1;
        plies.push_back(ply);
        out.assign(1, Candidate{});
        // Two root moves avoid the one-move path. Later stones go to column 2 * ply + 1, so (5,1)
        // at ply 2 and (7,1) at ply 3, and the gaps between them keep the row from making five.
        if (ply == 1) out = {{0, 0, 2, 0, 0, 0}, {2, 1, 80, 0, 0, 0}, {20, 20, 0, 0, 0, 0}};
        else if (board.at(20, 20) == CellEmpty && ply < 9)
            out = {{0, 0, 1, 0, 0, 0}, {2 * ply + 1, 1, ply < 8 ? 80 : 60, 0, 0, 0}};
        return ply;
    };
    EXPECT_EQ(minmaxWith(chain, *t.game, {10, 10}, CellOpponent, base, 0, -100000, 100000,
                         t.game->rootResults, 9),
              2);
    EXPECT_EQ(plies, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 2}));
    // Depth counts from 0 at the root, so the leaf at ply 9 has depth 8.
    EXPECT_EQ(t.game->maxPlySeen, 8);
    EXPECT_EQ(t.game->minimaxCount, 10);
    expectRootResults(*t.game, {{2, 1, 9}, {20, 20, 2}});
}

TEST(Search, ProgressLineForEveryRootMove) {
    TestGame t;
    t.game->msTurnTime = 100000;
    ScriptedTree tree{boardWith({{10, 10, CellOpponent}})};
    Lines expected;
    for (int32_t i = 1; i <= 12; ++i) {
        tree.nodes[""].moves.push_back({1, i, 40});
        // Each child moves the clock on by 250 ms. The lines repeat 250 instead of adding up
        // because the time is taken per root move.
        tree.nodes["1," + std::to_string(i)] = {i, {}, [&] { t.platform->now += 250; }};
        expected.push_back("MESSAGE Node " + std::to_string(i) + " of 12 Finished: 250ms");
    }
    EXPECT_EQ(tree.searchRoot(*t.game, {10, 10}), 12);
    EXPECT_EQ(t.platform->output, expected);
    EXPECT_EQ(t.game->rootResults[3].score, 3);
}

}  // namespace
