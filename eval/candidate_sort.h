// The candidate sort, read only as far as the selection reads it, on a list
// whose records scoring CountedScoreMax or less are held by score alone: the
// evaluation never makes them unless one is read. The partitions are those
// of the plain sort, on a key and a place per position, so every record comes
// out exactly where the plain sort leaves it, ties included. A counted pivot
// on the list's leading segments, whose layout is known, needs no scan at
// all; segments of up to four records are sorted whole by a table of what the
// partitions leave for each order of their keys; short segments are
// partitioned on position bits; elsewhere the scans
// pass eight positions at a time, and where both stand on counted records of
// the pivot's score, whose swaps change nothing, they pass them together.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

constexpr int32_t CountedScoreMax = 30;
constexpr int16_t Counted = -1;  // the place read at a counted record

// The list being sorted, by position 1..count: each position's key (its
// score halved: every score is even and below 256, so keys fit in seven
// bits and the scans read eight at a time) and, for a named record, its
// place in generation order (Counted otherwise). Positions below finalBelow
// hold their sorted record; pending holds the segments still to sort,
// leftmost on top.
constexpr int32_t SortGuard = 8;  // readable keys before position 1 and after the last
struct CandidateSort {
    std::vector<uint8_t> key;  // position p at key[p + SortGuard]
    std::vector<int16_t> place;
    std::vector<std::pair<int32_t, int32_t>> pending;  // disjoint, so never more than count
    int32_t pendingCount = 0;
    int32_t count = 0;
    int32_t finalBelow = 1;
    // How the list was appended: the named records before the first counted
    // run, and the counted runs while they fall in key (-1 once they do not).
    int32_t namedBefore = 0, countedRuns = 0;
    std::array<std::pair<int32_t, int32_t>, 2> runs{};  // key, length
};

inline uint8_t sortKey(int32_t score) { return static_cast<uint8_t>(score / 2); }
// The keys by position: position p's at [p]. For filling or raising named
// records in place; sortKey makes each key.
inline uint8_t* sortKeys(CandidateSort& cs) { return cs.key.data() + SortGuard; }
// The score of the record at position p.
inline int32_t scoreAt(const CandidateSort& cs, int32_t p) { return cs.key[p + SortGuard] * 2; }

// Starts a list of up to capacity records.
void beginCandidateSort(CandidateSort& cs, int32_t capacity);
// Appends one named record, which scores above CountedScoreMax.
inline void appendExplicit(CandidateSort& cs, int32_t place, int32_t score) {
    const int32_t pos = ++cs.count;
    sortKeys(cs)[pos] = sortKey(score);
    cs.place[pos] = static_cast<int16_t>(place);
}
// Appends n records of one score, at most CountedScoreMax, held by score.
void appendCounted(CandidateSort& cs, int32_t score, int32_t n);
// The place (Counted for a counted record) at position k (1..count) once the
// list is sorted highest score first. Positions are read in non-decreasing
// order; the sort goes only as far as the positions read so far.
int32_t sortThrough(CandidateSort& cs, int32_t k);
inline int32_t sortedPlace(CandidateSort& cs, int32_t k) {
    // Most reads fall on a segment already sorted whole.
    return k < cs.finalBelow ? cs.place[k] : sortThrough(cs, k);
}
