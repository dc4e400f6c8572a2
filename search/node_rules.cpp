/*
 * Formats the root's progress message and, under Renju, removes the moves black may not play from
 * the root's candidates.
 */
#include "search/node_rules.h"

#include <string>

void reportRootProgress(GameState& game, int32_t i, int32_t n, int32_t ms) {
    sendMessage(game, "Node " + std::to_string(i) + " of " + std::to_string(n) + " Finished: " +
                          std::to_string(ms) + "ms");
}

int32_t dropForbidden(const GameState& game, const Board& board, CandidateList& list, int32_t n, int32_t side) {
    if (game.rule != Rule::Renju || side != game.blackSide) return n;
    // Survivors slide down in place: kept never passes i, so no unread entry is overwritten.
    int32_t kept = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (!ownMoveBarred(game, board, {list[i].x, list[i].y}, side)) list[++kept] = list[i];
    list[0].score = kept;
    return kept;
}
