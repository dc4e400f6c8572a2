// What every search node computes alike, whichever way it holds its board:
// the win value, the one-candidate root and the root's progress line.
#pragma once

#include "protocol/game_state.h"

// Sooner wins, and wins under a larger limit, are worth more.
inline int32_t winValue(int32_t side, int32_t maxDepth, int32_t ply) {
    const int32_t value = (maxDepth - ply + 11) * 500;
    return side == CellOwn ? value : -value;
}

// A root with a single candidate is not searched: it scores the root's value.
inline int32_t singleRootResult(std::vector<Candidate>& rootResults, const Candidate& only, int32_t value) {
    rootResults.resize(2);
    rootResults[1].x = only.x;
    rootResults[1].y = only.y;
    rootResults[1].score = value;
    return 1;
}

void reportRootProgress(GameState& game, int32_t i, int32_t n, int32_t ms);
