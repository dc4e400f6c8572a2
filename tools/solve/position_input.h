// Positions as quintet-solve reads them: a move list in either notation
// ("h8 i9 ..." or "7,7 8,8 ..."), a Gomocup .psq record, or BOARD lines as a
// manager sends them (x,y,c with c 1 for the side to move, ended by DONE).
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solve.h"

struct InputPosition {
    SolvePosition position;  // its attacker is still to be chosen
    int32_t toMove = Black;
    std::string error;       // set when the input is bad
};

// sizeGiven: the size came from the command line, and a record must agree with it.
InputPosition readMoveList(std::string_view text, int32_t size, Rule rule);
InputPosition readPositionText(std::string_view text, int32_t size, bool sizeGiven, Rule rule);

// A rule by its name (freestyle, standard, renju, caro, caro-exact) or by
// its INFO rule number, 0 to 15.
std::optional<Rule> readRule(std::string_view text);

struct GamePosition {
    std::string label;  // "renju game 3 move 14 to move"
    SolvePosition position;
};

// Games, one a line: the rule, the board size and the moves from black in
// protocol x,y ('#' starts a comment line). Every position before a game's
// last move, and before any five, is listed once for each side. False, with
// the reason in error, on a line that is no game.
bool readGamePositions(std::istream& in, std::vector<GamePosition>& out, std::string& error);
