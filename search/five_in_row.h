// Does a stone just placed complete five (or more) in a row?
#pragma once

#include "protocol/game_state.h"

// 1 when the stone of side at cell stands in an unbroken line of five or more
// stones of side, else 0. Only reads the board.
int32_t mostinarow(int32_t side, const Board& board, Move cell);
