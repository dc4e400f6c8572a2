#include "eval/rule_shapes.h"

#include <algorithm>
#include <array>
#include <memory>

#include "eval/scoreboard.h"
#include "eval/rule_windows.h"
#include "rules/rules.h"
#include "templates/templates.h"

namespace {

// The ten cells on a scratch board's row, for rules/ to judge: window
// offset k at column FirstColumn + k, the rest of the row empty, which no
// five counted within the ten cells reads.
constexpr int32_t FirstColumn = 5, Row = 10;
struct ScratchLine {
    Board board{};
    int32_t side;
    bool black;

    ScratchLine(const Template& t, uint32_t outside, bool blackSide) : side(t.owner), black(blackSide) {
        resetBoard(board, MaxBoardSize);
        for (int32_t k = 0; k < 6; ++k) board.set(FirstColumn + k, Row, letterCode(t.pattern[k]));
        const int32_t beyond[4] = {-2, -1, 6, 7};
        for (int32_t i = 0; i < 4; ++i)
            board.set(FirstColumn + beyond[i], Row, static_cast<int32_t>(outside >> 2 * (3 - i) & 3));
    }
    // A four's offset: 1 when a stone there wins. A three's: how many cells
    // then complete the four it makes.
    int32_t level(Rule rule, int32_t offset, bool four) const {
        const Move m{FirstColumn + offset, Row};
        const LineSpan within{offset + 1, 6 - offset};
        if (four) return winsOnLineWith(board, MaxBoardSize, m, side, black, rule, LineSteps[0], {}, within);
        std::array<Move, 2> completions;
        return lineCompletions(board, MaxBoardSize, m, side, black, rule, LineSteps[0], completions, within);
    }
};

// A three's record at level against freestyle's levelF.
int32_t threeRecord(int32_t t, int32_t levelF, int32_t level) {
    if (level >= levelF) return t;
    return level == 0 ? 0 : rescored(t, LevelThree);
}

// The four of 180 of t's owner whose one offset is t's k-th.
int32_t singleCompletion(int32_t t, int32_t k) {
    const Template& four = templates[t];
    for (int32_t n = 1; n <= templateCount; ++n) {
        const Template& c = templates[n];
        if (c.owner == four.owner && c.score == 180 && c.emptyCount == 1 && c.emptyPos[1] == four.emptyPos[k]) return n;
    }
    return t;
}

}  // namespace

void judgeShape(const ShapeRule& r, int32_t t, uint32_t outside, ShapeVerdict& v) {
    const Template& shape = templates[t];
    const bool black = shape.owner == r.blackSide;
    const ScratchLine line(shape, outside, black);
    const bool four = shape.score >= 180;
    int32_t levelF = 0, level = 0, winning = 0;
    uint32_t levels = 0;
    for (int32_t k = 1; k <= shape.emptyCount; ++k) {
        const int32_t f = line.level(Rule::Freestyle, shape.emptyPos[k], four);
        const int32_t l = line.level(r.rule, shape.emptyPos[k], four);
        if (four) {
            levelF += f, level += l;
            if (l) winning = k;
        } else {
            levelF = std::max(levelF, f), level = std::max(level, l);
            levels |= static_cast<uint32_t>(l) << 2 * (k - 1);
        }
    }
    levelF = std::min(levelF, 2), level = std::min(level, 2);
    v = ShapeVerdict{};
    v.judged = true;
    if (four) {
        v.record = static_cast<uint8_t>(level >= levelF ? t : level == 0 ? 0 : singleCompletion(t, winning));
        if (r.rule == Rule::Renju && !black && level == 1 && shape.score == 180)
            v.check = RenjuCheck::WhiteFour, v.levels = static_cast<uint8_t>(winning);
    } else {
        // Three stones and three other cells: at most three offsets.
        v.record = static_cast<uint8_t>(threeRecord(t, levelF, level));
        if (r.rule == Rule::Renju && black)
            v.check = RenjuCheck::BlackThree, v.levels = static_cast<uint8_t>(levels | levelF << 6);
    }
}

ShapeVerdict* verdictTable(const ShapeRule& r) {
    // By rule, and renju again for the opponent as black.
    using Table = std::array<ShapeVerdict, TemplateSlots * OutsideCodes>;
    static std::array<std::unique_ptr<Table>, 6> tables;
    auto& table = tables[r.rule == Rule::Renju && r.blackSide != CellOwn ? 5 : static_cast<int32_t>(r.rule)];
    if (!table) table = std::make_unique<Table>();
    return table->data();
}

uint32_t outsideCodes(const Board& board, int32_t size, int32_t x0, int32_t y0, int32_t direction) {
    uint32_t codes = 0;
    for (const int32_t k : {-2, -1, 6, 7}) {
        const int32_t x = x0 + k * directionDx[direction], y = y0 + k * directionDy[direction];
        codes = codes << 2 | static_cast<uint32_t>(inPlayingArea(x, y, size) ? board.at(x, y) : CellEdge);
    }
    return codes;
}

int32_t checkedRecord(const ShapeVerdict& v, const ShapeRule& r, const Board& board, int32_t x0, int32_t y0,
                      int32_t direction, int32_t t, ForbiddenMemo& memo) {
    const int32_t dx = directionDx[direction], dy = directionDy[direction];
    const Template& shape = templates[t];
    // A black three's offset makes a four on the window's line.
    const int32_t fourLine = v.check == RenjuCheck::BlackThree ? direction - 1 : -1;
    auto forbidden = [&](int32_t k) {
        const Move m{x0 + shape.emptyPos[k] * dx, y0 + shape.emptyPos[k] * dy};
        const int32_t cell = Board::index(m.x, m.y);
        if (memo.asked[cell] != memo.epoch) {
            memo.asked[cell] = memo.epoch;
            memo.forbidden[cell] = memo.wb ? renjuForbiddenOn(*memo.wb, r.size, m, r.blackSide, fourLine)
                                           : renjuFoul(board, r.size, m, r.blackSide) != Foul::None;
        }
        return memo.forbidden[cell];
    };
    if (v.check == RenjuCheck::WhiteFour) return forbidden(v.levels) ? rescored(t, 190) : t;
    // A black three: its best offset that black may play decides, and only
    // while a lower one would give another record.
    const int32_t levelF = v.levels >> 6, none = threeRecord(t, levelF, 0);
    for (int32_t level = 2; level >= 1 && threeRecord(t, levelF, level) != none; --level)
        for (int32_t k = 1; k <= shape.emptyCount; ++k)
            if ((v.levels >> 2 * (k - 1) & 3) == level && !forbidden(k)) return threeRecord(t, levelF, level);
    return none;
}
