// The scan of every six-cell window of a board into buckets by template score.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/game_state.h"

struct ScoreBoardEntry {
    int32_t x = 0;  // window origin
    int32_t y = 0;
    int32_t direction = 0;  // 1 (+x), 2 (+y), 3 (+x+y), 4 (-x+y)
    int32_t templateNumber = 0;

    bool operator==(const ScoreBoardEntry&) const = default;
};

constexpr int32_t ScoreBuckets = 201;  // scores 0..200

// Bucket s holds the matches of templates scoring s, in scan order. Buckets
// grow as needed so that no match of a crowded board is lost.
struct ScoreBoard {
    std::array<std::vector<ScoreBoardEntry>, ScoreBuckets> buckets;
};

// Step of each direction; direction 0 is unused.
constexpr int32_t directionDx[5] = {0, 1, 0, 1, -1};
constexpr int32_t directionDy[5] = {0, 0, 1, 1, 1};

// Matches every window against the window index, each filed under a rule by
// the record the rule gives it (ruleTemplate); counts one evaluation.
ScoreBoard fillScoreBoard(GameState& game, const Board& board);
