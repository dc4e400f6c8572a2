// Boards drawn as rows of text for the rules' and the shapes' tables.
#pragma once

#include <string>
#include <vector>

#include "protocol/game_state.h"

// A drawing: 'X' the stones of code CellOwn, 'O' of CellOpponent, '*' the
// cell asked about (left empty), any other letter an empty cell or, off the
// board, none. Row j, column i of the drawing is board cell (left + i,
// top + j) of a size x size board.
struct Drawn {
    Board board{};
    Move star{};
};

inline Drawn draw(const std::vector<std::string>& rows, int32_t left, int32_t top, int32_t size = 15) {
    Drawn d;
    resetBoard(d.board, size);
    for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j)
        for (int32_t i = 0; i < static_cast<int32_t>(rows[j].size()); ++i) {
            const int32_t x = left + i, y = top + j;
            const char c = rows[j][i];
            if (c == 'X') d.board.set(x, y, CellOwn);
            if (c == 'O') d.board.set(x, y, CellOpponent);
            if (c == '*') d.star = {x, y};
        }
    return d;
}
