// How each rule files a window's four or three: its score and the offsets
// left, on drawn lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_board.h"
#include "eval/rule_shapes.h"
#include "eval_fixture.h"

namespace {

// The window is the six cells between the two '|' of its row (a row of its
// own, or one of a drawing), with the two cells beyond each end around it;
// '#' a cell off the board, 'E' the board's edge. Score 0: the window
// threatens nothing. X is black unless whiteX.
struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
    Rule rule;
    int32_t score;
    std::vector<int32_t> offsets;
    bool whiteX = false;
};

struct Judged {
    int32_t score = 0;
    std::vector<int32_t> offsets;
};

Judged judgeWindow(const ShapeCase& c) {
    int32_t row = 0;
    while (c.rows[row].find('|') == std::string::npos) ++row;
    std::vector<std::string> rows = c.rows;
    const int32_t x0 = static_cast<int32_t>(rows[row].find('|'));
    std::erase(rows[row], '|');
    // A drawing with the edge starts left of the board's first column.
    const size_t edge = rows[row].find('E');
    const int32_t left = edge == std::string::npos ? PlayFirst : -static_cast<int32_t>(edge);
    const Drawn d = draw(rows, left, 4);
    const int32_t wx = left + x0, wy = 4 + row;
    int32_t key = 0;
    for (int32_t i = 0; i < 6; ++i) key = key * 4 + d.board.at(wx + i, wy);
    const int32_t t = windowIndex[key];
    EXPECT_TRUE(t && judgedByRule(templates[t].score)) << c.name << ": no four or three";
    if (!t) return {};
    const ShapeRule rule{c.rule, 15, c.whiteX ? CellOpponent : CellOwn};
    ForbiddenMemo memo;
    const int32_t record = ruleTemplate(rule, d.board, wx, wy, 1, t, outsideCodes(d.board, 15, wx, wy, 1), memo);
    Judged j;
    if (!record) return j;
    j.score = templates[record].score;
    for (int32_t k = 1; k <= templates[record].emptyCount; ++k) j.offsets.push_back(templates[record].emptyPos[k]);
    return j;
}

TEST(RuleShapes, FoursAndThreesAsEachRuleFilesThem) {
    EvalGame g;
    const Rule F = Rule::Freestyle, S = Rule::Standard, R = Rule::Renju, C = Rule::Caro, C9 = Rule::CaroExact;
    const ShapeCase cases[] = {
        // Fives.
        {"open four", {"..|.XXXX.|.."}, S, 190, {0, 5}},
        {"open four whose left completion makes six", {".X|.XXXX.|.."}, S, 180, {5}},
        {"... under caro, where six wins", {".X|.XXXX.|.."}, C, 190, {0, 5}},
        {"... under caro with exact five", {".X|.XXXX.|.."}, C9, 180, {5}},
        {"... for renju's black", {".X|.XXXX.|.."}, R, 180, {5}},
        {"... for renju's white", {".X|.XXXX.|.."}, R, 190, {0, 5}, true},
        {"open four whose completions both make six", {".X|.XXXX.|X."}, S, 0, {}},
        {"... in freestyle", {".X|.XXXX.|X."}, F, 190, {0, 5}},
        {"four whose five would be closed at both ends", {"..|OXXXX.|O."}, C, 0, {}},
        {"... under caro with exact five", {"..|OXXXX.|O."}, C9, 0, {}},
        {"... under standard", {"..|OXXXX.|O."}, S, 180, {5}},
        {"four closed by a stone and the edge", {"##|EXXXX.|O."}, C, 180, {5}},
        {"broken four whose five makes six", {".X|XX.XX.|.."}, S, 0, {}},
        {"... in freestyle", {".X|XX.XX.|.."}, F, 190, {2, 5}},
        // Threes.
        {"open three", {"..|.XXX..|.."}, S, 70, {0, 4, 5}},
        {"open three whose straight fours make sixes on one side", {"X.|.XXX..|X."}, S, 60, {0, 4, 5}},
        {"... in freestyle", {"X.|.XXX..|X."}, F, 70, {0, 4, 5}},
        {"... under caro, where six wins", {"X.|.XXX..|X."}, C, 70, {0, 4, 5}},
        {"three whose fives would all be closed", {"..|OXXX..|O."}, C, 0, {}},
        {"... under standard", {"..|OXXX..|O."}, S, 60, {4, 5}},
        // Renju: the three's straight-four cells each make a double four
        // with the column above; the cell beyond is left, one completion.
        {"black three whose straight-four cells are forbidden",
         {"...X...X....", "...X...X....", "...X...X....", "...|.XXX..|.."}, R, 60, {0, 4, 5}},
        {"... under standard", {"...X...X....", "...X...X....", "...X...X....", "...|.XXX..|.."}, S, 70, {0, 4, 5}},
        {"... closed beyond its one completion",
         {"...X...X....", "...X...X....", "...X...X....", "...|.XXX.O|.."}, R, 0, {}},
        // A white four whose one completion makes a double four for black,
        // with the column and the diagonal above it.
        {"white four black can block only on a forbidden cell",
         {"....X..X....", ".....X.X....", "......XX....", "..|XOOOO.|.."}, R, 190, {5}},
        {"... a cell black may play", {"....X..X....", ".....X.O....", "......XX....", "..|XOOOO.|.."}, R, 180, {5}},
        {"... black's own four", {"....X..X....", ".....X.X....", "......XX....", "..|XOOOO.|.."}, R, 180, {5}, true},
    };
    for (const ShapeCase& c : cases) {
        const Judged j = judgeWindow(c);
        EXPECT_EQ(j.score, c.score) << c.name << " under " << ruleName(c.rule);
        EXPECT_EQ(j.offsets, c.offsets) << c.name << " under " << ruleName(c.rule);
    }
}

}  // namespace
