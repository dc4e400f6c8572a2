// What wins under each rule, and which cells renju forbids to black, on
// small drawn positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_board.h"
#include "rules/rules.h"

namespace {

// The table fits a reading of the value as bits: 1 asks for exactly five, 4 for renju, 8 for caro,
// while 2 and 16 change nothing. Renju wins over the others, so 5 and 12 are both renju. In -1 all
// bits are set, so it comes out as renju too.
TEST(Rules, InfoRuleValues) {
    const std::pair<int32_t, Rule> cases[] = {
        {0, Rule::Freestyle}, {1, Rule::Standard}, {2, Rule::Freestyle}, {3, Rule::Standard},
        {4, Rule::Renju},     {5, Rule::Renju},    {6, Rule::Renju},     {8, Rule::Caro},
        {9, Rule::CaroExact}, {10, Rule::Caro},    {11, Rule::CaroExact}, {12, Rule::Renju},
        {16, Rule::Freestyle}, {-1, Rule::Renju},
    };
    for (const auto& [value, rule] : cases) EXPECT_EQ(ruleFromInfo(value), rule) << value;
    // rule_transcript_test.cpp expects these same words after "MESSAGE rule: " in the answer to
    // INFO rule 9, so a change of wording has to be made in both places.
    EXPECT_EQ(ruleName(Rule::CaroExact), "caro, exact five");
}

// One drawing judged under five rules. The '*' is the cell asked about, and the X stones belong to
// the side that plays it.
struct WinCase {
    const char* name;
    std::vector<std::string> rows;
    int32_t left;  // 1: the drawing starts at the board's left edge
    // Of the five rules only renju depends on this: the two overline cases share one drawing, and
    // their expected results differ in the renju column alone.
    bool black;
    // freestyle, standard, renju, caro, caro with exact five
    bool wins[5];
};

TEST(Rules, WhatWins) {
    const WinCase cases[] = {
        {"exact five", {"XXXX*"}, 5, true, {true, true, true, true, true}},
        {"overline, black", {"XX*XXX"}, 5, true, {true, false, false, true, false}},
        {"overline, white", {"XX*XXX"}, 5, false, {true, false, true, true, false}},
        {"five closed by stones at both ends", {"OXXXX*O"}, 5, true, {true, true, true, false, false}},
        {"five closed by a stone and the edge", {"XXXX*O"}, 1, true, {true, true, true, true, true}},
        {"five closed at one end", {"OXX*XX."}, 5, true, {true, true, true, true, true}},
        {"closed overline", {"OXXX*XXO"}, 5, true, {true, false, false, true, false}},
        {"four", {".XXX*."}, 5, true, {false, false, false, false, false}},
        {"diagonal five", {"X....", ".X...", "..*..", "...X.", "....X"}, 5, true, {true, true, true, true, true}},
        {"closed anti-diagonal five",
         {".....O", "....X.", "...X..", "..*...", ".X....", "X.....", "", ""},
         5, true, {true, true, true, true, true}},
    };
    // The order must match the columns of WinCase::wins, because one index r reads both arrays.
    const Rule rules[] = {Rule::Freestyle, Rule::Standard, Rule::Renju, Rule::Caro, Rule::CaroExact};
    for (const WinCase& c : cases) {
        // The top row lands on y = 5. With left = 5 the cells just past a drawing's ends are on
        // the board, so a five counts as closed only where an O is drawn; left = 1 puts the edge
        // there instead, which closes nothing.
        const Drawn d = draw(c.rows, c.left, 5);
        for (int32_t r = 0; r < 5; ++r)
            EXPECT_EQ(winsAt(d.board, 15, d.star, CellOwn, c.black, rules[r]), c.wins[r])
                << c.name << " under " << ruleName(rules[r]);
    }
    // The anti-diagonal five is closed by the stone at one end only: closed at
    // both, it no longer wins at caro.
    Drawn both = draw({".....O", "....X.", "...X..", "..*...", ".X....", "X.....", "", ""}, 5, 5);
    // The five runs from (9,6) down to (5,10) and the drawn O stands at (10,5), so (4,11) is the
    // next cell past the other end.
    both.board.set(4, 11, CellOpponent);
    EXPECT_FALSE(winsAt(both.board, 15, both.star, CellOwn, true, Rule::Caro));
    // Standard asks only for exactly five and ignores what stands at the ends, so the extra stone
    // takes the win away at caro alone.
    EXPECT_TRUE(winsAt(both.board, 15, both.star, CellOwn, true, Rule::Standard));
}

// The four that a stone on '*' makes along its row: the columns of the
// drawing where it is completed; and with stones supposed on the '+' cells,
// whether the stone on '*' wins. left 1: the drawing starts at the edge.
struct LineCase {
    const char* name;
    const char* row;
    int32_t left;
    Rule rule;
    bool black;
    // How many cells before and after the star a five may reach. In ".XX*X.." the star is column
    // 3: {2, 2} leaves columns 1 to 5, so only column 5 completes, and {3, 1} leaves columns 0 to
    // 4, so only column 0 does.
    LineSpan span;
    // Lowest column first, since the test compares the order as well. -1 is the cell just left of
    // the drawing.
    std::vector<int32_t> completions;
    // Read only for rows with a '+'; elsewhere the default is never compared.
    bool winsWithSupposed = false;
};

TEST(Rules, CompletionsAndSupposedStonesOnALine) {
    const LineSpan whole{};
    // In "X.XX*X." filling column 1 joins columns 0 to 5 into six, while filling column 6 makes
    // columns 2 to 6 exactly five. Rules that want exactly five therefore keep only 6. In
    // "XXX*+X." the '+' makes six, so it wins at caro but not at standard.
    const LineCase cases[] = {
        {"open four", ".XX*X..", 3, Rule::Freestyle, true, whole, {0, 5}},
        {"open four, standard", ".XX*X..", 3, Rule::Standard, true, whole, {0, 5}},
        {"a completion that makes six", "X.XX*X.", 3, Rule::Freestyle, true, whole, {1, 6}},
        {"... under standard", "X.XX*X.", 3, Rule::Standard, true, whole, {6}},
        {"... for renju's black", "X.XX*X.", 3, Rule::Renju, true, whole, {6}},
        {"... for renju's white", "X.XX*X.", 3, Rule::Renju, false, whole, {1, 6}},
        {"... under caro, where six wins", "X.XX*X.", 3, Rule::Caro, true, whole, {1, 6}},
        {"a five closed at both ends", "OXX*X.O", 3, Rule::Standard, true, whole, {5}},
        {"... under caro", "OXX*X.O", 3, Rule::Caro, true, whole, {}},
        {"... under caro with exact five", "OXX*X.O", 3, Rule::CaroExact, true, whole, {}},
        {"closed by the edge and a stone", "XX*X.O", 1, Rule::Caro, true, whole, {4}},
        {"a broken four", "X.X*X.", 3, Rule::Freestyle, true, whole, {1}},
        {"a three makes no four", ".X*X..", 3, Rule::Freestyle, true, whole, {}},
        {"fives only within two cells", ".XX*X..", 3, Rule::Freestyle, true, {2, 2}, {5}},
        {"a five running past the span", ".XX*X..", 3, Rule::Freestyle, true, {3, 1}, {0}},
        {"a supposed stone fills the gap", ".XX*+X.", 3, Rule::Standard, true, whole, {4}, true},
        {"a supposed stone makes six", "XXX*+X.", 3, Rule::Standard, true, whole, {-1}, false},
        {"... which caro counts", "XXX*+X.", 3, Rule::Caro, true, whole, {-1, 4}, true},
    };
    for (const LineCase& c : cases) {
        const Drawn d = draw({c.row}, c.left, 5);
        std::vector<Move> supposed;
        for (int32_t i = 0; c.row[i]; ++i)
            if (c.row[i] == '+') supposed.push_back({c.left + i, 5});
        // Two places are enough: a completion must join the run through the star, so it can only
        // be the first empty cell on either side of that run.
        std::array<Move, 2> out{};
        const int32_t n = lineCompletions(d.board, 15, d.star, CellOwn, c.black, c.rule, LineSteps[0], out, c.span);
        std::vector<int32_t> found;
        for (int32_t k = 0; k < n; ++k) found.push_back(out[k].x - c.left);
        // The drawing is a single row, so x alone identifies a completion; taking off left turns
        // it back into a drawing column.
        EXPECT_EQ(found, c.completions) << c.name;
        if (!supposed.empty()) {
            EXPECT_EQ(winsOnLineWith(d.board, 15, d.star, CellOwn, c.black, c.rule, LineSteps[0], supposed),
                      c.winsWithSupposed)
                << c.name;
        }
    }
}

// left and top place the drawing on the 15 x 15 board, so that a case can also lean on an edge.
struct FoulCase {
    const char* name;
    std::vector<std::string> rows;
    int32_t left, top;
    Foul foul;
};

TEST(Rules, RenjuForbiddenCells) {
    // Fours are told apart by their stones, not by their completions. ".XXX*." has two completions
    // but one set of four stones, hence one four. "X.X*X.X" gives columns 0, 2, 3, 4 completed at
    // 1, and 2, 3, 4, 6 completed at 5: two fours in one line. A stone that makes exactly five is
    // no foul, whatever else it makes.
    const FoulCase cases[] = {
        {"double three", {".....", "...X.", "...X.", ".XX*.", "....."}, 5, 5, Foul::DoubleThree},
        {"split threes", {"......", ".X....", "......", "...X..", ".X.X*.", "......"}, 5, 5,
         Foul::DoubleThree},
        {"one open three", {".....", ".....", ".....", ".XX*.", "....."}, 5, 5, Foul::None},
        {"three blocked at one end", {".....", "...X.", "...X.", "OXX*.", "....."}, 5, 5, Foul::None},
        {"three against the edge", {"....", "..X.", "..X.", "XX*.", "....", "...."}, 1, 5, Foul::None},
        {"three that can only become an overline",
         {".........", ".........", ".........", "X..XX*..X", ".....X...", ".....X...", "........."}, 3, 5,
         Foul::None},
        {"double four", {"....O", "....X", "....X", "....X", "OXXX*", "....."}, 5, 5, Foul::DoubleFour},
        {"four and three", {".....", "...X.", "...X.", "OXXX*.", "....."}, 5, 5, Foul::None},
        {"straight four alone", {".XXX*."}, 5, 5, Foul::None},
        {"straight four and a broken two", {"....X.", "......", ".XXX*.", "......", "....X."}, 5, 5, Foul::None},
        {"two fours in one line, X_XXX_X", {"X.X*X.X"}, 4, 5, Foul::DoubleFour},
        {"two fours in one line, XX_XX_XX", {"XX.X*.XX"}, 4, 5, Foul::DoubleFour},
        {"two fours in one line, XXX_X_XXX", {"XXX.*.XXX"}, 3, 5, Foul::DoubleFour},
        {"double four at the edges", {"*XXX.", "X....", "X....", "X....", "....."}, 1, 1, Foul::DoubleFour},
        {"overline", {"XX*XXX"}, 5, 5, Foul::Overline},
        {"overline against the edge", {"XXX*XX."}, 1, 5, Foul::Overline},
        {"five that also makes a double four", {"......", ".X..X.", "..X.X.", "...XX.", "XXXX*.", "......"}, 5,
         5, Foul::None},
        {"five that also makes an overline", {"...X.", "...X.", "XXX*X", "...X.", "...X.", "...X."}, 5, 3,
         Foul::None},
        {"white stones are not black's", {".....", "...O.", "...O.", ".OO*.", "....."}, 5, 5, Foul::None},
    };
    for (const FoulCase& c : cases) {
        const Drawn d = draw(c.rows, c.left, c.top);
        EXPECT_EQ(renjuFoul(d.board, 15, d.star, CellOwn), c.foul) << c.name;
    }
}

// A three whose only straight-four cell is itself forbidden is no open three:
// here the cell right of the horizontal three would make a double four with
// the column above it.
TEST(Rules, ThreeFalseThroughAForbiddenCompletion) {
    // The star is (7,7) and the horizontal three covers x = 5 to 7. Its straight four can only use
    // (8,7), because the O at x = 3 blocks the end of the one through x = 4.
    const std::vector<std::string> rows = {
        ".........",  //
        ".....X...",  //
        ".....X...",  //
        ".....X...",  //
        "O.XX*....",  //
        "....X....",  //
        "....X....",  //
        ".........",
    };
    const Drawn d = draw(rows, 3, 3);
    // The column down from the star, (7,7) to (7,9), is still an open three, but one alone is no
    // foul.
    EXPECT_EQ(renjuFoul(d.board, 15, d.star, CellOwn), Foul::None);
    // With the three's stone played, its completion is a double four.
    Drawn played = d;
    // The drawing leaves the star's cell empty, so the stone has to be set before its neighbour
    // can be judged.
    played.board.set(d.star.x, d.star.y, CellOwn);
    // At (8,7) the row x = 5 to 8 and the column y = 4 to 7 each become a four.
    EXPECT_EQ(renjuFoul(played.board, 15, {d.star.x + 1, d.star.y}, CellOwn), Foul::DoubleFour);
    // Without the column the same cell makes two open threes.
    Drawn open = d;
    // This removes the three stones above (8,7), so that cell is allowed again and the horizontal
    // three counts.
    for (int32_t y = 4; y <= 6; ++y) open.board.set(8, y, CellEmpty);
    EXPECT_EQ(renjuFoul(open.board, 15, open.star, CellOwn), Foul::DoubleThree);
}

// Boards on which the managers' referees (the Gomocup judge's, Rapfi's and
// c-gomoku-cli's) were asked for every forbidden cell, 15 x 15, black to move,
// cells as protocol x,y. They do not count a three as open when the stone that
// would make it a straight four makes a five elsewhere.
struct RefereeBoard {
    const char* name;
    std::vector<Move> black, white, forbidden;
};

TEST(Rules, ForbiddenCellsAsTheRefereesJudgeThem) {
    // On board B, 10,1 forms a diagonal three with 9,2 and 7,4. Its straight four needs 8,3, but
    // that stone also makes five in the column 8,2 to 8,6, so the three does not count and 10,1 is
    // missing from the forbidden list.
    const RefereeBoard boards[] = {
        {"A: 10,5 makes a four and two open threes",
         {{8, 2}, {8, 3}, {9, 3}, {8, 4}, {11, 4}, {9, 6}, {10, 6}, {11, 6}, {10, 7}, {12, 7}, {9, 8}, {11, 8},
          {12, 8}},
         {{13, 8}, {0, 12}, {2, 12}, {4, 12}, {6, 12}, {8, 12}, {0, 14}, {2, 14}, {4, 14}, {6, 14}, {8, 14}, {10, 14},
          {12, 14}},
         {{8, 5}, {10, 5}, {8, 6}, {11, 7}}},
        {"B: 10,1 makes one open three, the other three's completion being a five",
         {{9, 1}, {11, 1}, {8, 2}, {9, 2}, {7, 4}, {8, 4}, {8, 5}, {8, 6}},
         {{0, 14}, {2, 14}, {4, 14}, {6, 14}, {8, 14}, {10, 14}, {12, 14}, {14, 14}},
         {{10, 2}, {9, 3}, {6, 4}, {9, 4}}},
    };
    for (const RefereeBoard& b : boards) {
        Board board{};
        resetBoard(board, 15);
        // The lists hold protocol coordinates, which start at 0, while the board's playing area
        // starts at PlayFirst.
        for (const Move m : b.black) board.set(m.x + PlayFirst, m.y + PlayFirst, CellOwn);
        for (const Move m : b.white) board.set(m.x + PlayFirst, m.y + PlayFirst, CellOpponent);
        // Every empty cell is asked, so a foul reported where none is listed fails just as a
        // missed one does.
        for (int32_t x = 0; x < 15; ++x)
            for (int32_t y = 0; y < 15; ++y) {
                if (board.at(x + PlayFirst, y + PlayFirst) != CellEmpty) continue;
                bool listed = false;
                for (const Move m : b.forbidden) listed |= m.x == x && m.y == y;
                // The lists do not say which foul a cell is, so only forbidden or not is compared.
                EXPECT_EQ(renjuFoul(board, 15, {x + PlayFirst, y + PlayFirst}, CellOwn) != Foul::None, listed)
                    << b.name << ", cell " << x << "," << y;
            }
    }
}

TEST(Rules, OnlyEmptyCellsOfThePlayingAreaAreJudged) {
    const Drawn d = draw({".....", "...X.", "...X.", ".XX*.", "....."}, 5, 5);
    // The cell above the star already holds a black stone.
    EXPECT_EQ(renjuFoul(d.board, 15, {d.star.x, d.star.y - 1}, CellOwn), Foul::None);
    // On a board of 15 the playing area is 1 to 15, so x = 0 here and x = 16 below lie just
    // outside it.
    EXPECT_EQ(renjuFoul(d.board, 15, {0, 3}, CellOwn), Foul::None);
    EXPECT_EQ(renjuFoul(d.board, 15, {16, 3}, CellOwn), Foul::None);
    // The same cell is a double three when asked for CellOwn; for CellOpponent the drawn stones
    // are the other side's and make no shape.
    EXPECT_EQ(renjuFoul(d.board, 15, d.star, CellOpponent), Foul::None);
}

// The colour is worked out from the stones alone: none or two on the board make own black, a
// single one makes it white.
TEST(Rules, BlackIsTheSideToMoveWithEvenStones) {
    Board board{};
    resetBoard(board, 15);
    EXPECT_TRUE(ownIsBlack(board, 15));
    board.set(8, 8, CellOpponent);
    EXPECT_FALSE(ownIsBlack(board, 15));
    board.set(9, 9, CellOwn);
    EXPECT_TRUE(ownIsBlack(board, 15));
}

}  // namespace
