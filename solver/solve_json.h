// A solve's result as JSON text, the same for the command line's --json and
// the page's worker:
//   {"kind":"VCF","rule":"renju","size":15,"attacker":"black","maxMoves":20,
//    "maxNodes":1000000,"result":"found"|"none"|"cancelled","proof":true,
//    "text":"VCF of 5 attacker moves","moves":5,"searched":4,"nodes":812,
//    "ms":0.214,"line":[{"x":7,"y":7,"cell":"h8","side":"black","threat":"four"},
//            {"x":7,"y":6,"cell":"h9","side":"white"}, ...],
//    "tree":{"x":7,"y":7,"cell":"h8","threat":"four",
//            "replies":[{"x":7,"y":6,"cell":"h9","then":{...}}]}}
// searched is the longest bound searched through in full (for a VCF, none of
// that many attacker moves or fewer exists). line is the main line (the
// first reply at each defender turn), the attacker's moves with their threat
// ("five", "four", "three"). In tree, every attacker move lists every
// defender reply the rule leaves, each with its answer; a threat no move
// stops is "unstoppable" and lists one sample reply marked "any". A "none"
// has an empty line and a null tree. Cells are protocol x,y from 0, and
// "cell" names them as players do.
#pragma once

#include <string>
#include <string_view>

#include "solver/solve.h"

std::string resultJson(const SolvePosition& position, const SolveRequest& request, const SolveResult& result);
std::string errorJson(std::string_view message);
