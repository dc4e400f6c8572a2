/*
 * Lists the matched fours and threes whose record under the game's rule differs from their
 * template. ruleRecords walks them through a RuleWindows, which looks up a verdict by template and
 * outside codes and turns to the board's cells only when that verdict carries a renju check. The
 * window board is only read here, so filing the list is left to the caller.
 */
#include "eval/rule_windows.h"

#include <memory>

#include "eval/scoreboard.h"
#include "rules/rules.h"
#include "templates/templates.h"

namespace {

// Per window, both bits of each outside cell (as windowOutside lays them
// out) that lies off the playing area of a size x size board, by size.
using OffArea = std::array<uint8_t, WindowSlots>;
const OffArea& offAreaOf(int32_t size) {
    // Each size's table is built on first use and kept until the program ends, so RuleWindows can
    // hold a bare pointer into it.
    static std::array<std::unique_ptr<OffArea>, MaxBoardSize + 1> bySize;
    auto& masks = bySize[size];
    if (!masks) {
        masks = std::make_unique<OffArea>();
        for (int32_t w = 0; w < WindowSlots; ++w) {
            const WindowGeometry& g = windowGeometry()[w];
            if (!g.direction) continue;
            const int32_t x0 = g.origin / BoardSide, y0 = g.origin % BoardSide;
            // The first cell ends in the top two bits: a window with only the two cells before it
            // off the area gets 0xF0.
            for (const int32_t k : {-2, -1, 6, 7}) {
                const int32_t x = x0 + k * directionDx[g.direction], y = y0 + k * directionDy[g.direction];
                const bool off = !inPlayingArea(x, y, size);
                (*masks)[w] = static_cast<uint8_t>((*masks)[w] << 2 | (off ? 3 : 0));
            }
        }
    }
    return *masks;
}

}  // namespace

bool renjuForbiddenOn(const WindowBoard& wb, int32_t size, Move m, int32_t black, int32_t fourLine) {
    std::array<int32_t, 4> within3, within4;
    stonesNear(wb, Board::index(m.x, m.y), black, within3, within4);
    return foulPossible(within3, within4, fourLine) && renjuFoul(wb.board, size, m, black) != Foul::None;
}

uint32_t ruleOutside(const WindowBoard& wb, int32_t w, int32_t size) {
    return outsideOffLines(wb, windowGeometry()[w], offAreaOf(size)[w]);
}

RuleWindows::RuleWindows(const ShapeRule& r, const WindowBoard& board, ForbiddenMemo& m)
    : rule(r), wb(board), memo(m), verdicts(verdictTable(r)), off(offAreaOf(r.size).data()) {
    // A new epoch outdates answers kept from another board without clearing the arrays.
    memo.next();
    memo.wb = &wb;
}

int32_t RuleWindows::checked(const ShapeVerdict& v, int32_t w, int32_t t) const {
    const WindowGeometry& g = windowGeometry()[w];
    return checkedRecord(v, rule, wb.board, g.origin / BoardSide, g.origin % BoardSide, g.direction, t, memo);
}

void ruleRecords(const ShapeRule& rule, const WindowBoard& wb, std::vector<WindowRecord>& out, ForbiddenMemo& memo) {
    out.clear();
    const RuleWindows windows(rule, wb, memo);
    forEachJudgedWindow(wb, [&](int32_t w, int32_t t) {
        // A record of 0 also differs from t, so a window that threatens nothing is listed too.
        const int32_t record = windows.record(w, t);
        if (record != t) out.push_back({static_cast<uint16_t>(w), static_cast<uint8_t>(record)});
    });
}
