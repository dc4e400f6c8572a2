#include "eval/window_board.h"

#include "eval/scoreboard.h"
#include "templates/templates.h"

namespace {

struct CellWindow {
    uint16_t window;
    uint8_t shift;  // of this cell's code within the window key
};

struct Tables {
    std::array<WindowGeometry, WindowSlots> geometry{};
    std::array<bool, WindowSlots> scanned{};
    std::array<std::array<CellWindow, WindowsPerCell>, BoardCells> windowsOf{};
    std::array<uint8_t, BoardCells> windowCount{};

    constexpr Tables() {
        for (int32_t x0 = 0; x0 <= 21; ++x0)
            for (int32_t y0 = 0; y0 <= 21; ++y0)
                for (int32_t d = 1; d <= 4; ++d) {
                    const int32_t w = (x0 * 22 + y0) * 4 + d - 1;
                    scanned[w] = d != 4 || (x0 >= 5 && y0 <= 15);
                    if (!scanned[w]) continue;
                    WindowGeometry& g = geometry[w];
                    g.origin = static_cast<int16_t>(x0 * BoardSide + y0);
                    g.step = static_cast<int16_t>(directionDx[d] * BoardSide + directionDy[d]);
                    g.direction = d;
                    for (int32_t i = 0; i < 6; ++i) {
                        const int32_t c = g.origin + i * g.step;
                        windowsOf[c][windowCount[c]++] = {static_cast<uint16_t>(w), static_cast<uint8_t>(2 * (5 - i))};
                    }
                }
    }
};

constexpr Tables tables;

// Files window w, whose template is t, in (Sign 1) or out (Sign -1) of the
// match sets and the threat counts.
template <int32_t Sign>
void fileWindow(WindowBoard& wb, int32_t w, int32_t t) {
    const PackedTemplate& p = packedTemplates[t];
    MatchSet& set = wb.matches[p.rank][sideIndex(p.owner)];
    const int32_t word = w >> 6;
    set.words[word] ^= uint64_t{1} << (w & 63);
    if (Sign > 0) set.nonEmpty |= 1u << word;
    else if (!set.words[word]) set.nonEmpty &= ~(1u << word);
    set.windows += Sign;
    wb.candidates[p.rank] += Sign * p.count;
    if (!combiningRank(p.rank)) return;
    const uint32_t unit = threatUnit(p.rank - FirstCombiningRank, Sign);
    forEachThreat(tables.geometry[w], p, [&](int32_t slot, int32_t d) {
        ThreatCounts& byDirection = wb.threats[slot];
        byDirection[d] += unit;
        // Set afresh every time: whether the directions changed is too irregular to branch on.
        const uint64_t bit = uint64_t{1} << (slot & 63);
        const uint64_t crossing = threatDirections(byDirection) >= 2 ? bit : 0;
        wb.crossing[slot >> 6] = (wb.crossing[slot >> 6] & ~bit) | crossing;
    });
}

// Window cw's key once its cell's code changes by change (wrapping when the
// code falls: the key sum still comes out right).
uint32_t keyAfter(const WindowBoard& wb, CellWindow cw, uint32_t change) {
    return (wb.key[cw.window] + (change << cw.shift)) & 0xfff;
}

}  // namespace

const std::array<WindowGeometry, WindowSlots>& windowGeometry() { return tables.geometry; }

void loadWindowBoard(WindowBoard& wb, const Board& board) {
    wb.board = board;
    wb.matches = {};
    wb.candidates = {};
    wb.threats = {};
    wb.crossing = {};
    for (int32_t w = 0; w < WindowSlots; ++w) {
        wb.key[w] = 0;
        wb.templateOf[w] = 0;
        if (!tables.scanned[w]) continue;
        uint32_t key = 0;
        const WindowGeometry& g = tables.geometry[w];
        for (int32_t i = 0; i < 6; ++i) key = key * 4 + static_cast<uint32_t>(board.cells[g.origin + i * g.step]);
        wb.key[w] = static_cast<uint16_t>(key);
        wb.templateOf[w] = static_cast<uint8_t>(windowIndex[key]);
        if (wb.templateOf[w]) fileWindow<1>(wb, w, wb.templateOf[w]);
    }
}

namespace {

// Files the windows of cell c that changed (bit k for its k-th window) by
// their keys as they now stand.
void refileChanged(WindowBoard& wb, int32_t c, uint32_t changed) {
    const auto& windows = tables.windowsOf[c];
    for (; changed; changed &= changed - 1) {
        const int32_t w = windows[__builtin_ctz(changed)].window;
        const uint8_t t = packedWindowIndex[wb.key[w]], old = wb.templateOf[w];
        wb.templateOf[w] = t;
        if (old) fileWindow<-1>(wb, w, old);
        if (t) fileWindow<1>(wb, w, t);
    }
}

}  // namespace

uint32_t setWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code) {
    const int32_t c = x * BoardSide + y;
    const uint32_t before = static_cast<uint32_t>(wb.board.cells[c]), after = static_cast<uint32_t>(code);
    if (before == after) return 0;
    wb.board.cells[c] = code;
    const uint32_t change = after - before;
    const auto& windows = tables.windowsOf[c];
    // Every key first, then only the windows whose template changes: which
    // those are is too irregular to branch on window by window.
    uint32_t changed = 0;
    for (int32_t k = 0; k < tables.windowCount[c]; ++k) {
        const CellWindow cw = windows[k];
        const uint32_t key = keyAfter(wb, cw, change);
        wb.key[cw.window] = static_cast<uint16_t>(key);
        changed |= static_cast<uint32_t>(packedWindowIndex[key] != wb.templateOf[cw.window]) << k;
    }
    refileChanged(wb, c, changed);
    return changed;
}

void undoWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code, uint32_t changed) {
    const int32_t c = x * BoardSide + y;
    const uint32_t before = static_cast<uint32_t>(wb.board.cells[c]), after = static_cast<uint32_t>(code);
    wb.board.cells[c] = code;
    const uint32_t change = after - before;
    const auto& windows = tables.windowsOf[c];
    for (int32_t k = 0; k < tables.windowCount[c]; ++k)
        wb.key[windows[k].window] = static_cast<uint16_t>(keyAfter(wb, windows[k], change));
    refileChanged(wb, c, changed);
}

int32_t windowChanges(const WindowBoard& wb, int32_t x, int32_t y, int32_t code,
                      std::array<WindowChange, MaxWindowChanges>& out) {
    const int32_t c = x * BoardSide + y;
    const uint32_t before = static_cast<uint32_t>(wb.board.cells[c]), after = static_cast<uint32_t>(code);
    if (before == after) return 0;
    const uint32_t change = after - before;
    const auto& windows = tables.windowsOf[c];
    int32_t n = 0;
    for (int32_t k = 0; k < tables.windowCount[c]; ++k) {
        const CellWindow cw = windows[k];
        const uint8_t t = packedWindowIndex[keyAfter(wb, cw, change)];
        const uint8_t old = wb.templateOf[cw.window];
        out[n] = {cw.window, old, t};  // kept only if it changes: a branch here mispredicts
        n += t != old;
    }
    return n;
}
