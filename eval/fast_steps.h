// What the full evaluation (eval/fast_evaluate.cpp) and the leaves
// (eval/leaf_value.cpp) share: the scratch's epochs and the best templates.
#pragma once

#include <algorithm>
#include <array>

#include "eval/fast_evaluate.h"

// Starts a new epoch: every slot's chain, and every touched mark, go stale.
inline void nextEpoch(EvalScratch& s) {
    if (++s.epoch == 0) {
        s.slotEpoch.fill(0);
        s.touchEpoch.fill(0);
        s.changedEpoch.fill(0);
        s.epoch = 1;
    }
}

inline BestScores higher(BestScores a, BestScores b) {
    return {std::max(a.own, b.own), std::max(a.opponent, b.opponent)};
}

// Matched windows by rank and side.
using RankCounts = std::array<std::array<int32_t, 2>, TemplateScoreRanks>;

inline RankCounts rankCounts(const WindowBoard& wb) {
    RankCounts windows;
    for (int32_t k = 0; k < TemplateScoreRanks; ++k) windows[k] = {wb.matches[k][0].windows, wb.matches[k][1].windows};
    return windows;
}

// Counts one evaluation; the best template score of each side.
inline BestScores readBestTemplates(GameState& game, const RankCounts& windows) {
    game.scoreBoardCount = wrapAdd(game.scoreBoardCount, 1);
    BestScores best;
    for (int32_t k = TemplateScoreRanks - 1; k >= 0; --k) {
        if (windows[k][0]) best.own = rankScores[k];
        if (windows[k][1]) best.opponent = rankScores[k];
    }
    return best;
}
