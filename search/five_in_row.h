// Does a stone just placed complete five (or more) in a row?
#pragma once

#include "protocol/game_state.h"

// 1 when the stone of side at cell stands in an unbroken line of five or more
// stones of side, else 0. Only reads the board.
int32_t mostinarow(int32_t side, const Board& board, Move cell);

// mostinarow's answer once a stone of side stood at cell, whatever the cell
// holds now: the search's fast path, which tests a stone before placing it.
// It walks out from the cell while the stones of side go on. A line whose
// varying coordinate leaves the playing area at the cell holds at most four
// counted cells, so it never wins.
int32_t fiveIfPlaced(int32_t side, const Board& board, Move cell);
