#include "search/five_in_row.h"

namespace {

bool onBoard(int32_t c) { return c >= PlayFirst && c <= PlayLast; }

}  // namespace

int32_t mostinarow(int32_t side, const Board& board, Move cell) {
    // Line directions as (dx, dy) per unit of offset i: row, column, diagonal, anti-diagonal.
    constexpr int32_t Dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    for (const auto& d : Dirs) {
        int32_t run = 0;
        for (int32_t i = -4; i <= 4; ++i) {
            int32_t x = cell.x + d[0] * i, y = cell.y + d[1] * i;
            // Off-board positions lie only at the span's ends: skip, never break the run.
            if (!onBoard(x) || !onBoard(y)) continue;
            if (board.at(x, y) != side) run = 0;
            else if (++run == 5) return 1;
        }
    }
    return 0;
}
