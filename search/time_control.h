// How far and how wide the search looks: the turn-time guard, the depth
// penalty and the per-candidate depth limits.
#pragma once

#include "protocol/game_state.h"

constexpr int32_t TimeUpValue = -1200;
constexpr int32_t ShortTurnBelowMs = 6000;  // turn times below this use the short-turn limits

// Four fifths of the turn time, rounded to the nearest millisecond.
int32_t turnTimeLimit(int32_t msTurnTime);

// True (after saying so) once more than the limit has passed since the turn began.
bool turnTimeUp(GameState& game);

// Shorter searches for wide nodes: 0, -2 or -4.
int32_t countPenalty(int32_t count);

// Shorter searches when the projected match time nears the match limit: 0 down to -8.
int32_t matchTimePenalty(int32_t msSinceMoveStart, int32_t matchTimeUsed, int32_t matchTime);

// Count part plus match-time part, reading the clock once.
int32_t depthPenalty(GameState& game, int32_t count);

// Writes depthLimit into candidates 1..count by score class; with long turns
// cuts the list before the first candidate whose limit falls below ply.
// Returns the count kept (list header updated to match).
int32_t assignDepthLimits(const GameState& game, CandidateList& list, int32_t count, int32_t ply,
                          int32_t penalty);
