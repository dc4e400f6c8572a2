// Positions as quintet-solve reads them: a move list in either notation
// ("h8 i9 ..." or "7,7 8,8 ..."), a Gomocup .psq record, or BOARD lines as a
// manager sends them (x,y,c with c 1 for the side to move, ended by DONE).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "solver/solve.h"

struct InputPosition {
    SolvePosition position;  // its attacker is still to be chosen
    int32_t toMove = Black;
    std::string error;       // set when the input is bad
};

// sizeGiven: the size came from the command line, and a record must agree with it.
InputPosition readMoveList(std::string_view text, int32_t size, Rule rule);
InputPosition readPositionText(std::string_view text, int32_t size, bool sizeGiven, Rule rule);
