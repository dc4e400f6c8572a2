// Runs the one search of a move request and reports it.
#pragma once

#include <string>

#include "protocol/game_state.h"

std::string searchMove(GameState& game);
