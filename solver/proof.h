// A forced win as a tree: each attacker move with the threat it makes, and
// under it every defender reply the rule leaves, each with its answer. Cells
// are protocol x,y from 0.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/game_state.h"

enum class ProofThreat : int32_t { Five, Four, Three };
// "five", "four" or "three".
const char* threatName(ProofThreat threat);

struct ProofReply;

struct ProofNode {
    Move cell{};
    ProofThreat threat = ProofThreat::Five;
    // No defender move stops the threat: replies then holds one sample
    // defence, marked any, with the win that follows it.
    bool unstoppable = false;
    std::vector<ProofReply> replies;
};

struct ProofReply {
    Move cell{};
    bool any = false;
    ProofNode answer;
};

// One move of a line, and whose it is.
struct LineMove {
    Move cell{};
    bool attacker = true;
    ProofThreat threat = ProofThreat::Five;  // for the attacker's moves
    bool any = false;                        // for the defender's: one of many losing moves
};

// The main line: the first reply at every defender turn.
std::vector<LineMove> mainLine(const ProofNode& node);
