/*
 * Checks the turn guard, both parts of the depth penalty and the depth limits against tables of
 * worked cases. Tests that need a clock or settings build a new TestGame for each case and set its
 * ticks and platform->now by hand, so nothing waits for real time. The tables sit on both sides of
 * the thresholds, because the comparisons are strict and a single tick can change the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "fake_platform.h"
#include "search/time_control.h"

namespace {

struct GuardCase {
    int32_t msTurnTime, turnStartTick, now;
    bool up;
};

// The limit is four fifths of the turn: 500 gives 400, so 400 ms is still in time and 401 is up.
// For 7 it is 5.6, rounded to 6. From INT32_MAX to INT32_MIN + 399 is 400 ticks, which a plain
// comparison of the two ticks would get wrong.
TEST(TurnTimeGuard, UpOnlyStrictlyPastFourFifths) {
    const std::vector<GuardCase> cases = {
        {500, 0, 400, false}, {500, 0, 401, true},   {500, 1000, 1400, false},
        {0, 0, 0, false},     {0, 0, 1, true},       {7, 0, 6, false},
        {7, 0, 7, true},      {500, INT32_MAX, INT32_MIN + 399, false},
        {500, INT32_MAX, INT32_MIN + 400, true},  // elapsed taken across the 32-bit wrap
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game->msTurnTime = c.msTurnTime;
        t.game->turnStartTick = c.turnStartTick;
        t.platform->now = c.now;
        EXPECT_EQ(turnTimeUp(*t.game), c.up) << c.msTurnTime << " at " << c.now;
        // The message is part of the result: one line when time is up, no output otherwise.
        std::vector<std::string> expected;
        if (c.up) expected.push_back("MESSAGE TimeUp, recursing back");
        EXPECT_EQ(t.platform->output, expected);
    }
}

TEST(TurnTimeGuard, LimitRoundsToNearest) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {500, 400}, {7, 6}, {0, 0}, {1, 1}, {3, 2}, {12, 10}, {13, 10}, {6000, 4800}};
    for (auto [turn, limit] : cases) EXPECT_EQ(turnTimeLimit(turn), limit) << turn;
}

TEST(DepthPenalty, CountPart) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {0, 0}, {1, 0}, {7, 0}, {8, -2}, {20, -2}, {21, -4}, {100, -4}};
    for (auto [count, part] : cases) EXPECT_EQ(countPenalty(count), part) << count;
}

struct MatchCase {
    int32_t sinceMoveStart, used, matchTime, part;
};

// The time weighed is used + 1.5 * sinceMoveStart, and the steps lie just past 80, 88, 91 and 97
// percent of matchTime. 1 and 7999 give 8000.5, so the half must not be cut off. With a matchTime
// of 0, no time spent is no penalty, but 1 ms passes all four steps.
TEST(DepthPenalty, MatchTimePartAtStrictBoundaries) {
    const std::vector<MatchCase> cases = {
        {0, 8000, 10000, 0},     {0, 8001, 10000, -2},  {0, 8800, 10000, -2},
        {0, 8801, 10000, -4},    {0, 9100, 10000, -4},  {0, 9101, 10000, -6},
        {0, 9700, 10000, -6},    {0, 9701, 10000, -8},  {0, 20000, 10000, -8},
        {2000, 5000, 10000, 0},  {2001, 5000, 10000, -2},  // half as long again: 2001 * 1.5
        {1, 7999, 10000, -2},    {0, 0, 0, 0},          {1, 0, 0, -8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchTimePenalty(c.sinceMoveStart, c.used, c.matchTime), c.part)
            << c.sinceMoveStart << " + " << c.used << " of " << c.matchTime;
}

// 5000 used plus 1.5 * 2001 is 8001.5 of 10000, a part of -2; a count of 21 adds -4 and makes -6.
TEST(DepthPenalty, SumsBothPartsFromTheMoveClock) {
    struct Case {
        int32_t moveStartTick, now, count, penalty;
    };
    const std::vector<Case> cases = {
        {1000, 3000, 8, -2},  {1000, 3001, 8, -4},  {1000, 3001, 21, -6},
        {1000, 1000, 7, 0},   {INT32_MAX - 999, INT32_MIN + 1000, 0, 0},  // 2000 ms across the wrap
        {1000, 10000, 21, -12},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game->matchTime = 10000;
        t.game->matchTimeUsed = 5000;
        t.game->moveStartTick = c.moveStartTick;
        t.platform->now = c.now;
        EXPECT_EQ(depthPenalty(*t.game, c.count), c.penalty) << c.now << " count " << c.count;
    }
}

struct LimitCase {
    const char* name;
    int32_t msTurnTime, ply, penalty;
    std::vector<int32_t> scores;
    std::vector<int32_t> limits;  // of the candidates kept
};

// From 6000 ms up, a limit depends on the score and on the moves before it: 65 gets 9 in front but
// 7 behind 80 and 72. A candidate stays while its limit is at least ply, so 3 is kept at ply 3 and
// cut at ply 4. Below 6000 nothing is cut, even at a limit of -5.
TEST(DepthLimits, ByScoreClassInBothRegimes) {
    const std::vector<LimitCase> cases = {
        {"long: all classes", 6000, 1, 0, {80, 72, 65, 55, 40}, {19, 13, 7, 5, 5}},
        {"long: cut at ply 6", 6000, 6, 0, {80, 72, 65, 55, 40}, {19, 13, 7}},
        {"long: three leads", 6000, 1, 0, {65, 55, 40}, {9, 5, 5}},
        {"long: only weak moves", 6000, 1, 0, {45, 30}, {7, 7}},
        {"long: penalty -4", 6000, 1, -4, {72, 40}, {9, 5}},
        {"long: penalty -4 weak", 6000, 3, -4, {45, 30}, {3, 3}},
        {"long: cut before the first", 6000, 4, -4, {45, 30}, {}},
        {"long: single weak move", 6000, 1, 0, {49}, {7}},
        {"long: four ignores penalty", 6000, 1, -12, {190, 80}, {19, 19}},
        {"long: open two after three", 6000, 1, 0, {60, 50}, {9, 5}},
        {"long: weak after open two", 6000, 1, 0, {55, 45}, {7, 5}},
        {"long: 5999 is short", 5999, 1, 0, {65, 40}, {7, 5}},
        {"long: 6000 is long", 6000, 1, 0, {65, 40}, {9, 5}},
        {"short: by score alone", 500, 1, 0, {80, 79, 70, 50, 49}, {13, 7, 7, 7, 5}},
        {"short: penalty on all but weak", 0, 1, -4, {80, 79, 50, 49}, {9, 3, 3, 5}},
        {"short: never cut", 5999, 10, -12, {80, 60, 10}, {1, -5, 5}},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.game->msTurnTime = c.msTurnTime;
        CandidateList list(1);
        for (int32_t s : c.scores) list.push_back({1, static_cast<int32_t>(list.size()), s, 0, 0, 0});
        // Entry 0 is a header whose score holds the count, so candidates start at index 1 and the
        // list is one longer than the count.
        list[0].score = static_cast<int32_t>(c.scores.size());
        int32_t kept = assignDepthLimits(*t.game, list, candidateCount(list), c.ply, c.penalty);
        ASSERT_EQ(kept, static_cast<int32_t>(c.limits.size())) << c.name;
        EXPECT_EQ(candidateCount(list), kept) << c.name;
        ASSERT_EQ(list.size(), c.limits.size() + 1) << c.name;
        for (int32_t i = 1; i <= kept; ++i) EXPECT_EQ(list[i].depthLimit, c.limits[i - 1]) << c.name << " #" << i;
    }
}

}  // namespace
