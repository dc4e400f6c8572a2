/*
 * Checks the table of six-cell line patterns that the evaluation looks up, reading its global
 * arrays directly. Each pattern is a string of S, E, B and W, which the helpers turn into a base-4
 * key, so a test can go from a template to its slot in windowIndex and back. Entries 1 to 82
 * belong to CellOwn, 83 to 164 are the same patterns with the sides exchanged, and the rescored
 * records follow. The base half is checked for shape, and the mirrors and records are then
 * compared with the entries they derive from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "eval_fixture.h"

namespace {

std::string patternOf(int32_t n) { return std::string(templates[n].pattern.data()); }

// Slot 0 of emptyPos is not an offset, so the copy starts at slot 1 and takes emptyCount entries.
std::vector<int32_t> offsetsOf(int32_t n) {
    const Template& t = templates[n];
    return std::vector<int32_t>(t.emptyPos.begin() + 1, t.emptyPos.begin() + 1 + t.emptyCount);
}

std::vector<int32_t> emptyLetters(const std::string& pattern) {
    std::vector<int32_t> at;
    for (int32_t k = 0; k < 6; ++k)
        if (pattern[k] == 'S') at.push_back(k);
    return at;
}

std::string swapSides(std::string p) {
    for (char& c : p) c = c == 'B' ? 'W' : c == 'W' ? 'B' : c;
    return p;
}

// The first letter is the most significant digit, with S=0, E=1, B=2, W=3: "SBBBBS" gives 2*256 +
// 2*64 + 2*16 + 2*4 = 680. The order of the letters in the search string must match the cell
// values windowKey takes.
int32_t keyOf(const std::string& pattern) {
    int32_t key = 0;
    for (char c : pattern) key = key * 4 + std::string("SEBW").find(c);
    return key;
}

// gtest constructs a new fixture for each test, so the tables are filled before any test body
// reads them, whatever the order of the tests.
struct TemplatesTest : ::testing::Test {
    EvalGame g;  // builds the table
};

}  // namespace

TEST_F(TemplatesTest, CountAndSampleWindowEntries) {
    EXPECT_EQ(templateCount, 164);
    EXPECT_EQ(windowKey(0, 2, 2, 2, 2, 0), 680);
    struct Row {
        int32_t c[6];
        int32_t entry;
    };
    // A window without a template maps to 0. SBSSBB is one, though its reverse BBSSBS is entry 28,
    // so a reversed pattern needs a row of its own. Entries 83 and 84 are 1 and 2 with the sides
    // exchanged.
    const Row rows[] = {
        {{0, 2, 2, 2, 2, 0}, 1},  {{3, 2, 2, 2, 2, 0}, 2},  {{1, 2, 2, 2, 2, 0}, 43},
        {{2, 2, 0, 0, 2, 0}, 28}, {{0, 3, 3, 3, 3, 0}, 83}, {{2, 3, 3, 3, 3, 0}, 84},
        {{0, 2, 0, 0, 2, 2}, 0},  {{2, 2, 2, 2, 2, 0}, 0},  {{0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(windowIndex[windowKey(r.c[0], r.c[1], r.c[2], r.c[3], r.c[4], r.c[5])], r.entry)
            << r.c[0] << r.c[1] << r.c[2] << r.c[3] << r.c[4] << r.c[5];
}

// Every template is found at its own pattern and nowhere else, so the patterns
// are pairwise different; no border cell inside a window, nor at both ends.
TEST_F(TemplatesTest, WindowIndexHoldsEachTemplateOnce) {
    for (int32_t n = 1; n <= 164; ++n) EXPECT_EQ(windowIndex[keyOf(patternOf(n))], n) << patternOf(n);
    // With 164 distinct hits above, exactly 164 nonzero slots leave no room for a second window
    // naming a template.
    EXPECT_EQ(std::count_if(windowIndex.begin(), windowIndex.end(), [](int32_t t) { return t != 0; }), 164);
    for (int32_t key = 0; key < WindowIndexSize; ++key) {
        int32_t c[6];
        // Undoes the key from its last digit: 680 yields 0, 2, 2, 2, 2, 0 from c[5] down to c[0].
        for (int32_t k = 5, v = key; k >= 0; --k, v /= 4) c[k] = v % 4;
        bool inner = std::find(c + 1, c + 5, CellEdge) != c + 5;
        if (inner || (c[0] == CellEdge && c[5] == CellEdge)) {
            EXPECT_EQ(windowIndex[key], 0) << key;
        }
    }
}

// A mistyped row in the table breaks the score classes, the reversal pairs or
// the side structure of the patterns.
TEST_F(TemplatesTest, BaseTableShape) {
    std::map<int32_t, int32_t> perScore;
    int32_t reversedPairs = 0;
    for (int32_t n = 1; n <= 82; ++n) {
        const std::string p = patternOf(n);
        const Template& t = templates[n];
        EXPECT_EQ(t.owner, CellOwn);
        EXPECT_EQ(t.length, 6);
        const auto stones = std::count(p.begin(), p.end(), 'B');
        // Indexed by the number of B stones: three stones, for example, may score only 60 or 70.
        const int32_t expected[5][2] = {{0, 0}, {20, 30}, {40, 50}, {60, 70}, {180, 190}};
        EXPECT_TRUE(t.score == expected[stones][0] || t.score == expected[stones][1]) << p;
        EXPECT_LE(std::count(p.begin(), p.end(), 'W'), 1) << p;
        EXPECT_NE(p.find('S'), std::string::npos) << p;
        EXPECT_EQ(p.substr(1, 4).find('E'), std::string::npos) << p;
        EXPECT_FALSE(p.front() == 'E' && p.back() == 'E') << p;
        ++perScore[t.score];
        const std::string r(p.rbegin(), p.rend());
        int32_t partner = windowIndex[keyOf(r)];
        if (partner != 0 && r != p) {
            EXPECT_LE(partner, 82) << p;
            EXPECT_EQ(templates[partner].score, t.score) << p;
            // Each pair is counted from both of its members, so the 76 expected below means 38
            // pairs. The other six patterns are palindromes or have no reverse in the table.
            ++reversedPairs;
        }
    }
    const std::map<int32_t, int32_t> counts = {{190, 7}, {180, 16}, {70, 10}, {60, 18},
                                               {50, 16}, {40, 10}, {30, 3},  {20, 2}};
    EXPECT_EQ(perScore, counts);
    EXPECT_EQ(reversedPairs, 76);
}

TEST_F(TemplatesTest, MirrorsExchangeSidesWithoutReversing) {
    for (int32_t n = 1; n <= 82; ++n) {
        const Template& m = templates[n + 82];
        EXPECT_EQ(patternOf(n + 82), swapSides(patternOf(n)));
        EXPECT_EQ(m.score, templates[n].score);
        EXPECT_EQ(m.owner, CellOpponent);
        EXPECT_EQ(offsetsOf(n + 82), offsetsOf(n));
    }
    struct Example {
        int32_t n;
        const char* pattern;
        int32_t score;
        std::vector<int32_t> offsets;
    };
    // Literal rows, since the loop above only compares the table with itself. Entry 85 keeps its
    // empty cell at offset 0; a reversal would have moved it to 5.
    const Example examples[] = {
        {83, "SWWWWS", 190, {0, 5}},
        {85, "SWWWWB", 180, {0}},
        {148, "SSSSWB", 20, {2, 3}},
        {164, "ESWWWW", 190, {1}},
    };
    for (const Example& e : examples) {
        EXPECT_EQ(patternOf(e.n), e.pattern);
        EXPECT_EQ(templates[e.n].score, e.score) << e.n;
        EXPECT_EQ(offsetsOf(e.n), e.offsets) << e.n;
    }
}

// Long empty runs at an end lose their outermost cells; every other template
// offers all its empty cells, "WBSSSS" (67) included.
TEST_F(TemplatesTest, TrimmedCandidateOffsets) {
    // Entry 66, "SSSSBW", keeps only offsets 2 and 3, while its reverse, 67, keeps all four, so
    // trimming does not follow reversal.
    const std::map<int32_t, std::vector<int32_t>> trimmed = {
        {31, {0, 3, 4}}, {32, {1, 2, 5}}, {37, {3, 4}},       {38, {1, 2}}, {61, {3, 4}},
        {62, {1, 2}},    {65, {0, 1, 3, 4}}, {66, {2, 3}}, {71, {1, 3, 4}}, {72, {1, 2, 4}},
    };
    for (int32_t n = 1; n <= 82; ++n) {
        auto it = trimmed.find(n);
        const std::vector<int32_t> want = it != trimmed.end() ? it->second : emptyLetters(patternOf(n));
        EXPECT_EQ(offsetsOf(n), want) << n;
    }
    EXPECT_EQ(offsetsOf(67), (std::vector<int32_t>{2, 3, 4, 5}));
}

// The records after the templates: every template of 70 again at 60 and of
// 180 again at 190, found by rescored, named by no window, packed as the
// templates are.
TEST_F(TemplatesTest, RescoredRecordsAfterTheTemplates) {
    int32_t found = 0;
    for (int32_t n = 1; n <= 164; ++n) {
        // Zero in other marks a template with no second score; 60 and 190 are themselves never
        // rescored.
        const int32_t score = templates[n].score, other = score == 70 ? 60 : score == 180 ? 190 : 0;
        EXPECT_EQ(rescored(n, score), n);
        for (const int32_t s : {60, 190}) {
            if (s != score && s != other) {
                EXPECT_EQ(rescored(n, s), 0) << n;
            }
        }
        if (!other) continue;
        const int32_t r = rescored(n, other);
        // Must be an ASSERT: r indexes the arrays below, and a 0 would compare the wrong record.
        ASSERT_GT(r, 164) << n;
        ++found;
        EXPECT_EQ(patternOf(r), patternOf(n));
        EXPECT_EQ(templates[r].score, other);
        EXPECT_EQ(templates[r].owner, templates[n].owner);
        EXPECT_EQ(offsetsOf(r), offsetsOf(n));
        EXPECT_EQ(packedTemplates[r].score, other);
        EXPECT_EQ(packedTemplates[r].rank, other == 60 ? 3 : 0);
        EXPECT_EQ(candidateBits[r], candidateBits[n]);
        EXPECT_EQ(rescored(r, templates[n].score), 0) << "a record is not rescored again";
    }
    // By the base counts, 10 templates at 70 and 16 at 180, doubled by the mirrors, make 52.
    EXPECT_EQ(found, RescoredRecords);
    EXPECT_EQ(std::count_if(windowIndex.begin(), windowIndex.end(), [](int32_t t) { return t > 164; }), 0);
}
