// The window board filed as the rule judges its shapes, for one evaluation.
#pragma once

#include <vector>

#include "eval/rule_shapes.h"
#include "eval/window_board.h"

// The outsideCodes of window w on wb's board, a size x size board, read off
// its line.
uint32_t ruleOutside(const WindowBoard& wb, int32_t w, int32_t size);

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

// The record under rule of window w, were it to form template t (one the
// rule judges), on wb's board; memo holds what is known of its forbidden
// cells.
int32_t ruleRecordOf(const ShapeRule& rule, const WindowBoard& wb, int32_t w, int32_t t, ForbiddenMemo& memo);

// The matched fours and threes of wb whose record under rule differs from
// the template they form, each with that record.
// memo is started afresh for wb's board.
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
