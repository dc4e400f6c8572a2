// The threats on a board as a player reads them: where a side's next stone
// wins (its fours) and where it makes a four that cannot be stopped (its open
// threes), judged by the game's rule.
#pragma once

#include <array>
#include <cstdint>

#include "protocol/game_state.h"
#include "rules/rule.h"

enum class Threat : uint8_t { None, OpenThree, Four };

// The threat a stone of code side would make on each cell, at Board::index:
// None on every cell that is not an empty cell of the playing area.
using ThreatMap = std::array<Threat, BoardCells>;

// Four: a stone of side there wins now, completing a four. OpenThree: it
// makes a straight four, a four with two completions on one line, each still
// winning when the other side holds the other, so that no block stops it.
// Under renju a cell black may not play is neither of black's, and white's
// four whose one completion black may not play counts as straight: black
// cannot block it. black: side is the first player's.
ThreatMap threatsOf(const Board& board, int32_t size, int32_t side, bool black, Rule rule);
