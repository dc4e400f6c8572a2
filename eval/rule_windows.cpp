#include "eval/rule_windows.h"

#include <memory>

#include "eval/scoreboard.h"
#include "templates/templates.h"

namespace {

// Per window, both bits of each outside cell (as windowOutside lays them
// out) that lies off the playing area of a size x size board, by size.
using OffArea = std::array<uint8_t, WindowSlots>;
const OffArea& offAreaOf(int32_t size) {
    static std::array<std::unique_ptr<OffArea>, MaxBoardSize + 1> bySize;
    auto& masks = bySize[size];
    if (!masks) {
        masks = std::make_unique<OffArea>();
        for (int32_t w = 0; w < WindowSlots; ++w) {
            const WindowGeometry& g = windowGeometry()[w];
            if (!g.direction) continue;
            const int32_t x0 = g.origin / BoardSide, y0 = g.origin % BoardSide;
            for (const int32_t k : {-2, -1, 6, 7}) {
                const bool off = !inPlayingArea(x0 + k * directionDx[g.direction], y0 + k * directionDy[g.direction], size);
                (*masks)[w] = static_cast<uint8_t>((*masks)[w] << 2 | (off ? 3 : 0));
            }
        }
    }
    return *masks;
}

// The window's outside codes with the cells off the playing area, off, read as the edge.
uint32_t outsideOf(const WindowBoard& wb, const WindowGeometry& g, uint32_t off) {
    constexpr uint32_t Edges = CellEdge * 0x55u;
    return (windowOutside(wb, g) & ~off) | (Edges & off);
}

}  // namespace

uint32_t ruleOutside(const WindowBoard& wb, int32_t w, int32_t size) {
    return outsideOf(wb, windowGeometry()[w], offAreaOf(size)[w]);
}

int32_t ruleRecordOf(const ShapeRule& rule, const WindowBoard& wb, int32_t w, int32_t t, ForbiddenMemo& memo) {
    const WindowGeometry& g = windowGeometry()[w];
    return ruleTemplate(rule, wb.board, g.origin / BoardSide, g.origin % BoardSide, g.direction, t,
                        outsideOf(wb, g, offAreaOf(rule.size)[w]), memo);
}

void ruleRecords(const ShapeRule& rule, const WindowBoard& wb, std::vector<WindowRecord>& out, ForbiddenMemo& memo) {
    out.clear();
    memo.next();
    forEachJudgedWindow(wb, [&](int32_t w, int32_t t) {
        const int32_t record = ruleRecordOf(rule, wb, w, t, memo);
        if (record != t) out.push_back({static_cast<uint16_t>(w), static_cast<uint8_t>(record)});
    });
}
