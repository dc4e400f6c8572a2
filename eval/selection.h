// From the sorted working list: the moves worth searching and the value of
// the position.
#pragma once

#include <cstdint>

#include "eval/candidates.h"
#include "protocol/game_state.h"

constexpr int32_t selectionWidth = 5;

struct BestScores {
    int32_t own = 0;       // best CellOwn candidate, 0 when there is none
    int32_t opponent = 0;  // best CellOpponent candidate
};

BestScores bestScores(const WorkingList& sorted);

// One entry per cell: a later candidate on a cell already chosen adds nothing
// (its score is never higher, the list being sorted).
inline void admitCandidate(CandidateList& out, const Candidate& c) {
    for (size_t k = 1; k < out.size(); ++k)
        if (out[k].x == c.x && out[k].y == c.y) {
            if (c.score > out[k].score) out[k].score = c.score;
            return;
        }
    Candidate entry;
    entry.x = c.x;
    entry.y = c.y;
    entry.score = c.score;
    out.push_back(entry);
}
// Writes the header and the chosen moves (x, y, score only) to out; returns the count.
int32_t selectCandidates(const WorkingList& sorted, CandidateList& out);

// The same walk over candidates 1..n read through at(k), which lets a caller
// sort only as far as the walk reads.
template <typename At>
int32_t selectCandidatesFrom(int32_t n, At at, CandidateList& out) {
    out.assign(1, Candidate{});
    if (n == 0) return 0;
    const int32_t first = at(1).score;
    int32_t anchorScore = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const Candidate& c = at(k);
        const int32_t s = c.score;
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
        admitCandidate(out, c);
    }
    out[0].score = static_cast<int32_t>(out.size()) - 1;
    return out[0].score;
}
// From CellOwn's point of view; on equal threats the side to move is favoured.
int32_t positionValue(const BestScores& best, int32_t side);
