/*
 * Runs an alpha-beta search in which a node puts its stone on its own copy of the board, has the
 * evaluator score the position and list replies, then recurses into those replies for the other
 * side. Values are seen from CellOwn's side: a node reached by an opponent stone raises alpha, and
 * one reached by an own stone lowers beta. Only the root writes rootResults, and it returns their
 * count instead of a value.
 */
#include <algorithm>

#include "eval/evaluate.h"
#include "platform/platform.h"
#include "search/five_in_row.h"
#include "search/node_rules.h"
#include "search/search.h"
#include "search/time_control.h"

namespace {

Move cellOf(const Candidate& c) { return {c.x, c.y}; }

}  // namespace

int32_t minmaxWith(const Evaluator& evaluate, GameState& game, Move move, int32_t side,
                   const Board& board, int32_t depth, int32_t alpha, int32_t beta,
                   std::vector<Candidate>& rootResults, int32_t maxDepth) {
    const int32_t ply = depth + 1;
    const bool root = ply == 1;
    game.minimaxCount = wrapAdd(game.minimaxCount, 1);
    game.maxPlySeen = std::max(game.maxPlySeen, depth);

    // Working on a copy leaves the caller's board untouched, so no return path has to take the
    // stone back.
    Board copy = board;
    copy.set(move.x, move.y, side);
    CandidateList list;

    // Leaves neither test for five nor watch the clock.
    if (ply >= maxDepth) return evaluate(game, copy, list, side);
    if (!root) {
        const bool wins = game.rule == Rule::Freestyle ? mostinarow(side, copy, move) != 0
                                                       : winsUnderRule(game, copy, move, side);
        // With maxDepth 13 a win at ply 3 is worth (13 - 3 + 11) * 500 = 10500, at ply 5 only
        // 9500; the sign is negative for an opponent stone.
        if (wins) return winValue(side, maxDepth, ply);
        if (turnTimeUp(game)) return TimeUpValue;
    }

    const int32_t value = evaluate(game, copy, list, side);
    const int32_t childSide = side == CellOpponent ? CellOwn : CellOpponent;
    int32_t n = candidateCount(list);
    // The root lists only moves its side may play.
    if (root) n = dropForbidden(game, copy, list, n, childSide);
    if (root && n == 1) return singleRootResult(rootResults, list[1], value);
    // Runs after the forbidden moves are gone, so the penalty counts only playable root moves. It
    // may also shorten the list.
    n = assignDepthLimits(game, list, n, ply, depthPenalty(game, n));
    if (n == 0 && !root) return value;

    if (root) {
        // Every root move is searched and scored; the window follows the last one.
        rootResults.resize(n + 1);
        for (int32_t i = 1; i <= n; ++i) {
            rootResults[i].x = list[i].x;
            rootResults[i].y = list[i].y;
            int32_t start = game.platform->tick();
            int32_t child = minmaxWith(evaluate, game, cellOf(list[i]), childSide, copy, ply, alpha,
                                       beta, rootResults, list[i].depthLimit);
            rootResults[i].score = child;
            alpha = child;
            int32_t ms = tickDiff(game.platform->tick(), start);
            reportRootProgress(game, i, n, ms);
        }
        return n;
    }
    int32_t searched = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (forbiddenToMove(game, copy, cellOf(list[i]), childSide)) continue;
        ++searched;
        // The child's maxDepth is this candidate's own limit, so siblings can be searched to
        // different depths.
        int32_t child = minmaxWith(evaluate, game, cellOf(list[i]), childSide, copy, ply, alpha, beta,
                                   rootResults, list[i].depthLimit);
        if (side == CellOpponent) {
            alpha = std::max(alpha, child);
            // A cutoff returns the bound, not the child's value: with beta 500, a child of 700
            // yields 500.
            if (alpha >= beta) return beta;
        } else {
            beta = std::min(beta, child);
            if (beta <= alpha) return alpha;
        }
    }
    // A node whose every tried move is forbidden keeps its own value.
    if (searched == 0) return value;
    return side == CellOpponent ? alpha : beta;
}

int32_t minmax(GameState& game, Move move, int32_t side, const Board& board, int32_t depth,
               int32_t alpha, int32_t beta, std::vector<Candidate>& rootResults, int32_t maxDepth) {
    return minmaxWith(evaluatePosition, game, move, side, board, depth, alpha, beta, rootResults,
                      maxDepth);
}
