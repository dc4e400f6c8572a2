#include "eval/selection.h"

#include <algorithm>

BestScores bestScores(const WorkingList& sorted) {
    BestScores best;
    bool ownFound = false, opponentFound = false;
    for (int32_t k = 1; k <= workingCount(sorted) && !(ownFound && opponentFound); ++k) {
        const Candidate& c = sorted[k];
        if (c.owner == CellOwn && !ownFound) best.own = c.score, ownFound = true;
        if (c.owner == CellOpponent && !opponentFound) best.opponent = c.score, opponentFound = true;
    }
    return best;
}

namespace {

// One entry per cell: a later candidate on a cell already chosen adds nothing.
void admit(CandidateList& out, const Candidate& c) {
    for (size_t k = 1; k < out.size(); ++k)
        if (out[k].x == c.x && out[k].y == c.y) {
            out[k].score = std::max(out[k].score, c.score);
            return;
        }
    Candidate entry;
    entry.x = c.x;
    entry.y = c.y;
    entry.score = c.score;
    out.push_back(entry);
}

}  // namespace

int32_t selectCandidates(const WorkingList& sorted, CandidateList& out) {
    out.assign(1, Candidate{});
    const int32_t n = workingCount(sorted);
    if (n == 0) return 0;
    const int32_t first = sorted[1].score;
    int32_t anchorScore = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t s = sorted[k].score;
        const int32_t count = static_cast<int32_t>(out.size()) - 1;
        if (s >= LevelFour) {
        } else if (s >= LevelOpenThree) {
            if (first >= LevelFour) break;
        } else if (s >= LevelThree) {
            if (first >= LevelOpenThree && count >= selectionWidth + 2) break;
            if (count >= selectionWidth && s < anchorScore) break;
            if (anchorScore == 0) anchorScore = s;
        } else if (s >= LevelOpenTwo) {
            if (first >= LevelOpenThree) break;
            if (count >= selectionWidth && s < anchorScore) break;
            if (anchorScore == 0) anchorScore = s;
        } else {
            if (count >= selectionWidth) break;
        }
        admit(out, sorted[k]);
    }
    out[0].score = static_cast<int32_t>(out.size()) - 1;
    return out[0].score;
}

int32_t positionValue(const BestScores& best, int32_t side) {
    const int32_t own = best.own, opp = best.opponent;
    if (own > opp) return 4 * own - opp;
    if (own < opp) return own - 4 * opp;
    return side == CellOwn ? -own : own;
}
