// Each rule's fours and open threes on drawn positions: the cells where a
// side's stone wins, and those where it makes a four no block stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_board.h"
#include "rules/threats.h"

namespace {

// X is the side asked about (black unless whiteX), O the other. In the
// drawing '4' marks a cell where X's stone wins, '3' one where it makes a
// straight four; every other cell of the board holds no threat of X's.
struct ThreatCase {
    const char* name;
    Rule rule;
    std::vector<std::string> rows;
    int32_t left = 3, top = 3;  // 1: the drawing starts at the board's edge
    bool whiteX = false;
};

// The threats found, drawn as the case draws them; one off the drawing as '!'.
std::vector<std::string> found(const ThreatCase& c) {
    const Drawn d = draw(c.rows, c.left, c.top);
    const ThreatMap map = threatsOf(d.board, 15, CellOwn, !c.whiteX, c.rule);
    std::vector<std::string> rows = c.rows;
    for (std::string& row : rows)
        for (char& ch : row)
            if (ch == '3' || ch == '4') ch = '.';
    for (int32_t x = 1; x <= 15; ++x)
        for (int32_t y = 1; y <= 15; ++y) {
            const Threat t = map[Board::index(x, y)];
            if (t == Threat::None) continue;
            const char mark = t == Threat::Four ? '4' : '3';
            const int32_t i = x - c.left, j = y - c.top;
            if (j < 0 || j >= static_cast<int32_t>(rows.size()) || i < 0 || i >= static_cast<int32_t>(rows[j].size()))
                rows.push_back(std::string("! ") + mark + " at " + std::to_string(x) + "," + std::to_string(y));
            else
                rows[j][i] = mark;
        }
    return rows;
}

TEST(Threats, FoursAndOpenThreesUnderEachRule) {
    const Rule F = Rule::Freestyle, S = Rule::Standard, R = Rule::Renju, C = Rule::Caro;
    const ThreatCase cases[] = {
        {"an open three extends at both ends, a split three in its gap; fours closed at one end",
         F,
         {"...............",  //
          "..3XXX3........",  //
          "...........",  //
          "...........",  //
          "...........",  //
          "...........",  //
          ".X3XX......",  //
          "...........",  //
          "...........",  //
          "...........",  //
          "...........",  //
          "OXXXX4....XX4XX"},
         1, 1},
        {"a three against the edge makes no straight four", F, {"XXX....", "......."}, 1, 5},
        {"two fours in one line from one stone", F, {"..X.X3X.X.."}},
        {"a four whose five would be six, freestyle", F, {"...X4XXX3..", "...........", "XXX4XX....."}, 1, 5},
        {"... under standard", S, {"...X4XXX...", "...........", "XXX.XX....."}, 1, 5},
        {"... under renju, black", R, {"...X4XXX...", "...........", "XXX.XX....."}, 1, 5},
        {"... under renju, white: six wins", R, {"...X4XXX3..", "...........", "XXX4XX....."}, 1, 5, true},
        {"a three hemmed in, freestyle", F, {"O.3XXX3.O", ".........", ".OXXXX4O."}, 2, 5},
        {"... under caro a block closes the other five", C, {"O..XXX..O", ".........", ".OXXXX.O."}, 2, 5},
        {"... which the edge does not", C, {"XXXX4..", ".......", ".3XXX..O"}, 1, 5},
        {"renju: black's three whose extension is a double four is open at its other end",
         R,
         {".....O...",  //
          ".....X...",  //
          ".....X...",  //
          ".....X...",  //
          ".3XXX....",  //
          ".........",  //
          "........."},
         3, 3},
        {"... and whose both extensions are fouls is no open three",
         R,
         {".O...O...",  //
          ".X...X...",  //
          ".X...X...",  //
          ".X...X...",  //
          "..XXX....",  //
          ".........",  //
          "........."},
         3, 3},
        {"... the same shapes for white, who has no fouls",
         R,
         {".O...O...",  //
          ".X...X...",  //
          ".X...X...",  //
          ".X...X...",  //
          ".3XXX3...",  //
          ".........",  //
          "........."},
         3, 3, true},
        {"renju: white's four that black may not block is unstoppable",
         R,
         {".....O.",  //
          ".....O.",  //
          ".....O.",  //
          "OXXX3..",  //
          ".....O.",  //
          ".....O.",  //
          "......."},
         3, 3, true},
        {"... and one that black may block is not", R, {"OXXX...", "......."}, 3, 6, true},
        {"... nor one whose own stone takes black's double three away",
         R,
         {".....O....",  //
          ".....O....",  //
          "OXXX..OO..",  //
          "..........",  //
          ".........."},
         3, 3, true},
    };
    for (const ThreatCase& c : cases) EXPECT_EQ(found(c), c.rows) << c.name << " under " << ruleName(c.rule);
}

// Only empty cells of the playing area are marked, on any board size.
TEST(Threats, OnlyEmptyCellsOfThePlayingArea) {
    Board board{};
    resetBoard(board, 7);
    for (int32_t x = 3; x <= 6; ++x) board.set(x, 1, CellOpponent);
    const ThreatMap map = threatsOf(board, 7, CellOpponent, false, Rule::Freestyle);
    std::vector<int32_t> marked;
    for (int32_t i = 0; i < BoardCells; ++i)
        if (map[i] != Threat::None) marked.push_back(i);
    EXPECT_EQ(marked, (std::vector<int32_t>{Board::index(2, 1), Board::index(7, 1)}));
}

}  // namespace
