#include "eval/rule_shapes.h"

#include <algorithm>
#include <array>
#include <memory>

#include "eval/scoreboard.h"
#include "rules/rules.h"
#include "templates/templates.h"

namespace {

constexpr int32_t OutsideCodes = 256;

// What the real board must still say: under renju, whether black may play
// some of the window's offsets.
enum class Check : uint8_t { None, BlackThree, WhiteFour };

// One template's verdict for one set of outside codes.
struct Verdict {
    uint8_t record = 0;  // with every offset allowed
    Check check = Check::None;
    // BlackThree: each offset's level under the rule, two bits from the
    // lowest, and freestyle's level in the top two; WhiteFour: the index
    // (from 1) of the offset that wins.
    uint8_t levels = 0;
    bool judged = false;
};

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

Verdict judge(Rule rule, bool black, int32_t t, uint32_t outside) {
    const Template& shape = templates[t];
    const ScratchLine line(shape, outside, black);
    const bool four = shape.score >= 180;
    int32_t levelF = 0, level = 0, winning = 0;
    uint32_t levels = 0;
    for (int32_t k = 1; k <= shape.emptyCount; ++k) {
        const int32_t f = line.level(Rule::Freestyle, shape.emptyPos[k], four);
        const int32_t r = line.level(rule, shape.emptyPos[k], four);
        if (four) {
            levelF += f, level += r;
            if (r) winning = k;
        } else {
            levelF = std::max(levelF, f), level = std::max(level, r);
            levels |= static_cast<uint32_t>(r) << 2 * (k - 1);
        }
    }
    levelF = std::min(levelF, 2), level = std::min(level, 2);
    Verdict v;
    v.judged = true;
    if (four) {
        v.record = static_cast<uint8_t>(level >= levelF ? t : level == 0 ? 0 : singleCompletion(t, winning));
        if (rule == Rule::Renju && !black && level == 1 && shape.score == 180)
            v.check = Check::WhiteFour, v.levels = static_cast<uint8_t>(winning);
    } else {
        v.record = static_cast<uint8_t>(threeRecord(t, levelF, level));
        if (rule == Rule::Renju && black) v.check = Check::BlackThree, v.levels = static_cast<uint8_t>(levels | levelF << 6);
    }
    return v;
}

// Built a verdict at a time, as windows ask: by rule, and renju again for
// the opponent as black.
using VerdictTable = std::array<Verdict, TemplateSlots * OutsideCodes>;
std::array<std::unique_ptr<VerdictTable>, 6> verdictTables;

const Verdict& verdictOf(const ShapeRule& r, bool black, int32_t t, uint32_t outside) {
    const int32_t slot = r.rule == Rule::Renju && r.blackSide != CellOwn ? 5 : static_cast<int32_t>(r.rule);
    auto& table = verdictTables[slot];
    if (!table) table = std::make_unique<VerdictTable>();
    Verdict& v = (*table)[t * OutsideCodes + outside];
    if (!v.judged) v = judge(r.rule, black, t, outside);
    return v;
}

}  // namespace

uint32_t outsideCodes(const Board& board, int32_t size, int32_t x0, int32_t y0, int32_t direction) {
    uint32_t codes = 0;
    for (const int32_t k : {-2, -1, 6, 7}) {
        const int32_t x = x0 + k * directionDx[direction], y = y0 + k * directionDy[direction];
        codes = codes << 2 | static_cast<uint32_t>(inPlayingArea(x, y, size) ? board.at(x, y) : CellEdge);
    }
    return codes;
}

int32_t ruleTemplate(const ShapeRule& r, const Board& board, int32_t x0, int32_t y0, int32_t direction, int32_t t,
                     uint32_t outside, ForbiddenMemo& memo) {
    const int32_t dx = directionDx[direction], dy = directionDy[direction];
    const Template& shape = templates[t];
    const bool black = shape.owner == r.blackSide;
    const Verdict& v = verdictOf(r, black, t, outside);
    if (v.check == Check::None) return v.record;
    auto forbidden = [&](int32_t k) {
        const Move m{x0 + shape.emptyPos[k] * dx, y0 + shape.emptyPos[k] * dy};
        const int32_t cell = Board::index(m.x, m.y);
        if (memo.asked[cell] != memo.epoch) {
            memo.asked[cell] = memo.epoch;
            memo.forbidden[cell] = renjuFoul(board, r.size, m, r.blackSide) != Foul::None;
        }
        return memo.forbidden[cell];
    };
    if (v.check == Check::WhiteFour) return forbidden(v.levels) ? rescored(t, 190) : t;
    // A black three: its best offset that black may play decides, and only
    // while a lower one would give another record.
    const int32_t levelF = v.levels >> 6, none = threeRecord(t, levelF, 0);
    for (int32_t level = 2; level >= 1 && threeRecord(t, levelF, level) != none; --level)
        for (int32_t k = 1; k <= shape.emptyCount; ++k)
            if ((v.levels >> 2 * (k - 1) & 3) == level && !forbidden(k)) return threeRecord(t, levelF, level);
    return none;
}
