// Segments of up to SmallSegment records sorted whole, each by a table of
// what the plain partitions leave for each order of its keys. Inline: the
// sort reads it for nearly every segment it finishes.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

// The arrangement the partitions and the two-record rule leave on a segment
// of up to this many records depends only on how the keys compare, pair by
// pair: such segments are sorted whole, in one step.
constexpr int32_t SmallSegment = 4;

// Each pair's comparison, 0 below, 1 equal, 2 above, as a base-3 number:
// pairs (0, 1), (0, 2), ... in order.
constexpr int32_t comparison(int32_t a, int32_t b) { return (a > b) - (a < b) + 1; }
template <typename Key>
constexpr int32_t orderOf(const Key* key, int32_t n) {
    int32_t order = 0;
    for (int32_t a = 0; a < n; ++a)
        for (int32_t b = a + 1; b < n; ++b) order = order * 3 + comparison(key[a], key[b]);
    return order;
}

// The sort as sortedPlace carries it out, on a few keys with their first
// positions: partitions as the plain partition makes them, left part first,
// and two records swapped unless the second scores below the first.
struct SmallSort {
    int32_t key[SmallSegment], from[SmallSegment];
    constexpr void sort(int32_t lo, int32_t hi) {
        if (hi <= lo) return;
        if (hi == lo + 1) {
            if (key[hi] >= key[lo]) swapAt(lo, hi);
            return;
        }
        const int32_t mid = lo + (hi - lo) / 2, S = key[lo], M = key[mid], E = key[hi];
        swapAt(lo, S < E ? mid : M >= S ? lo : M <= E ? hi : mid);
        const int32_t P = key[lo];
        int32_t i = lo - 1, j = hi + 1;
        for (;;) {
            do --j;
            while (key[j] < P);
            do ++i;
            while (key[i] > P);
            if (i >= j) break;
            swapAt(i, j);
        }
        sort(lo, j);
        sort(j + 1, hi);
    }
    constexpr void swapAt(int32_t i, int32_t j) {
        std::swap(key[i], key[j]);
        std::swap(from[i], from[j]);
    }
};

// Per segment length and key order, where each position's record comes
// from: two bits a position. Built from every key list over 0..n-1, which
// shows every order.
struct SmallSortTables {
    std::array<uint8_t, 27> three{};
    std::array<uint8_t, 729> four{};
    constexpr SmallSortTables() {
        for (int32_t n = 3; n <= SmallSegment; ++n) {
            int32_t lists = 1;
            for (int32_t i = 0; i < n; ++i) lists *= n;
            for (int32_t code = 0; code < lists; ++code) {
                SmallSort s{};
                for (int32_t i = 0, c = code; i < n; ++i, c /= n) s.key[i] = c % n, s.from[i] = i;
                const int32_t order = orderOf(s.key, n);
                s.sort(0, n - 1);
                uint8_t moves = 0;
                for (int32_t i = 0; i < n; ++i) moves |= static_cast<uint8_t>(s.from[i] << 2 * i);
                (n == 3 ? three[order] : four[order]) = moves;
            }
        }
    }
};
inline constexpr SmallSortTables smallSortTables;

// Sorts lo..hi, at most SmallSegment records, whole.
inline void sortSmall(uint8_t* key, int16_t* place, int32_t lo, int32_t hi) {
    const int32_t n = hi - lo + 1;
    if (n < 3) {
        if (n == 2 && key[hi] >= key[lo]) std::swap(key[lo], key[hi]), std::swap(place[lo], place[hi]);
        return;
    }
    uint8_t keys[SmallSegment];
    int16_t places[SmallSegment];
    std::memcpy(keys, key + lo, sizeof keys);  // the guard keys stand past the list's last
    std::memcpy(places, place + lo, sizeof places);
    const uint32_t moves = n == 3 ? smallSortTables.three[orderOf(keys, 3)] : smallSortTables.four[orderOf(keys, 4)];
    for (int32_t i = 0; i < n; ++i) {
        key[lo + i] = keys[moves >> 2 * i & 3];
        place[lo + i] = places[moves >> 2 * i & 3];
    }
}
