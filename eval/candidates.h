// Candidate moves from the ScoreBoard matches, raised where two threats of one
// side cross, sorted best first.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "eval/scoreboard.h"
#include "protocol/game_state.h"

// Candidates numbered 1..n; element 0 is an unused zero record.
using WorkingList = std::vector<Candidate>;

inline int32_t workingCount(const WorkingList& list) { return static_cast<int32_t>(list.size()) - 1; }

// One candidate per candidate offset of every match, buckets from 200 down.
WorkingList generateCandidates(GameState& game, const ScoreBoard& scoreBoard);
// The raised score for A crossing B, or A's score when the pair raises nothing.
inline int32_t combinationBonus(int32_t aScore, int32_t bScore) {
    if (aScore == LevelOpenThree) {
        if (bScore == LevelOpenThree) return LevelOpenThree + 8;
        if (bScore == LevelThree) return LevelOpenThree + 6;
        if (bScore == LevelOpenTwo) return LevelOpenThree + 4;
        if (bScore == LevelTwo) return LevelOpenThree + 2;
    } else if (aScore == LevelThree) {
        if (bScore == LevelThree) return LevelThree + 8;
        if (bScore == LevelOpenTwo) return LevelThree + 6;
        if (bScore == LevelTwo) return LevelThree + 4;
    } else if (aScore == LevelOpenTwo) {
        if (bScore == LevelOpenTwo) return LevelOpenTwo + 12;
        if (bScore == LevelTwo) return LevelOpenTwo + 6;
    } else if (aScore == LevelTwo) {
        if (bScore == LevelTwo) return LevelTwo + 6;
    }
    return aScore;
}
// Raises in list order; a raise is visible to every later comparison.
void applyCombinationBonuses(WorkingList& list);
// Orders positions lo..hi by score, highest first. Equal scores end up in the
// order this particular partition leaves them, which callers rely on.
int32_t partitionCandidates(WorkingList& list, int32_t lo, int32_t hi);

// The partition itself, for any list of records with a score indexed from 1.
template <typename List>
int32_t partitionByScore(List& list, int32_t lo, int32_t hi) {
    using std::swap;
    const int32_t mid = lo + (hi - lo) / 2;
    const int32_t S = list[lo].score, M = list[mid].score, E = list[hi].score;
    const int32_t pivot = S < E ? mid : M >= S ? lo : M <= E ? hi : mid;
    swap(list[lo], list[pivot]);
    const int32_t P = list[lo].score;
    int32_t i = lo - 1, j = hi + 1;
    for (;;) {
        do --j; while (list[j].score < P);
        do ++i; while (list[i].score > P);
        if (i >= j) return j;
        swap(list[i], list[j]);
    }
}
void sortCandidates(WorkingList& list, int32_t lo, int32_t hi);

// Generation, bonuses and sort.
WorkingList buildCandidates(GameState& game, const ScoreBoard& scoreBoard);
