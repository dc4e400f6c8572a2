// The candidate sort, read only as far as the selection reads it, on a flat
// list of one-byte keys that its scans read eight at a time. Records that
// score CountedScoreMax or less are held by count alone: two of one score
// are alike, so a run of swaps between them, which changes nothing, is
// passed over eight pairs at a time. Every other record comes out exactly
// where the plain sort leaves it, ties included; a reader that reaches a
// counted record falls back on the plain sort.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

constexpr int32_t CountedScoreMax = 30;
constexpr int16_t Counted = -1;  // the place read at a counted record

// The list being sorted, by position 1..count: each record's key (its
// score halved: every score is even and below 256) and, for a record not
// held by count, its place in generation order. The partition swaps keys
// and places together, so they always say which record stands where.
// Positions below finalBelow hold their sorted record; pending holds the
// segments still to sort, leftmost on top.
struct CandidateSort {
    std::vector<uint8_t> keys;  // position p at keys[p + Guard]
    std::vector<int16_t> place;
    std::vector<std::pair<int16_t, int16_t>> pending;
    int32_t count = 0;
    int32_t finalBelow = 1;
};

// Starts a list of up to capacity records.
void beginCandidateSort(CandidateSort& cs, int32_t capacity);
// Appends one record that scores above CountedScoreMax.
void appendExplicit(CandidateSort& cs, int32_t place, int32_t score);
// Appends n records of one score, at most CountedScoreMax, held by count.
void appendCounted(CandidateSort& cs, int32_t score, int32_t n);
// The place (Counted for a counted record) at position k (1..count) once the
// list is sorted highest score first. Positions are read in non-decreasing
// order; the sort goes only as far as the positions read so far.
int32_t sortedPlace(CandidateSort& cs, int32_t k);
