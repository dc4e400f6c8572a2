// What is read off the window board's lines and changes nothing: window
// keys, fives, the stones near a cell, crossing slots, a stone's changes.
#include "eval/window_board.h"
#include "eval/window_lines.h"
#include "templates/templates.h"

using namespace window_tables;

namespace {

constexpr uint64_t LowBits = 0x0015555555555555ull;  // of the 27 positions of a line

}  // namespace

const std::array<WindowGeometry, WindowSlots>& windowGeometry() { return tables.geometry; }

uint32_t windowKey(const WindowBoard& wb, int32_t w) {
    const WindowGeometry& g = tables.geometry[w];
    return wb.lines[g.line] >> g.shift & 0xfff;
}

bool makesFive(const WindowBoard& wb, Move move, int32_t side) {
    const int32_t c = move.x * BoardSide + move.y;
    const uint64_t pattern = static_cast<uint64_t>(side) * LowBits;
    uint64_t fives = 0;
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t line = lineTables.lineOf[c][d], at = lineTables.shiftOf[c][d];
        const uint64_t other = wb.lines[line] ^ pattern;
        // Positions holding side, the cell among them, where a five counts.
        const uint64_t m = (~(other | other >> 1) | uint64_t{1} << at) & tables.counted[line];
        // Runs of five starting at most four positions before the cell: through it.
        fives |= m & m >> 2 & m >> 4 & m >> 6 & m >> 8 & (uint64_t{0x1ff} << at) >> 8;
    }
    return fives != 0;
}

int32_t markCrossingLines(const WindowBoard& wb, CrossingLines& lines, std::array<int16_t, ThreatSlots>& slots) {
    int32_t n = 0;
    forEachCrossingSlot(wb, [&](int32_t slot) {
        const int32_t c = slot >> 1;
        slots[n++] = static_cast<int16_t>(slot);
        for (int32_t d = 0; d < 4; ++d)
            lines[lineTables.lineOf[c][d]] |= uint64_t{1} << (lineTables.shiftOf[c][d] + (slot & 1));
    });
    return n;
}

void clearCrossingLines(CrossingLines& lines, const std::array<int16_t, ThreatSlots>& slots, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        for (int32_t d = 0; d < 4; ++d) lines[lineTables.lineOf[slots[i] >> 1][d]] = 0;
}

void stonesNear(const WindowBoard& wb, int32_t c, int32_t code, std::array<int32_t, 4>& within3,
                std::array<int32_t, 4>& within4) {
    // With the cell's code at bit 8: the cells within four and within three
    // on either side, the cell itself aside.
    constexpr uint64_t Four = 0x15455, Three = 0x5454;
    // How many two-bit cells hold a bit (the low one) in x: no popcount
    // instruction is in every x86-64.
    auto cells = [](uint64_t x) {
        x = (x & 0x3333333333333333ull) + (x >> 2 & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
        return static_cast<int32_t>((x * 0x0101010101010101ull) >> 56);
    };
    for (int32_t d = 0; d < 4; ++d) {
        const uint64_t other = wb.lines[lineTables.lineOf[c][d]] ^ static_cast<uint64_t>(code) * LowBits;
        const uint64_t same = ~(other | other >> 1) & LowBits;
        const int32_t at = lineTables.shiftOf[c][d];
        const uint64_t near = at >= 8 ? same >> (at - 8) : same << (8 - at);
        within3[d] = cells(near & Three);
        within4[d] = cells(near & Four);
    }
}

int32_t windowChanges(const WindowBoard& wb, int32_t x, int32_t y, int32_t code,
                      std::array<WindowChange, MaxWindowChanges>& out) {
    const int32_t c = x * BoardSide + y;
    const uint64_t before = static_cast<uint64_t>(wb.board.cells[c]), after = static_cast<uint64_t>(code);
    if (before == after) return 0;
    int32_t n = 0;
    forEachCellWindow(c, linesAfter(wb, c, after - before), [&](int32_t w, uint32_t key, int32_t) {
        const uint8_t t = packedWindowIndex[key], old = wb.templateOf[w];
        out[n] = {static_cast<uint16_t>(w), old, t};  // kept only if it changes: a branch here mispredicts
        n += t != old;
    });
    return n;
}
