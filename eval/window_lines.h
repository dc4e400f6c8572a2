// Where each window and line of the board array lies, and the reads of a
// cell's windows off its lines: what the window board's sources share.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "eval/scoreboard.h"
#include "eval/window_board.h"

namespace window_tables {

// The windows of one direction that hold a cell lie one after another along
// its line: the last of them (whose key sits lowest in the line's word), and
// how many.
struct CellRun {
    uint16_t last;
    uint8_t count;
    uint8_t shift;  // of the last window's key within the line's word
};
// The slot difference from one window to the next along a line, by direction less one.
inline constexpr int32_t windowStride[4] = {(1 * 22 + 0) * 4, (0 * 22 + 1) * 4, (1 * 22 + 1) * 4, (-1 * 22 + 1) * 4};

// A line's word holds the code at position p (0 for the line's first cell)
// at this shift.
constexpr int32_t cellShift(int32_t p) { return 2 * (BoardSide - 1 - p); }

// Each cell's line in every direction, and the shift of its code in the
// line's word. Built on its own: compile-time evaluation has a step limit per
// constant.
struct LineTables {
    std::array<std::array<uint8_t, 4>, BoardCells> lineOf{}, shiftOf{};  // by direction less one
    int32_t lines = 0;

    constexpr LineTables() {
        // Each line is named by its first cell: as many steps back along it
        // as the coordinates that vary allow.
        for (int32_t d = 1; d <= 4; ++d) {
            std::array<uint8_t, BoardCells> lineStartingAt{};
            for (int32_t pass = 0; pass < 2; ++pass)
                for (int32_t c = 0; c < BoardCells; ++c) {
                    const int32_t x = c / BoardSide, y = c % BoardSide;
                    const int32_t backX = directionDx[d] > 0 ? x : directionDx[d] < 0 ? BoardSide - 1 - x : BoardSide;
                    const int32_t p = std::min(backX, directionDy[d] ? y : BoardSide);
                    if (pass == 0 && p == 0) lineStartingAt[c] = static_cast<uint8_t>(lines++);
                    if (pass == 0) continue;
                    lineOf[c][d - 1] = lineStartingAt[c - p * (directionDx[d] * BoardSide + directionDy[d])];
                    shiftOf[c][d - 1] = static_cast<uint8_t>(cellShift(p));
                }
        }
    }
};

inline constexpr LineTables lineTables;
static_assert(lineTables.lines == LineCount);

struct Tables {
    std::array<WindowGeometry, WindowSlots> geometry{};
    std::array<bool, WindowSlots> scanned{};
    std::array<std::array<CellRun, 4>, BoardCells> runOf{};  // by direction less one
    // Per line, the low bit of each position whose coordinates that vary
    // along it lie in the largest playing area: the cells a five is counted on.
    std::array<uint64_t, LineCount> counted{};

    constexpr Tables() {
        for (int32_t c = 0; c < BoardCells; ++c)
            for (int32_t d = 0; d < 4; ++d) {
                const int32_t x = c / BoardSide, y = c % BoardSide;
                const bool xIn = x >= PlayFirst && x <= MaxBoardSize, yIn = y >= PlayFirst && y <= MaxBoardSize;
                if ((!directionDx[d + 1] || xIn) && (!directionDy[d + 1] || yIn))
                    counted[lineTables.lineOf[c][d]] |= uint64_t{1} << lineTables.shiftOf[c][d];
            }
        for (int32_t x0 = 0; x0 <= 21; ++x0)
            for (int32_t y0 = 0; y0 <= 21; ++y0)
                for (int32_t d = 1; d <= 4; ++d) {
                    const int32_t w = (x0 * 22 + y0) * 4 + d - 1;
                    scanned[w] = d != 4 || (x0 >= 5 && y0 <= 15);
                    if (!scanned[w]) continue;
                    WindowGeometry& g = geometry[w];
                    g.origin = static_cast<int16_t>(x0 * BoardSide + y0);
                    g.step = static_cast<int16_t>(directionDx[d] * BoardSide + directionDy[d]);
                    g.direction = static_cast<uint8_t>(d);
                    // The last of its six cells, five positions on, sits lowest in the line's word.
                    const int32_t shift = lineTables.shiftOf[g.origin][d - 1] - 2 * 5;
                    g.line = lineTables.lineOf[g.origin][d - 1];
                    g.shift = static_cast<uint8_t>(shift);
                    for (int32_t i = 0; i < 6; ++i) {
                        CellRun& run = runOf[g.origin + i * g.step][d - 1];
                        ++run.count;
                        if (run.count == 1 || shift < run.shift)
                            run.last = static_cast<uint16_t>(w), run.shift = static_cast<uint8_t>(shift);
                    }
                }
    }
};

inline constexpr Tables tables;

// Each run is whole: its windows are those stepping back from the last.
constexpr bool runsUnbroken() {
    for (int32_t c = 0; c < BoardCells; ++c)
        for (int32_t d = 0; d < 4; ++d)
            for (int32_t j = 0; j < tables.runOf[c][d].count; ++j) {
                const int32_t w = tables.runOf[c][d].last - j * windowStride[d];
                if (w < 0 || w >= WindowSlots || !tables.scanned[w]) return false;
                const WindowGeometry& g = tables.geometry[w];
                if (g.line != lineTables.lineOf[c][d] || g.shift != tables.runOf[c][d].shift + 2 * j) return false;
            }
    return true;
}
static_assert(runsUnbroken());
inline constexpr int32_t DeadSlot = 3;  // the window at 0,0 in direction 4
static_assert(!tables.scanned[DeadSlot]);

// The words of cell c's four lines once its code changes by change (wrapping
// when the code falls: the sum still comes out right).
using CellLines = std::array<uint64_t, 4>;
inline CellLines linesAfter(const WindowBoard& wb, int32_t c, uint64_t change) {
    CellLines words;
    for (int32_t d = 0; d < 4; ++d) words[d] = wb.lines[lineTables.lineOf[c][d]] + (change << lineTables.shiftOf[c][d]);
    return words;
}

// Calls f(w, key, k) for each window w holding cell c, with its key read off
// words and k its bit in a mask of the cell's windows. Six windows a
// direction, whatever the run's length, so that the loops unroll: past the
// run's end, an unscanned slot with an empty key, which matches no template.
template <typename F>
void forEachCellWindow(int32_t c, const CellLines& words, F f) {
#pragma GCC unroll 4
    for (int32_t d = 0; d < 4; ++d) {
        const CellRun run = tables.runOf[c][d];
        uint64_t bits = words[d] >> run.shift;
#pragma GCC unroll 6
        for (int32_t j = 0; j < 6; ++j, bits >>= 2) {
            const bool in = j < run.count;
            f(in ? run.last - j * windowStride[d] : DeadSlot, in ? static_cast<uint32_t>(bits & 0xfff) : 0u, d * 8 + j);
        }
    }
}

}  // namespace window_tables
