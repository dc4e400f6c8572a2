/*
 * Chains scan, candidate list and selection; the value comes from the sorted list's best scores,
 * so an empty selection is reported yet still valued.
 */
#include "eval/evaluate.h"

#include "eval/candidates.h"
#include "eval/scoreboard.h"
#include "eval/selection.h"

int32_t evaluatePosition(GameState& game, const Board& board, CandidateList& out, int32_t side) {
    const ScoreBoard scoreBoard = fillScoreBoard(game, board);
    const WorkingList sorted = buildCandidates(game, scoreBoard);
    const BestScores best = bestScores(sorted);
    if (selectCandidates(sorted, out) == 0) sendMessage(game, "no moves found to return");
    return positionValue(best, side);
}
