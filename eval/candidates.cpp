/*
 * Turns scoreboard matches into a scored move list. Generation walks the buckets downwards, so
 * scores already fall along the list, and the bonus loops rely on that to stop at the first score
 * under 20. Sorting comes last because raises can break that order.
 */
#include "eval/candidates.h"

#include "templates/templates.h"

WorkingList generateCandidates(GameState& game, const ScoreBoard& scoreBoard) {
    WorkingList list(1);
    for (int32_t s = ScoreBuckets - 1; s >= 1; --s)
        for (const ScoreBoardEntry& e : scoreBoard.buckets[s]) {
            const Template& t = templates[e.templateNumber];
            for (int32_t k = 1; k <= t.emptyCount; ++k) {
                // Tested inside the offset loop, so a bad entry is reported once per offset and
                // adds no candidate.
                if (e.direction < 1 || e.direction > 4) {
                    sendMessage(game, "WTF??");
                    continue;
                }
                // Steps from the window origin: from (7, 3) in direction 4, p = 2 gives (5, 5).
                int32_t p = t.emptyPos[k];
                Candidate c;
                c.x = e.x + p * directionDx[e.direction];
                c.y = e.y + p * directionDy[e.direction];
                c.score = s;
                c.direction = e.direction;
                c.owner = t.owner;
                list.push_back(c);
            }
        }
    return list;
}

void applyCombinationBonuses(WorkingList& list) {
    const int32_t n = workingCount(list);
    for (int32_t a = 1; a <= n && list[a].score >= 20; ++a)
        for (int32_t b = 1; b <= n && list[b].score >= 20; ++b) {
            Candidate& A = list[a];
            const Candidate& B = list[b];
            // Requiring different directions also keeps a candidate from pairing with itself.
            if (A.x == B.x && A.y == B.y && A.owner == B.owner && A.direction != B.direction)
                A.score = combinationBonus(A.score, B.score);
        }
}

int32_t partitionCandidates(WorkingList& list, int32_t lo, int32_t hi) { return partitionByScore(list, lo, hi); }

void sortCandidates(WorkingList& list, int32_t lo, int32_t hi) {
    // Recursion sorts lo..p and the loop carries on with p + 1..hi; an empty list arrives as 1..0
    // and ends at once.
    while (hi - lo > 0) {
        int32_t p = partitionCandidates(list, lo, hi);
        sortCandidates(list, lo, p);
        lo = p + 1;
    }
}

WorkingList buildCandidates(GameState& game, const ScoreBoard& scoreBoard) {
    WorkingList list = generateCandidates(game, scoreBoard);
    applyCombinationBonuses(list);
    sortCandidates(list, 1, workingCount(list));
    return list;
}
