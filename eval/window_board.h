// A board that keeps, for every scanned six-cell window, its cell codes as a
// window-index key and the template it forms, updated stone by stone. A
// search node then places and lifts its stone instead of copying the board,
// and the evaluation reads the matches instead of scanning 1,724 windows.
#pragma once

#include <array>
#include <cstdint>

#include "protocol/game_state.h"

// Windows in scan order: origin x0, then y0 (0..21 each), then direction 1..4.
// Slots of direction-4 windows that are never scanned stay unmatched.
constexpr int32_t WindowSlots = 22 * 22 * 4;
constexpr int32_t MatchWords = (WindowSlots + 63) / 64;

struct WindowBoard {
    Board board{};
    std::array<uint16_t, WindowSlots> key{};
    std::array<uint8_t, WindowSlots> templateOf{};  // 0: no template
    std::array<uint64_t, MatchWords> matched{};     // bit w set when templateOf[w] != 0
};

struct WindowGeometry {
    int16_t origin;     // board index (x * 27 + y) of the first cell
    int16_t step;       // board index difference from one cell to the next
    int32_t direction;  // 1..4
};

// Where each scanned window lies; slots never scanned are never read.
const std::array<WindowGeometry, WindowSlots>& windowGeometry();

void loadWindowBoard(WindowBoard& wb, const Board& board);
// Sets one cell to code, keeping every window that holds it up to date.
void setWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code);
