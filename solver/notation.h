// Cell names as players write them: columns a.. from the left, rows from 1 at
// the bottom, so protocol x,y is column x and row size - y ("h8" is the
// centre of 15 x 15). The page names cells the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/game_state.h"

// "h8" for protocol 7,7 on 15 x 15.
std::string cellName(Move protocol, int32_t size);
// "7,7".
std::string protocolName(Move protocol);
// All of text as a whole decimal number of at most `digits` digits, or nothing.
std::optional<int32_t> wholeNumber(std::string_view text, size_t digits);
// A name in either notation ("h8", "H8", "7,7") of a cell of the board, or nothing.
std::optional<Move> readCellName(std::string_view text, int32_t size);
