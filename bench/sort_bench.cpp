// The lazy candidate sort as the selection reads it, the first eight
// positions of real lists: the plain sort of four-byte records against the
// sort on one-byte keys with the 30s and 20s held by count. Both include loading
// the list, since the plain sort works on a copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "bench/sort_lists.h"
#include "eval/candidate_sort.h"
#include "eval/candidates.h"

namespace {

constexpr int32_t PositionsRead = 8;

// A candidate in four bytes, as small as a record of the plain sort can be.
struct CompactCandidate {
    int16_t cell;
    uint8_t score;
    uint8_t info;
};

struct BenchList {
    std::vector<CompactCandidate> records;  // 1-based, in generation order
    int32_t explicitCount = 0, count30 = 0, count20 = 0;
};

std::vector<BenchList> benchLists() {
    std::vector<BenchList> lists;
    for (const char* text : benchSortLists) {
        BenchList l;
        l.records.resize(1);
        for (int32_t score : sortListScores(text)) {
            l.records.push_back({static_cast<int16_t>(l.records.size()), static_cast<uint8_t>(score), 0});
            (score > CountedScoreMax ? l.explicitCount : score == 30 ? l.count30 : l.count20) += 1;
        }
        lists.push_back(std::move(l));
    }
    return lists;
}

void plainLazySort(benchmark::State& state) {
    const std::vector<BenchList> lists = benchLists();
    std::vector<CompactCandidate> work;
    std::vector<std::pair<int32_t, int32_t>> pending;
    for (auto _ : state)
        for (const BenchList& l : lists) {
            work = l.records;
            const int32_t n = static_cast<int32_t>(work.size()) - 1;
            pending.assign(1, {1, n});
            int32_t finalBelow = 1, sum = 0;
            for (int32_t k = 1; k <= std::min(n, PositionsRead); ++k) {
                while (k >= finalBelow) {
                    const auto [lo, hi] = pending.back();
                    pending.pop_back();
                    if (hi > lo) {
                        const int32_t p = partitionByScore(work, lo, hi);
                        pending.push_back({p + 1, hi});
                        pending.push_back({lo, p});
                    } else {
                        finalBelow = hi + 1;
                    }
                }
                sum += work[k].cell;
            }
            benchmark::DoNotOptimize(sum);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lists.size()));
}

void keySort(benchmark::State& state) {
    const std::vector<BenchList> lists = benchLists();
    CandidateSort cs;
    for (auto _ : state)
        for (const BenchList& l : lists) {
            const int32_t n = static_cast<int32_t>(l.records.size()) - 1;
            beginCandidateSort(cs, n);
            for (int32_t g = 1; g <= l.explicitCount; ++g) appendExplicit(cs, g, l.records[g].score);
            appendCounted(cs, 30, l.count30);
            appendCounted(cs, 20, l.count20);
            int32_t sum = 0;
            for (int32_t k = 1; k <= std::min(n, PositionsRead); ++k) sum += sortedPlace(cs, k);
            benchmark::DoNotOptimize(sum);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lists.size()));
}

}  // namespace

BENCHMARK(plainLazySort);
BENCHMARK(keySort);

BENCHMARK_MAIN();
