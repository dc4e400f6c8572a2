// The candidate sort on keys against the plain candidate sort: the same
// record at every position, ties included, on many random lists.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bench/sort_lists.h"
#include "eval/candidate_sort.h"
#include "eval/candidates.h"

namespace {

// Sorts scores both ways, records above CountedScoreMax one by one and every
// run of one lower score by count, and compares every position.
void expectSameAsPlainSort(CandidateSort& cs, const std::vector<int32_t>& scores, const std::string& what) {
    const int32_t n = static_cast<int32_t>(scores.size());
    WorkingList plain(1);
    for (int32_t k = 0; k < n; ++k) plain.push_back({k + 1, 0, scores[k], 0, 0, 0});
    sortCandidates(plain, 1, n);
    beginCandidateSort(cs, n);
    for (int32_t k = 0; k < n; ++k) {
        if (scores[k] > CountedScoreMax) {
            appendExplicit(cs, k + 1, scores[k]);
            continue;
        }
        int32_t end = k + 1;
        while (end < n && scores[end] == scores[k]) ++end;
        appendCounted(cs, scores[k], end - k);
        k = end - 1;
    }
    // Every position, in the order the selection reads them.
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t want = plain[k].score > CountedScoreMax ? plain[k].x : Counted;
        ASSERT_EQ(sortedPlace(cs, k), want) << what << " position " << k;
    }
}

// Scores as generation leaves them: blocks of falling template scores, a
// few raised by crossings, long runs of 30 and 20 at the end; or any even
// scores in any order.
std::vector<int32_t> randomScores(std::mt19937& rng, bool generationLike) {
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    std::vector<int32_t> scores;
    if (!generationLike) {
        // Any even scores, in runs of any length, so that long segments of
        // mixed pieces and counted runs below and above the pivot occur.
        const int32_t alphabet = uniform(1, 6), n = uniform(0, uniform(0, 1) ? 80 : 320);
        while (static_cast<int32_t>(scores.size()) < n) {
            const int32_t score = 2 * uniform(0, 4) + 10 * uniform(0, alphabet - 1);
            scores.insert(scores.end(), static_cast<size_t>(uniform(1, uniform(0, 3) ? 1 : 40)), score);
        }
        return scores;
    }
    constexpr int32_t templateScores[] = {190, 180, 70, 60, 50, 40, 30, 20};
    for (int32_t s : templateScores) {
        const int32_t n = uniform(0, s <= 30 ? 150 : s == 50 ? 60 : 12);
        for (int32_t k = 0; k < n; ++k) {
            const bool raised = s >= 40 && s <= 70 && uniform(0, 9) == 0;
            scores.push_back(raised ? s + 2 * uniform(1, 4) : s);
        }
    }
    return scores;
}

TEST(CandidateSort, PlacesEveryRecordAsThePlainSortDoes) {
    std::mt19937 rng(11);
    CandidateSort cs;
    for (int32_t round = 0; round < 30000; ++round)
        expectSameAsPlainSort(cs, randomScores(rng, round % 4 != 0), "round " + std::to_string(round));
}

TEST(CandidateSort, PlacesEveryRecordOfTheBenchListsAsThePlainSortDoes) {
    CandidateSort cs;
    for (const char* list : benchSortLists) expectSameAsPlainSort(cs, sortListScores(list), list);
}

// Every small list of named records, then 30s, then 20s: where the pivot
// and the one named record it displaces land decides each partition.
TEST(CandidateSort, PlacesEverySmallGeneratedListAsThePlainSortDoes) {
    CandidateSort cs;
    constexpr int32_t named[] = {50, 190, 40, 50, 70, 50, 44, 60};
    for (int32_t n = 0; n <= 8; ++n)
        for (int32_t c30 = 0; c30 <= 24; ++c30)
            for (int32_t c20 = 0; c20 <= 5; ++c20) {
                std::vector<int32_t> scores(named, named + n);
                scores.insert(scores.end(), static_cast<size_t>(c30), 30);
                scores.insert(scores.end(), static_cast<size_t>(c20), 20);
                expectSameAsPlainSort(cs, scores, std::to_string(n) + " named, " + std::to_string(c30) + " 30s, " +
                                                      std::to_string(c20) + " 20s");
            }
}

// Every list of up to six records over four scores, two of them equal
// keys' neighbours and one counted: short segments are sorted whole by the
// order of their keys, and every order of three and four keys occurs.
TEST(CandidateSort, PlacesEveryShortListAsThePlainSortDoes) {
    CandidateSort cs;
    constexpr int32_t alphabet[] = {40, 42, 50, 30};
    for (int32_t n = 0; n <= 6; ++n) {
        int32_t lists = 1;
        for (int32_t i = 0; i < n; ++i) lists *= 4;
        for (int32_t code = 0; code < lists; ++code) {
            std::vector<int32_t> scores;
            for (int32_t i = 0, c = code; i < n; ++i, c /= 4) scores.push_back(alphabet[c % 4]);
            expectSameAsPlainSort(cs, scores, std::to_string(n) + " records, code " + std::to_string(code));
        }
    }
}

TEST(CandidateSort, EdgeCases) {
    const std::vector<std::vector<int32_t>> cases = {
        {},
        {50},
        {20},
        {40, 50},
        {50, 40},
        {30, 20},
        {20, 30},
        {50, 50, 50, 50, 50, 50, 50},
        std::vector<int32_t>(200, 50),
        std::vector<int32_t>(200, 30),
        {30, 30, 30, 20, 20, 20, 20},
        {20, 20, 20, 30, 30, 30, 190},
    };
    CandidateSort cs;
    for (size_t c = 0; c < cases.size(); ++c) expectSameAsPlainSort(cs, cases[c], "case " + std::to_string(c));
}

}  // namespace
