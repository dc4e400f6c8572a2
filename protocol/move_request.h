// Deciding the brain's move once the manager has asked for one.
#pragma once

#include <string>

#include "protocol/game_state.h"

// Reports the previous move's work, then answers with the opening reply or
// the search. Returns the reply line; the brain's stone is then on the board.
std::string requestMove(GameState& game);

// The first player's opening stone on the centre cell: protocol N/2,N/2,
// which is 10,10 on the 20 x 20 board.
std::string playOpening(GameState& game);

// The fixed diagonal answer to the opponent's first stone.
std::string playSecondMove(GameState& game, Move opponent);

// The cell of that answer on a size x size board; it may be taken or, after an
// odd command sequence, off the board.
Move secondMoveReply(Move opponent, int32_t size);

// Plays the first best root result, or a random empty cell when there is none.
std::string chooseMove(GameState& game, const std::vector<Candidate>& rootResults, int32_t count);

// Protocol reply text for a board cell.
std::string replyText(int32_t x, int32_t y);
