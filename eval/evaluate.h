// Position evaluation: the moves worth searching from a position and its value
// from the brain's point of view.
#pragma once

#include "protocol/game_state.h"

// Fills out (header record 0 holds the count) and returns the position value.
// side is the side that placed the last stone. Counts one evaluation in
// game.scoreBoardCount; diagnostics go through sendMessage.
int32_t evaluatePosition(GameState& game, const Board& board, CandidateList& out, int32_t side);
