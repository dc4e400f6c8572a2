// What the solver has already proved about positions, the attacker to move:
// a win within some number of attacker moves, or no win within some number.
// A fixed table (TableEntries entries of 16 bytes, 4 MiB) kept between
// solves; each solve is a new generation, so nothing older is read.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

// A bound no search reaches: "no win at any length".
constexpr int32_t AnyLength = 255;

struct TableEntry {
    uint64_t key = 0;
    uint32_t check = 0;
    uint16_t generation = 0;
    uint8_t failsWithin = 0;   // no win within this many attacker moves
    uint8_t winsWithin = AnyLength;  // a win within this many
};

constexpr int32_t TableBits = 18;
constexpr int32_t TableEntries = 1 << TableBits;

struct TableMemory {
    void operator()(TableEntry* entries) const { std::free(entries); }
};

struct TranspositionTable {
    // All zero bytes, which is generation 0, never read: allocated so, the
    // system hands the pages over as they are first written, and a short
    // solve does not pay to clear the whole table.
    std::unique_ptr<TableEntry[], TableMemory> entries;
    uint16_t generation = 0;
};

// Starts a new solve: earlier entries are no longer read.
void newGeneration(TranspositionTable& table);
// The entry for a position of this solve, or null.
const TableEntry* probe(const TranspositionTable& table, uint64_t key, uint64_t check);
void storeWin(TranspositionTable& table, uint64_t key, uint64_t check, int32_t within);
void storeFail(TranspositionTable& table, uint64_t key, uint64_t check, int32_t within);
