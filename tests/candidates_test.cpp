/*
 * Checks the three steps that turn a score board into a sorted candidate list: generation from the
 * score buckets, the bonus for cells where lines cross, and the sort. Generation is compared entry
 * by entry, the bonuses through a table of scores before and after, and the sort both for its
 * exact order among ties and for general correctness on random lists. The lists keep a placeholder
 * at index 0, so records are counted and sorted from 1.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "eval/candidates.h"
#include "eval_fixture.h"

namespace {

// Index 0 gets an empty record, since the count, the bonus walk and the sort work on records from
// 1 up.
WorkingList workingList(const std::vector<Candidate>& entries) {
    WorkingList list(1);
    list.insert(list.end(), entries.begin(), entries.end());
    return list;
}

std::vector<int32_t> scoresOf(const WorkingList& list) {
    std::vector<int32_t> s;
    for (int32_t k = 1; k <= workingCount(list); ++k) s.push_back(list[k].score);
    return s;
}

}  // namespace

TEST(Candidates, EmptyScoreBoardGivesEmptyList) {
    EvalGame g;
    EXPECT_EQ(workingCount(buildCandidates(*g.game, ScoreBoard{})), 0);
}

// Buckets from high to low, entries in bucket order, offsets in emptyPos order;
// direction 4 walks towards smaller x.
TEST(Candidates, GenerationOrderAndCells) {
    EvalGame g;
    ScoreBoard sb;
    sb.buckets[50].push_back({4, 7, 4, 30});   // "SSBBSS": offsets 0 1 4 5
    sb.buckets[190].push_back({2, 3, 3, 83});  // "SWWWWS": offsets 0 5
    sb.buckets[30].push_back({9, 9, 2, 65});   // "SSBSSS": offsets 0 1 3 4
    sb.buckets[30].push_back({1, 5, 1, 65});
    const WorkingList list = generateCandidates(*g.game, sb);
    // The 190 was pushed after the 50 but comes first, while the two 30s keep their push order. A
    // cell is the window's origin plus offset times step: direction 3 at offset 5 takes (2,3) to
    // (7,8), and direction 4 at offset 5 takes (4,7) to (-1,12), which is kept although x is
    // negative.
    const std::vector<Candidate> want = {
        {2, 3, 190, 3, 0, CellOpponent}, {7, 8, 190, 3, 0, CellOpponent},
        {4, 7, 50, 4, 0, CellOwn},       {3, 8, 50, 4, 0, CellOwn},       {0, 11, 50, 4, 0, CellOwn},
        {-1, 12, 50, 4, 0, CellOwn},     {9, 9, 30, 2, 0, CellOwn},       {9, 10, 30, 2, 0, CellOwn},
        {9, 12, 30, 2, 0, CellOwn},      {9, 13, 30, 2, 0, CellOwn},      {1, 5, 30, 1, 0, CellOwn},
        {2, 5, 30, 1, 0, CellOwn},       {4, 5, 30, 1, 0, CellOwn},       {5, 5, 30, 1, 0, CellOwn},
    };
    EXPECT_EQ(std::vector<Candidate>(list.begin() + 1, list.end()), want);
    EXPECT_TRUE(g.output().empty());
}

TEST(Candidates, BadDirectionReportsEachOffsetAndMakesNoCandidate) {
    EvalGame g;
    ScoreBoard sb;
    // Directions run from 1 to 4, so 5 is invalid. Both windows share a template with four
    // offsets: this one must yield four messages, the next one four candidates, which also shows
    // that the bad window does not stop generation.
    sb.buckets[50].push_back({4, 7, 5, 30});
    sb.buckets[50].push_back({4, 7, 1, 30});
    const WorkingList list = generateCandidates(*g.game, sb);
    EXPECT_EQ(workingCount(list), 4);
    EXPECT_EQ(g.output(), std::vector<std::string>(4, "MESSAGE WTF??"));
}

// Each case: candidates in list order (x, y, score, direction, owner) and the
// scores after the bonus walk.
TEST(Candidates, CombinationBonuses) {
    struct Case {
        const char* name;
        std::vector<Candidate> list;
        std::vector<int32_t> after;
    };
    auto c = [](int32_t x, int32_t y, int32_t score, int32_t dir, int32_t owner = CellOwn) {
        return Candidate{x, y, score, dir, 0, owner};
    };
    // Only the stronger record of a pair is raised, or the earlier one of two equals, and by an
    // amount that depends on both scores. In "first partner in list order decides" the first 50
    // meets the 40 before the other 50 and gets 6, not 12. The last 50 then passes over the first,
    // now 56, and also gets 6 from the 40.
    const Case cases[] = {
        {"70 then 60", {c(5, 5, 70, 1), c(5, 5, 60, 2)}, {76, 60}},
        {"60 then 70", {c(5, 5, 60, 2), c(5, 5, 70, 1)}, {60, 76}},
        {"70 and 70", {c(5, 5, 70, 1), c(5, 5, 70, 3)}, {78, 70}},
        {"70 and 50", {c(5, 5, 70, 1), c(5, 5, 50, 4)}, {74, 50}},
        {"70 and 40", {c(5, 5, 70, 1), c(5, 5, 40, 4)}, {72, 40}},
        {"60 and 60", {c(5, 5, 60, 1), c(5, 5, 60, 2)}, {68, 60}},
        {"60 and 50", {c(5, 5, 60, 1), c(5, 5, 50, 2)}, {66, 50}},
        {"60 and 40", {c(5, 5, 40, 1), c(5, 5, 60, 2)}, {40, 64}},
        {"two 50s: the second sees 62", {c(5, 5, 50, 1), c(5, 5, 50, 2)}, {62, 50}},
        {"50 and 40", {c(5, 5, 50, 1), c(5, 5, 40, 2)}, {56, 40}},
        {"40 and 40", {c(5, 5, 40, 1), c(5, 5, 40, 2)}, {46, 40}},
        {"first partner in list order decides", {c(5, 5, 50, 1), c(5, 5, 40, 2), c(5, 5, 50, 3)}, {56, 40, 56}},
        {"a raised partner no longer counts", {c(5, 5, 50, 1), c(5, 5, 50, 3), c(5, 5, 40, 2)}, {62, 56, 40}},
        {"overlapping windows of one line", {c(5, 5, 50, 1), c(5, 5, 50, 1), c(5, 5, 50, 2)}, {62, 62, 50}},
        {"different owners", {c(5, 5, 70, 1), c(5, 5, 70, 2, CellOpponent)}, {70, 70}},
        {"same direction", {c(5, 5, 70, 1), c(5, 5, 70, 1)}, {70, 70}},
        {"different cells", {c(5, 5, 70, 1), c(5, 6, 70, 2), c(6, 5, 70, 3)}, {70, 70, 70}},
        {"fours never raise", {c(5, 5, 190, 1), c(5, 5, 180, 2), c(5, 5, 70, 3), c(5, 5, 190, 4)}, {190, 180, 70, 190}},
        {"20 and 30 never raise", {c(5, 5, 30, 1), c(5, 5, 20, 2), c(5, 5, 30, 3)}, {30, 20, 30}},
        {"walks stop below 20", {c(5, 5, 50, 1), c(5, 5, 10, 3), c(5, 5, 50, 2)}, {50, 10, 50}},
    };
    for (const Case& k : cases) {
        WorkingList list = workingList(k.list);
        applyCombinationBonuses(list);
        EXPECT_EQ(scoresOf(list), k.after) << k.name;
    }
}

// Ties are left in the order the partition produces, not in creation order.
TEST(Candidates, SortTieOrder) {
    // The x of each record serves as its name, 1 to 5 becoming a to e, so that equal scores can be
    // told apart. The exact tie order matters because the selection takes records from the front,
    // and another order would choose other cells.
    WorkingList list = workingList({{1, 0, 50}, {2, 0, 50}, {3, 0, 50}, {4, 0, 40}, {5, 0, 50}});
    sortCandidates(list, 1, 5);
    std::string order;
    for (int32_t k = 1; k <= 5; ++k) order += static_cast<char>('a' + list[k].x - 1);
    EXPECT_EQ(order, "cebad");
}

TEST(Candidates, SortOrdersAnyListHighestFirst) {
    std::mt19937 random(7);
    const int32_t scores[] = {20, 30, 40, 46, 50, 56, 60, 62, 70, 76, 180, 190};
    for (int32_t round = 0; round < 200; ++round) {
        // Sizes run from 0 to 59, so empty and one-record lists can occur too.
        std::vector<Candidate> entries(random() % 60);
        for (size_t k = 0; k < entries.size(); ++k)
            entries[k] = {static_cast<int32_t>(k), 0, scores[random() % std::size(scores)]};
        WorkingList list = workingList(entries);
        sortCandidates(list, 1, workingCount(list));
        std::vector<bool> seen(entries.size());
        for (int32_t k = 1; k <= workingCount(list); ++k) {
            if (k > 1) {
                EXPECT_GE(list[k - 1].score, list[k].score);
            }
            // x holds the record's original index. A score that still matches it, and no index
            // seen twice, together show that the sort only moved whole records and neither lost
            // nor copied one.
            EXPECT_EQ(list[k].score, entries[list[k].x].score);
            EXPECT_FALSE(seen[list[k].x]);
            seen[list[k].x] = true;
        }
    }
}
