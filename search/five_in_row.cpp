#include "search/five_in_row.h"

namespace {

bool onBoard(int32_t c) { return c >= PlayFirst && c <= PlayLast; }

}  // namespace

int32_t mostinarow(int32_t side, const Board& board, Move cell) {
    // Per line: the step (dx, dy) per unit of offset i, and which coordinates
    // vary along it and so are tested against the playing area.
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
            if ((l.testX && !onBoard(x)) || (l.testY && !onBoard(y))) continue;
            if (board.at(x, y) != side) run = 0;
            else if (++run == 5) return 1;
        }
    }
    return 0;
}

int32_t fiveIfPlaced(int32_t side, const Board& board, Move cell) {
    struct Line {
        int32_t dx, dy;
    };
    constexpr Line Lines[4] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    const bool xOn = onBoard(cell.x), yOn = onBoard(cell.y);
    for (const Line& l : Lines) {
        if ((l.dx && !xOn) || (l.dy && !yOn)) continue;
        const int32_t step = l.dx * BoardSide + l.dy, c = Board::index(cell.x, cell.y);
        // The stones of side that follow the cell in direction sign (1 or -1), up to four.
        auto stonesBeyond = [&](int32_t sign) {
            int32_t n = 0;
            while (n < 4) {
                const int32_t i = sign * (n + 1), x = cell.x + l.dx * i, y = cell.y + l.dy * i;
                if ((l.dx && !onBoard(x)) || (l.dy && !onBoard(y)) || board.cells[c + i * step] != side) break;
                ++n;
            }
            return n;
        };
        const int32_t run = 1 + stonesBeyond(1) + stonesBeyond(-1);
        if (run >= 5) return 1;
    }
    return 0;
}
