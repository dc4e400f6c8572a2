// Shapes judged by the game's rule: under every rule but freestyle, a window's
// four or three counts only for what it threatens under that rule. What wins
// is asked of rules/, never worked out here.
#pragma once

#include <array>
#include <cstdint>

#include "protocol/game_state.h"

// What the evaluation reads of the game to judge shapes by its rule.
struct ShapeRule {
    Rule rule = Rule::Freestyle;
    int32_t size = MaxBoardSize;
    int32_t blackSide = CellOwn;
};
inline ShapeRule shapeRuleOf(const GameState& game) { return {game.rule, game.boardSize, game.blackSide}; }

// The templates a rule can change: the fours (190, 180) and the threes (70, 60).
inline bool judgedByRule(int32_t score) { return score >= LevelThree; }

struct WindowBoard;

// Which cells black may not play on one board, worked out as asked: many
// windows ask about the same cells. next() starts on another board, which
// wb, when it is set, holds: its lines count the stones near a cell at once,
// and a cell with too few near is allowed without being judged in full.
struct ForbiddenMemo {
    std::array<uint32_t, BoardCells> asked{};  // the epoch of each answer
    std::array<bool, BoardCells> forbidden{};
    uint32_t epoch = 1;
    const WindowBoard* wb = nullptr;
    void next() {
        if (++epoch == 0) asked.fill(0), epoch = 1;
    }
};

// The codes of the cells two and one before the window at x0, y0 along
// direction (1..4) and one and two after it, two bits each, the first
// highest: cells off the board array or the playing area read as the edge.
uint32_t outsideCodes(const Board& board, int32_t size, int32_t x0, int32_t y0, int32_t direction);

// The verdict on a window whose template t is one judgedByRule and whose
// outsideCodes are outside. Its record, the one by which the window is filed
// under the rule, is t, a record of t's offsets or of fewer at another
// score, or 0 when the window threatens nothing.
//
// The window's six cells and the two beyond each end decide it, judged in
// levels against freestyle: a four's level is how many of its offsets win
// on its line, a three's the most completions one of its offsets leaves,
// counting only fives within the window and the cell beyond each end. A
// shape keeps its template unless the rule takes a level away: at none it
// threatens nothing, a four left one completion is that completion alone at
// 180, a three of 70 left one is the same three at 60. Under renju, a black
// three's offset that black may not play is no extension, and a white four
// whose one completion black may not play is scored 190: black cannot block
// it. Those are asked of the real board (check).
enum class RenjuCheck : uint8_t { None, BlackThree, WhiteFour };
struct ShapeVerdict {
    uint8_t record = 0;  // with every offset allowed
    RenjuCheck check = RenjuCheck::None;
    // BlackThree: each offset's level under the rule, two bits from the
    // lowest, and freestyle's level in the top two; WhiteFour: the index
    // (from 1) of the offset that wins.
    uint8_t levels = 0;
    bool judged = false;
};
constexpr int32_t OutsideCodes = 256;

// The verdicts under rule, at t * OutsideCodes + outside: each is worked out
// the first time shapeVerdict reads it.
ShapeVerdict* verdictTable(const ShapeRule& rule);
// Works out verdict, asking rules/ on a scratch line.
void judgeShape(const ShapeRule& rule, int32_t t, uint32_t outside, ShapeVerdict& verdict);
inline const ShapeVerdict& shapeVerdict(ShapeVerdict* table, const ShapeRule& rule, int32_t t, uint32_t outside) {
    ShapeVerdict& v = table[t * OutsideCodes + outside];
    if (!v.judged) [[unlikely]]
        judgeShape(rule, t, outside, v);
    return v;
}

// The record of a verdict with a check, asked of board for the window at
// x0, y0 along direction; memo holds what is known of its forbidden cells.
int32_t checkedRecord(const ShapeVerdict& v, const ShapeRule& rule, const Board& board, int32_t x0, int32_t y0,
                      int32_t direction, int32_t t, ForbiddenMemo& memo);

// The record of the window at x0, y0 along direction on board, its template
// t, its outsideCodes outside.
inline int32_t ruleTemplate(const ShapeRule& rule, const Board& board, int32_t x0, int32_t y0, int32_t direction,
                            int32_t t, uint32_t outside, ForbiddenMemo& memo) {
    const ShapeVerdict& v = shapeVerdict(verdictTable(rule), rule, t, outside);
    return v.check == RenjuCheck::None ? v.record : checkedRecord(v, rule, board, x0, y0, direction, t, memo);
}
