/*
 * Checks which pattern windows fillScoreBoard files for hand-built boards. Each test sets stones,
 * runs the fill on a fresh EvalGame and compares the buckets, which are indexed by score and hold
 * a start cell, a direction and a template number per match. The cases go from an empty board
 * through a lone stone and fours at the border to a crowded board, where bucket size and order are
 * checked rather than exact entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "eval/scoreboard.h"
#include "eval_fixture.h"

namespace {

// Sums over all buckets, so a match filed under an unexpected score still shows up in the count.
int32_t totalEntries(const ScoreBoard& sb) {
    int32_t n = 0;
    for (const auto& bucket : sb.buckets) n += static_cast<int32_t>(bucket.size());
    return n;
}

}  // namespace

TEST(ScoreBoard, EmptyBoardMatchesNothingButCounts) {
    EvalGame g;
    EXPECT_EQ(totalEntries(fillScoreBoard(*g.game, boardWith({}))), 0);
    fillScoreBoard(*g.game, boardWith({}));
    EXPECT_EQ(g.game->scoreBoardCount, 2);
}

// "SSBSSS" (65) in each direction, filed in scan order: x0, then y0, then direction.
TEST(ScoreBoard, LoneStoneInScanOrder) {
    EvalGame g;
    const ScoreBoard sb = fillScoreBoard(*g.game, boardWith({{10, 10, CellOwn}}));
    // Offset 2 of each window must land on (10,10). Direction 4 steps x down and y up, so it
    // starts at (12,8), while direction 3 starts at (8,8).
    const std::vector<ScoreBoardEntry> want = {{8, 8, 3, 65}, {8, 10, 1, 65}, {10, 8, 2, 65}, {12, 8, 4, 65}};
    EXPECT_EQ(sb.buckets[30], want);
    EXPECT_EQ(totalEntries(sb), 4);
}

// A four closed by the border: the direction-4 window that would end on row 21
// is never scanned, while the other directions see the border at either end.
TEST(ScoreBoard, DirectionFourSkipsWindowsEndingOnTheLastRow) {
    struct Case {
        const char* name;
        std::vector<Stone> stones;
        int32_t bucket;
        std::vector<ScoreBoardEntry> want;
    };
    // In the first case the window around the four would start at (14,16) and end at (9,21), on
    // the border. One row higher it ends at (9,20) and matches.
    const Case cases[] = {
        {"dir 4 ending on row 20", {{13, 17, CellOwn}, {12, 18, CellOwn}, {11, 19, CellOwn}, {10, 20, CellOwn}}, 180, {}},
        {"dir 4 one row higher", {{13, 16, CellOwn}, {12, 17, CellOwn}, {11, 18, CellOwn}, {10, 19, CellOwn}}, 190,
         {{14, 15, 4, 1}}},
        {"dir 4 starting on row 1", {{13, 1, CellOwn}, {12, 2, CellOwn}, {11, 3, CellOwn}, {10, 4, CellOwn}}, 180,
         {{14, 0, 4, 43}}},
        {"dir 3 ending on row 20", {{10, 17, CellOwn}, {11, 18, CellOwn}, {12, 19, CellOwn}, {13, 20, CellOwn}}, 180,
         {{9, 16, 3, 44}}},
        {"dir 2 ending on row 20", {{4, 17, CellOpponent}, {4, 18, CellOpponent}, {4, 19, CellOpponent}, {4, 20, CellOpponent}},
         180, {{4, 16, 2, 44 + 82}}},
    };
    for (const Case& c : cases) {
        EvalGame g;
        Board board = boardWith({});
        for (const Stone& s : c.stones) board.set(s.x, s.y, s.code);
        EXPECT_EQ(fillScoreBoard(*g.game, board).buckets[c.bucket], c.want) << c.name;
    }
}

// A crowded board has far more than 199 matches of one score; none is dropped.
TEST(ScoreBoard, BucketsGrowPastTheirNominalSize) {
    EvalGame g;
    Board board = boardWith({});
    for (int32_t x = 1; x <= 20; x += 2)
        for (int32_t y = 1; y <= 20; ++y) board.set(x, y, (y / 3) % 2 ? CellOwn : CellOpponent);
    const ScoreBoard sb = fillScoreBoard(*g.game, board);
    size_t largest = 0;
    for (const auto& bucket : sb.buckets) largest = std::max(largest, bucket.size());
    EXPECT_GT(largest, 199u);
    // Strictly ascending order also rules out the same window being filed twice.
    for (int32_t s = 0; s < ScoreBuckets; ++s)
        for (size_t k = 1; k < sb.buckets[s].size(); ++k) {
            const ScoreBoardEntry& a = sb.buckets[s][k - 1];
            const ScoreBoardEntry& b = sb.buckets[s][k];
            EXPECT_LT(std::tie(a.x, a.y, a.direction), std::tie(b.x, b.y, b.direction));
        }
}
