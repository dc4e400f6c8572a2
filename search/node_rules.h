// What every search node computes alike, whichever way it holds its board:
// the win value, the one-candidate root and the root's progress line.
#pragma once

#include "protocol/game_state.h"
#include "rules/rules.h"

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

// Whether the node's stone wins under the game's rule (freestyle keeps its
// own quicker five test). board may hold the stone or not.
inline bool winsUnderRule(const GameState& game, const Board& board, Move move, int32_t side) {
    return winsAt(board, game.boardSize, move, side, side == game.blackSide, game.rule);
}

// The root never lists a move its side may not play, nor one a manager's
// referee would count as a foul: those entries of list's first n go, in
// order, and the count left is returned.
int32_t dropForbidden(const GameState& game, const Board& board, CandidateList& list, int32_t n, int32_t side);

void reportRootProgress(GameState& game, int32_t i, int32_t n, int32_t ms);
