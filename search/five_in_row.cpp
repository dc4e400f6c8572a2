#include "search/five_in_row.h"

namespace {

// Within the largest playing area. A smaller board needs no test of its own:
// the cells beyond it hold the edge code, which is no side's stone.
bool inLargestArea(int32_t c) { return c >= PlayFirst && c <= MaxBoardSize; }

}  // namespace

int32_t mostinarow(int32_t side, const Board& board, Move cell) {
    // Per line: the step (dx, dy) per unit of offset i, and which coordinates
    // vary along it and so are tested against the largest playing area.
    struct Line {
        int32_t dx, dy;
        bool testX, testY;
    };
    constexpr Line Lines[4] = {{1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}, {-1, 1, true, true}};
    for (const Line& l : Lines) {
        int32_t run = 0;
        for (int32_t i = -4; i <= 4; ++i) {
            const int32_t x = cell.x + l.dx * i, y = cell.y + l.dy * i;
            // Off-board positions lie only at the span's ends: skip, never break the run.
            if ((l.testX && !inLargestArea(x)) || (l.testY && !inLargestArea(y))) continue;
            if (board.at(x, y) != side) run = 0;
            else if (++run == 5) return 1;
        }
    }
    return 0;
}
