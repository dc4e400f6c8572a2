/*
 * Reduces the sorted list to each side's best score and one signed value; choosing moves is left
 * to the shared walk.
 */
#include "eval/selection.h"

BestScores bestScores(const WorkingList& sorted) {
    BestScores best;
    bool ownFound = false, opponentFound = false;
    // Scores fall along the list, so an owner's first candidate is its best.
    for (int32_t k = 1; k <= workingCount(sorted) && !(ownFound && opponentFound); ++k) {
        const Candidate& c = sorted[k];
        if (c.owner == CellOwn && !ownFound) best.own = c.score, ownFound = true;
        if (c.owner == CellOpponent && !opponentFound) best.opponent = c.score, opponentFound = true;
    }
    return best;
}

int32_t selectCandidates(const WorkingList& sorted, CandidateList& out) {
    return selectCandidatesFrom(workingCount(sorted), [&](int32_t k) -> const Candidate& { return sorted[k]; }, out);
}

int32_t positionValue(const BestScores& best, int32_t side) {
    const int32_t own = best.own, opp = best.opponent;
    // The stronger side counts fourfold: 50 against 30 gives 170, 30 against 50 gives -170.
    if (own > opp) return 4 * own - opp;
    if (own < opp) return own - 4 * opp;
    return side == CellOwn ? -own : own;
}
