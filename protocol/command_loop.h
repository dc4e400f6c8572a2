// The Gomocup command loop: one command a line, at most one reply line each.
#pragma once

#include <string_view>

#include "protocol/game_state.h"

// Builds the templates and announces the brain; before the first line.
void startUp(GameState& game);

// Handles one input line; false once the brain is to end (END).
bool handleLine(GameState& game, std::string_view line);

// Reads and handles lines until END or the end of input.
void runCommandLoop(GameState& game);

// The ABOUT reply.
std::string_view identificationLine();
