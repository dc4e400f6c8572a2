#include "eval/candidate_sort.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "the scans read the lowest position from the lowest byte");

constexpr int32_t Guard = 8;  // readable bytes before position 1 and after the last
constexpr uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
constexpr int32_t CountedKeyMax = CountedScoreMax / 2;

uint8_t keyOf(int32_t score) { return static_cast<uint8_t>(score / 2); }

// Keys of positions pos..pos + 7, position pos in the lowest byte.
uint64_t eightFrom(const CandidateSort& cs, int32_t pos) {
    uint64_t w;
    std::memcpy(&w, &cs.keys[pos + Guard], sizeof w);
    return w;
}

// The high bit of each byte whose key is at least key (keys and key below 128).
uint64_t atLeast(uint64_t w, int32_t key) { return ((w | Highs) - static_cast<uint64_t>(key) * Ones) & Highs; }

// Bytes of w, lowest first, whose key is at most P.
uint64_t atMost(uint64_t w, int32_t P) { return ~atLeast(w, P + 1) & Highs; }

// The first position from pos up whose key is at most P.
int32_t scanUp(const CandidateSort& cs, int32_t pos, int32_t P) {
    for (;; pos += 8)
        if (const uint64_t m = atMost(eightFrom(cs, pos), P)) return pos + std::countr_zero(m) / 8;
}

// The first position from pos down whose key is at least P.
int32_t scanDown(const CandidateSort& cs, int32_t pos, int32_t P) {
    for (;; pos -= 8)
        if (const uint64_t m = atLeast(eightFrom(cs, pos - 7), P)) return pos - 7 + (63 - std::countl_zero(m)) / 8;
}

// How many of the eight bytes from the lowest up, and from the highest
// down, are marked in m.
int32_t marksUp(uint64_t m) { return std::countr_one(m | ~Highs) / 8; }
int32_t marksDown(uint64_t m) { return std::countl_one(m | ~Highs) / 8; }

void swapRecords(CandidateSort& cs, int32_t i, int32_t j) {
    std::swap(cs.keys[i + Guard], cs.keys[j + Guard]);
    std::swap(cs.place[i], cs.place[j]);
}

// The candidate partition of lo..hi: the pivot from the keys at lo, mid and
// hi, moved to lo, then the two scans towards each other. Returns the last
// position of the left part.
int32_t partition(CandidateSort& cs, int32_t lo, int32_t hi) {
    auto key = [&](int32_t pos) { return static_cast<int32_t>(cs.keys[pos + Guard]); };
    const int32_t mid = lo + (hi - lo) / 2;
    const int32_t S = key(lo), M = key(mid), E = key(hi);
    const int32_t pivot = S < E ? mid : M >= S ? lo : M <= E ? hi : mid;
    swapRecords(cs, lo, pivot);
    const int32_t P = key(lo);
    int32_t i = lo - 1, j = hi + 1;
    for (;;) {
        j = scanDown(cs, j - 1, P);
        i = scanUp(cs, i + 1, P);
        if (i >= j) return j;
        // While the next positions up from i stay at most P and those down
        // from j at least P, each scan stops at once: the swaps come in a
        // row, pair after pair, until the two meet.
        const uint64_t up = eightFrom(cs, i), down = eightFrom(cs, j - 7);
        const int32_t pairs = std::min({marksUp(atMost(up, P)), marksDown(atLeast(down, P)), (j - i + 1) / 2});
        const uint64_t same = static_cast<uint64_t>(P) * Ones;
        // Counted records of the pivot's score are alike: swapping two changes nothing.
        const bool alike = P <= CountedKeyMax && marksUp(atMost(up ^ same, 0)) >= pairs &&
                           marksDown(atMost(down ^ same, 0)) >= pairs;
        if (!alike)
            for (int32_t m = 0; m < pairs; ++m) swapRecords(cs, i + m, j - m);
        i += pairs - 1;
        j -= pairs - 1;
    }
}

}  // namespace

void beginCandidateSort(CandidateSort& cs, int32_t capacity) {
    const auto size = static_cast<size_t>(capacity) + 1 + 2 * Guard;
    if (cs.keys.size() < size) cs.keys.resize(size), cs.place.resize(size);
    cs.pending.clear();
    cs.count = 0;
    cs.finalBelow = 1;
}

void appendExplicit(CandidateSort& cs, int32_t place, int32_t score) {
    const int32_t pos = ++cs.count;
    cs.keys[pos + Guard] = keyOf(score);
    cs.place[pos] = static_cast<int16_t>(place);
}

void appendCounted(CandidateSort& cs, int32_t score, int32_t n) {
    std::memset(&cs.keys[cs.count + 1 + Guard], keyOf(score), static_cast<size_t>(n));
    cs.count += n;
}

int32_t sortedPlace(CandidateSort& cs, int32_t k) {
    if (cs.finalBelow == 1 && cs.pending.empty()) cs.pending.push_back({1, static_cast<int16_t>(cs.count)});
    while (k >= cs.finalBelow) {
        const auto [lo, hi] = cs.pending.back();
        cs.pending.pop_back();
        if (hi > lo) {
            const int32_t p = partition(cs, lo, hi);
            cs.pending.push_back({static_cast<int16_t>(p + 1), hi});
            cs.pending.push_back({lo, static_cast<int16_t>(p)});
        } else {
            cs.finalBelow = hi + 1;
        }
    }
    return cs.keys[k + Guard] <= CountedKeyMax ? Counted : cs.place[k];
}
