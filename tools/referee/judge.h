// The game's rule as the brains are told it, judged by the brain's own rules
// library: what wins, and under renju which moves black may not play. Kept
// apart from the referee's board, whose names the brain's would clash with.
#pragma once

#include <string>
#include <vector>

struct RuleChoice {
    const char* flag;  // as --rule takes it
    int info;          // as INFO rule sends it
};
// freestyle 0, standard 1, renju 4, caro 8, caro-exact 9; null for another.
const RuleChoice* ruleByFlag(const std::string& flag);

// A position: cells[y * size + x] is 0 empty, 1 black, 2 white.
struct JudgedBoard {
    int size;
    std::vector<int> cells;
};

// Whether the stone on (x, y) wins under the rule of INFO value info.
bool winsUnder(const JudgedBoard& b, int x, int y, int info);
// Under renju, why black may not play the empty cell (x, y) ("double three",
// "double four", "overline"), or "" when it may or the rule is another.
std::string blackFoulUnder(const JudgedBoard& b, int x, int y, int info);
