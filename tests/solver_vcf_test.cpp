// VCF on positions with known answers, under every rule: the length found
// (the shortest), or "none" proved, and every line replayed by the plain judge.
#include <gtest/gtest.h>

#include "solver_fixture.h"
#include "solver_reference.h"

namespace {

struct VcfCase {
    const char* name;
    std::vector<std::string> rows;
    int32_t left, top;
    int32_t attacker;
    // The shortest VCF under freestyle, standard, renju, caro and caro with
    // exact five; 0 for none, -1 where the case says nothing.
    int32_t moves[5];
};

// X's four at 6,7 makes an open three on column 6; after the block, the three
// becomes an open four.
const std::vector<std::string> FourThree = {
    "......",
    "....X.",
    "OXXX..",
    "....X.",
};

// Positions grown by the solver itself towards ever longer VCFs (and kept
// for the length each reached); each is known under its own rule.
const std::vector<std::string> LongFreestyle = {
    "OXX..X.O..XO.X.", "X.X.O.OO..O....", ".O.....O..OO...", "......X....O..X", "..X...O...X.X.X",
    "X...O..O.O.X..O", "...O...XX......", "XX..X....OO...O", "..X.O.X......O.", "X..O..O......XX",
    "O...........O.X", "...X..X.O......", "OO......O.XO.O.", ".O.XXOO.....X..", "O.O...X....OO..",
};
const std::vector<std::string> LongStandard = {
    "....X.X........", "......O.X......", ".O.....O.O...O.", "...OX.X........", "X..............",
    "X.OO...X...X...", "..O.......X....", ".X.X.....O.OXXO", "..X.O.X......O.", ".XO..O..X...O..",
    "O.O........O...", "...O.X..O..O.O.", "..........OXX..", ".O.XX..X....X..", "O.O.O.X...O..O.",
};
const std::vector<std::string> LongRenjuBlack = {
    "....X..O....O..", "...O........O..", ".X..XX....O...X", "X.....X....OOO.", ".OX..O.O...X..O",
    "X............OO", ".....X..OO.....", ".X.XX.X...O...O", "...........X...", "O........O.OX.X",
    "...OOX......O..", "....X.XO.X....O", ".O.O.O.....O...", "O.......O......", "....X.XXO..XX..",
};
// White attacks: X is white here.
const std::vector<std::string> LongRenjuWhite = {
    "..........X..X.", "..X.X.X......OO", ".......O....X..", "..X......O.....", "........X......",
    "..............X", "..O.X.X.O.O..X.", "X..O.X....X.X..", "..........X.O..", "...............",
    "...OX..........", ".X.O.......X...", "...............", "XO..O..X..O....", "....OXX.....XX.",
};
const std::vector<std::string> LongCaro = {
    ".XXOXOX.....O..", "O...O.......OO.", ".X..X...O....O.", "....OXX......O.", "..X..O.X...XX.O",
    "X.....OO......X", "..OX....X......", ".X.......X...O.", ".......XX.O....", "......O..O.O...",
    "...O.X.O.......", "...X....O....XO", ".X.O...X...OXO.", "...............", "OXO.X....X.O.OO",
};
const std::vector<std::string> LongCaroExact = {
    "X.X.XO..O...XO.", ".XX...X..OX.O..", "..X...O.....O..", "XO..OXX..XXOO.O", "...O.OOX...X...",
    "O.O......X.....", "....X........O.", "XXX.....X.O..XO", ".O..O..OXXXO..O", "..X..........O.",
    ".....OO.O......", ".X.....O..OO...", ".......X..X.OO.", ".O..OX....O....", "O.O....OOX..X.X",
};

const VcfCase Cases[] = {
    {"a four that makes a three, then the open four", FourThree, 2, 5, Black, {3, 3, 3, 3, 3}},
    {"the same, its block a counter-four the attacker cannot answer with a four",
     {".....O", ".....O", ".....O", "....X.", "OXXX..", "....X."}, 2, 3, Black, {0, 0, 0, 0, 0}},
    {"the five an overline", {"OXXXX.X"}, 2, 7, Black, {1, 0, 0, 1, 0}},
    {"white's five an overline", {"OXXXX.X"}, 2, 7, White, {1, 0, 1, 1, 0}},
    {"the five closed at both ends", {"OXXXX.O"}, 2, 7, Black, {1, 1, 1, 0, 0}},
    // White's four at 6,7 leaves one stop, 7,7, a double three for black.
    {"white's win through a point forbidden to black",
     {"...O.O.", "....OO.", "OXXX..."}, 2, 5, White, {0, 0, 2, 0, 0}},
    // 6,3 makes two fours, forbidden to black; the four-three below wins in three.
    {"black's VCF around a double-four point",
     {".OXXX.", ".....X", ".....X", ".....X", ".....O", "", "", "...........X", ".......OXXX.",
      "...........X"},
     1, 3, Black, {2, 2, 3, 2, 2}},
    {"a long VCF, freestyle", LongFreestyle, 0, 0, Black, {16, -1, -1, -1, -1}},
    {"a long VCF, standard", LongStandard, 0, 0, Black, {-1, 17, -1, -1, -1}},
    {"a long VCF, renju, black", LongRenjuBlack, 0, 0, Black, {-1, -1, 18, -1, -1}},
    {"a long VCF, renju, white", LongRenjuWhite, 0, 0, White, {-1, -1, 17, -1, -1}},
    {"a long VCF, caro", LongCaro, 0, 0, Black, {-1, -1, -1, 18, -1}},
    {"a long VCF, caro with exact five", LongCaroExact, 0, 0, Black, {-1, -1, -1, -1, 16}},
};

TEST(SolverVcf, KnownAnswersUnderEachRule) {
    Solver solver;
    for (const VcfCase& c : Cases)
        for (int32_t r = 0; r < 5; ++r) {
            const SolvePosition p = drawnPosition(c.rows, AllRules[r], c.attacker, 15, c.left, c.top);
            ASSERT_EQ(positionProblem(p), "") << c.name;
            const SolveResult result = solve(solver, p, {});
            const std::string where = std::string(c.name) + " under " + std::string(ruleName(AllRules[r]));
            if (c.moves[r] == 0) {
                EXPECT_EQ(result.outcome, SolveOutcome::None) << where;
                EXPECT_TRUE(result.proof) << where;
                EXPECT_EQ(result.text, "no VCF of 20 attacker moves or fewer") << where;
            } else if (c.moves[r] > 0) {
                EXPECT_EQ(result.outcome, SolveOutcome::Found) << where;
                EXPECT_EQ(result.moves, c.moves[r]) << where;
            }
            if (result.outcome == SolveOutcome::Found) {
                RefBoard b = refBoardOf(p);
                EXPECT_EQ(refVerify(b, result.tree, result.moves, solverWitness(solver)), "") << where;
                EXPECT_EQ(result.text, "VCF of " + std::to_string(result.moves) +
                                           (result.moves == 1 ? " attacker move" : " attacker moves"))
                    << where;
            }
        }
}

TEST(SolverVcf, OutOfNodesIsNoProof) {
    Solver solver;
    SolveRequest request;
    request.maxNodes = 50;
    const SolveResult r = solve(solver, drawnPosition(LongFreestyle, Rule::Freestyle), request);
    EXPECT_EQ(r.outcome, SolveOutcome::None);
    EXPECT_FALSE(r.proof);
    EXPECT_EQ(r.text, "no VCF found in 50 nodes");
    EXPECT_EQ(r.nodes, 50u);
    // What it did search through, it proved.
    EXPECT_GE(r.searched, 2);
    request.maxNodes = 0;
    request.maxMoves = r.searched;
    EXPECT_TRUE(solve(solver, drawnPosition(LongFreestyle, Rule::Freestyle), request).proof);
}

}  // namespace
