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
// Writes the header and the chosen moves (x, y, score only) to out; returns the count.
int32_t selectCandidates(const WorkingList& sorted, CandidateList& out);
// From CellOwn's point of view; on equal threats the side to move is favoured.
int32_t positionValue(const BestScores& best, int32_t side);
