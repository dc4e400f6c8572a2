// Candidate moves from the ScoreBoard matches, raised where two threats of one
// side cross, sorted best first.
#pragma once

#include <cstdint>
#include <vector>

#include "eval/scoreboard.h"
#include "protocol/game_state.h"

// Candidates numbered 1..n; element 0 is an unused zero record.
using WorkingList = std::vector<Candidate>;

inline int32_t workingCount(const WorkingList& list) { return static_cast<int32_t>(list.size()) - 1; }

// One candidate per candidate offset of every match, buckets from 200 down.
WorkingList generateCandidates(GameState& game, const ScoreBoard& scoreBoard);
// The raised score for A crossing B, or A's score when the pair raises nothing.
int32_t combinationBonus(int32_t aScore, int32_t bScore);
// Raises in list order; a raise is visible to every later comparison.
void applyCombinationBonuses(WorkingList& list);
// Orders positions lo..hi by score, highest first. Equal scores end up in the
// order this particular partition leaves them, which callers rely on.
int32_t partitionCandidates(WorkingList& list, int32_t lo, int32_t hi);
void sortCandidates(WorkingList& list, int32_t lo, int32_t hi);

// Generation, bonuses and sort.
WorkingList buildCandidates(GameState& game, const ScoreBoard& scoreBoard);
