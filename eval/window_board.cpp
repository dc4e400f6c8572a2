#include "eval/window_board.h"

#include <vector>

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
    std::array<std::vector<CellWindow>, BoardCells> windowsOf;

    Tables() {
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
                    for (int32_t i = 0; i < 6; ++i)
                        windowsOf[g.origin + i * g.step].push_back(
                            {static_cast<uint16_t>(w), static_cast<uint8_t>(2 * (5 - i))});
                }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

const std::array<WindowGeometry, WindowSlots>& windowGeometry() { return tables().geometry; }

void loadWindowBoard(WindowBoard& wb, const Board& board) {
    const Tables& t = tables();
    wb.board = board;
    wb.matched.fill(0);
    for (int32_t w = 0; w < WindowSlots; ++w) {
        wb.key[w] = 0;
        wb.templateOf[w] = 0;
        if (!t.scanned[w]) continue;
        uint32_t key = 0;
        const WindowGeometry& g = t.geometry[w];
        for (int32_t i = 0; i < 6; ++i) key = key * 4 + static_cast<uint32_t>(board.cells[g.origin + i * g.step]);
        wb.key[w] = static_cast<uint16_t>(key);
        wb.templateOf[w] = static_cast<uint8_t>(windowIndex[key]);
        if (wb.templateOf[w]) wb.matched[w >> 6] |= uint64_t{1} << (w & 63);
    }
}

void setWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code) {
    const int32_t c = x * BoardSide + y;
    const uint32_t before = static_cast<uint32_t>(wb.board.cells[c]), after = static_cast<uint32_t>(code);
    if (before == after) return;
    wb.board.cells[c] = code;
    for (const CellWindow& cw : tables().windowsOf[c]) {
        const uint32_t key = wb.key[cw.window] - (before << cw.shift) + (after << cw.shift);
        wb.key[cw.window] = static_cast<uint16_t>(key);
        const uint8_t t = static_cast<uint8_t>(windowIndex[key]);
        wb.templateOf[cw.window] = t;
        const uint64_t bit = uint64_t{1} << (cw.window & 63);
        if (t) wb.matched[cw.window >> 6] |= bit;
        else wb.matched[cw.window >> 6] &= ~bit;
    }
}
