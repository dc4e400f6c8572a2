/*
 * Decides how deep candidates are searched and when a turn must stop. depthPenalty turns the
 * candidate count and the projected match time into a number of zero or less, which
 * assignDepthLimits adds to most of the base limits it picks by score class. turnTimeUp is a
 * separate guard that reads the clock against the start of the turn.
 */
#include "search/time_control.h"

#include <cmath>

#include "platform/platform.h"

int32_t turnTimeLimit(int32_t msTurnTime) {
    return static_cast<int32_t>(std::lround(msTurnTime - msTurnTime * 0.2));
}

bool turnTimeUp(GameState& game) {
    int32_t elapsed = tickDiff(game.platform->tick(), game.turnStartTick);
    // Exactly at the limit there is still time: a 5000 ms turn has a limit of 4000 and is up from
    // 4001.
    if (elapsed <= turnTimeLimit(game.msTurnTime)) return false;
    sendMessage(game, "TimeUp, recursing back");
    return true;
}

int32_t countPenalty(int32_t count) {
    if (count > 20) return -4;
    if (count > 7) return -2;
    return 0;
}

int32_t matchTimePenalty(int32_t msSinceMoveStart, int32_t matchTimeUsed, int32_t matchTime) {
    // The match time used if this move takes half as long again as it has so far.
    double projected = msSinceMoveStart * 1.5 + matchTimeUsed;
    // Tested from the highest share down, so the strongest penalty wins. With a match time of
    // 100000, 86000 used and 4000 on this move, the projection is 92000, giving -6.
    if (projected > 0.97 * matchTime) return -8;
    if (projected > 0.91 * matchTime) return -6;
    if (projected > 0.88 * matchTime) return -4;
    if (projected > 0.8 * matchTime) return -2;
    return 0;
}

int32_t depthPenalty(GameState& game, int32_t count) {
    int32_t sinceMoveStart = tickDiff(game.platform->tick(), game.moveStartTick);
    return countPenalty(count) + matchTimePenalty(sinceMoveStart, game.matchTimeUsed, game.matchTime);
}

namespace {

int32_t shortTurnLimit(int32_t score, int32_t penalty) {
    if (score >= LevelFour) return penalty + 13;
    if (score >= LevelOpenTwo) return penalty + 7;
    return 5;
}

// Flags record which stronger classes came earlier in the list.
struct SeenClasses {
    bool four = false, openThree = false, three = false, openTwo = false;
};

// Depends on list order, because seen holds only the candidates before this one. With penalty -2,
// a three gets 7, but 5 once a four or open three has come earlier.
int32_t longTurnLimit(int32_t score, int32_t penalty, SeenClasses& seen) {
    if (score >= LevelFour) {
        seen.four = true;
        // Fours ignore the penalty here, unlike in shortTurnLimit.
        return 19;
    }
    if (score >= LevelOpenThree) {
        seen.openThree = true;
        return penalty + 13;
    }
    if (score >= LevelThree) {
        seen.three = true;
        return seen.openThree || seen.four ? penalty + 7 : penalty + 9;
    }
    if (score >= LevelOpenTwo) {
        seen.openTwo = true;
        return seen.three || seen.openThree || seen.four ? 5 : penalty + 7;
    }
    return seen.four || seen.openThree || seen.three || seen.openTwo ? 5 : penalty + 7;
}

}  // namespace

int32_t assignDepthLimits(const GameState& game, CandidateList& list, int32_t count, int32_t ply,
                          int32_t penalty) {
    if (game.msTurnTime < ShortTurnBelowMs) {
        for (int32_t i = 1; i <= count; ++i) list[i].depthLimit = shortTurnLimit(list[i].score, penalty);
        return count;
    }
    SeenClasses seen;
    for (int32_t i = 1; i <= count; ++i) {
        list[i].depthLimit = longTurnLimit(list[i].score, penalty, seen);
        if (list[i].depthLimit < ply) {
            // Slot 0 is the header, so resizing to i keeps candidates 1 to i - 1. If the third
            // gets limit 5 at ply 6, two remain, and later entries go without being looked at.
            list.resize(i);
            list[0].score = i - 1;
            return i - 1;
        }
    }
    return count;
}
