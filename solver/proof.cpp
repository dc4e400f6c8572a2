/*
 * Names threats and flattens a proof tree into one line of alternating moves.
 */
#include "solver/proof.h"

const char* threatName(ProofThreat threat) {
    switch (threat) {
        case ProofThreat::Four: return "four";
        case ProofThreat::Three: return "three";
        default: return "five";
    }
}

std::vector<LineMove> mainLine(const ProofNode& node) {
    std::vector<LineMove> line;
    // n points into the tree, so no subtree is copied. A node without replies ends the walk, so
    // the line starts and ends with an attacker move.
    for (const ProofNode* n = &node;;) {
        line.push_back({n->cell, true, n->threat, false});
        if (n->replies.empty()) break;
        const ProofReply& r = n->replies.front();
        line.push_back({r.cell, false, ProofThreat::Five, r.any});
        n = &r.answer;
    }
    return line;
}
