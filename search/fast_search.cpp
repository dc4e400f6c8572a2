// The search of minmax, node for node and line for line, on one window board
// that each node places its stone on and lifts again, with per-ply lists that
// are reused: no board copies and no allocation once warmed up.
#include <algorithm>
#include <memory>

#include "eval/fast_evaluate.h"
#include "eval/rule_windows.h"
#include "platform/platform.h"
#include "search/node_rules.h"
#include "search/search.h"
#include "search/time_control.h"

namespace {

constexpr int32_t MaxPly = 32;  // depth limits never exceed 19

struct SearchContext {
    WindowBoard wb;
    std::array<CandidateList, MaxPly + 1> lists;
    EvalScratch scratch;
};

// Places the node's stone for as long as the node lives.
struct PlacedStone {
    WindowBoard& wb;
    Move move;
    int32_t before;
    uint32_t changed;
    PlacedStone(WindowBoard& w, Move m, int32_t side)
        : wb(w), move(m), before(w.board.at(m.x, m.y)), changed(setWindowCell(wb, move.x, move.y, side)) {}
    ~PlacedStone() { undoWindowCell(wb, move.x, move.y, before, changed); }
};

int32_t node(SearchContext& ctx, GameState& game, Move move, int32_t side, int32_t depth, int32_t alpha,
             int32_t beta, std::vector<Candidate>& rootResults, int32_t maxDepth) {
    const int32_t ply = depth + 1;
    const bool root = ply == 1;
    game.minimaxCount = wrapAdd(game.minimaxCount, 1);
    game.maxPlySeen = std::max(game.maxPlySeen, depth);

    // A leaf reads its value off the changes its stone would make.
    if (ply >= maxDepth) return leafValueAfter(game, ctx.wb, move, side, ctx.scratch);
    // A stone that wins ends its node before it is ever placed. No rule
    // counts a win that is not five or more in a row.
    if (!root && makesFive(ctx.wb, move, side) &&
        (game.rule == Rule::Freestyle || winsUnderRule(game, ctx.wb.board, move, side)))
        return winValue(side, maxDepth, ply);
    PlacedStone stone(ctx.wb, move, side);
    if (!root && turnTimeUp(game)) return TimeUpValue;

    CandidateList& list = ctx.lists[std::min(depth, MaxPly)];
    const int32_t value = evaluateWindowBoard(game, ctx.wb, list, side, ctx.scratch);
    const int32_t childSide = side == CellOpponent ? CellOwn : CellOpponent;
    int32_t n = candidateCount(list);
    if (root) n = dropForbidden(game, ctx.wb.board, list, n, childSide);
    if (root && n == 1) return singleRootResult(rootResults, list[1], value);
    n = assignDepthLimits(game, list, n, ply, depthPenalty(game, n));
    if (n == 0 && !root) return value;

    if (root) {
        rootResults.resize(n + 1);
        for (int32_t i = 1; i <= n; ++i) {
            const Candidate c = list[i];
            rootResults[i].x = c.x;
            rootResults[i].y = c.y;
            int32_t start = game.platform->tick();
            int32_t child = node(ctx, game, {c.x, c.y}, childSide, ply, alpha, beta, rootResults, c.depthLimit);
            rootResults[i].score = child;
            alpha = child;
            int32_t ms = tickDiff(game.platform->tick(), start);
            reportRootProgress(game, i, n, ms);
        }
        return n;
    }
    int32_t searched = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Candidate c = list[i];
        // Forbidden cells are found only among the moves actually tried.
        if (forbiddenToMove(game, ctx.wb, {c.x, c.y}, childSide)) continue;
        ++searched;
        int32_t child = node(ctx, game, {c.x, c.y}, childSide, ply, alpha, beta, rootResults, c.depthLimit);
        if (side == CellOpponent) {
            alpha = std::max(alpha, child);
            if (alpha >= beta) return beta;
        } else {
            beta = std::min(beta, child);
            if (beta <= alpha) return alpha;
        }
    }
    if (searched == 0) return value;
    return side == CellOpponent ? alpha : beta;
}

}  // namespace

int32_t fastMinmax(GameState& game, Move move, int32_t side, const Board& board, int32_t depth, int32_t alpha,
                   int32_t beta, std::vector<Candidate>& rootResults, int32_t maxDepth) {
    static const auto ctx = std::make_unique<SearchContext>();
    loadWindowBoard(ctx->wb, board);
    return node(*ctx, game, move, side, depth, alpha, beta, rootResults, maxDepth);
}
