// The window board filed as the rule judges its shapes, for one evaluation.
#pragma once

#include <vector>

#include "eval/rule_shapes.h"
#include "eval/window_board.h"

// The outsideCodes of the window at g, read off its line: off holds both
// bits of each of its outside cells that lies off the playing area, which
// read as the edge.
inline uint32_t outsideOffLines(const WindowBoard& wb, const WindowGeometry& g, uint32_t off) {
    constexpr uint32_t Edges = CellEdge * 0x55u;
    return (windowOutside(wb, g) & ~off) | (Edges & off);
}
// The same for window w of wb's board, a size x size board.
uint32_t ruleOutside(const WindowBoard& wb, int32_t w, int32_t size);

// Whether black (the stones of code black) may not play m under renju on
// wb's board, a size x size board, as renjuFoul judges it; a cell with too
// few black stones near, counted off the lines at once, is not judged in
// full. fourLine: a line (by direction less one) on which m is known to make
// a four, or -1.
bool renjuForbiddenOn(const WindowBoard& wb, int32_t size, Move m, int32_t black, int32_t fourLine = -1);
// forbiddenToMove, judged so on a window board.
inline bool forbiddenToMove(const GameState& game, const WindowBoard& wb, Move m, int32_t side) {
    return game.rule == Rule::Renju && side == game.blackSide && renjuForbiddenOn(wb, game.boardSize, m, side);
}

// The ranks of 190, 180, 70 and 60, the templates a rule judges.
constexpr int32_t JudgedRanks = 4;
static_assert(rankScores[JudgedRanks - 1] == LevelThree && rankScores[JudgedRanks] < LevelThree);

// Calls f(w, t) for every matched window w whose template t a rule judges,
// in scan order within each rank, the best rank first.
template <typename F>
void forEachJudgedWindow(const WindowBoard& wb, F f) {
    for (int32_t k = 0; k < JudgedRanks; ++k)
        forEachMatch(wb.matches[k][0], wb.matches[k][1], [&](int32_t w) { f(w, wb.templateOf[w]); });
}

// The records under rule of wb's windows, for one board: the memo starts
// afresh on it.
struct RuleWindows {
    ShapeRule rule;
    const WindowBoard& wb;
    ForbiddenMemo& memo;
    ShapeVerdict* verdicts;
    const uint8_t* off;  // per window, its outside cells off the playing area

    RuleWindows(const ShapeRule& rule, const WindowBoard& wb, ForbiddenMemo& memo);
    // The record of window w, were it to form template t (one the rule judges).
    int32_t record(int32_t w, int32_t t) const {
        const ShapeVerdict& v = shapeVerdict(verdicts, rule, t, outsideOffLines(wb, windowGeometry()[w], off[w]));
        return v.check == RenjuCheck::None ? v.record : checked(v, w, t);
    }
    int32_t checked(const ShapeVerdict& v, int32_t w, int32_t t) const;
};

// The matched fours and threes of wb whose record under rule differs from
// the template they form, each with that record; memo starts afresh on wb.
void ruleRecords(const ShapeRule& rule, const WindowBoard& wb, std::vector<WindowRecord>& out, ForbiddenMemo& memo);

// Under every rule but freestyle, files wb's windows by their records under
// the rule for as long as it lives; in freestyle it does nothing.
struct FiledByRule {
    WindowBoard& wb;
    bool filed = false;
    FiledByRule(const GameState& game, WindowBoard& board, std::vector<WindowRecord>& list, ForbiddenMemo& memo)
        : wb(board) {
        if (game.rule == Rule::Freestyle) return;
        ruleRecords(shapeRuleOf(game), wb, list, memo);
        filed = !list.empty();
        if (filed) fileByRecords(wb, list.data(), static_cast<int32_t>(list.size()));
    }
    ~FiledByRule() {
        if (filed) liftRecords(wb);
    }
    FiledByRule(const FiledByRule&) = delete;
    FiledByRule& operator=(const FiledByRule&) = delete;
};
