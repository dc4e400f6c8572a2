/*
 * Keeps, one entry to a slot, the bounds proved for positions in the current solve. newGeneration
 * must run before any probe or store, as it allocates the entries and outdates those of earlier
 * solves. A store claims the slot, evicting any other position there, while probe only reads and
 * returns null on a mismatch.
 */
#include "solver/transposition.h"

#include <cstring>
#include <new>

namespace {

TableEntry& slot(TranspositionTable& table, uint64_t key) { return table.entries[key & (TableEntries - 1)]; }

// The slot for the position, claimed for this solve if another held it.
TableEntry& claim(TranspositionTable& table, uint64_t key, uint64_t check) {
    TableEntry& e = slot(table, key);
    const auto c = static_cast<uint32_t>(check);
    if (e.generation != table.generation || e.key != key || e.check != c) e = {key, c, table.generation};
    return e;
}

}  // namespace

void newGeneration(TranspositionTable& table) {
    if (!table.entries) {
        table.entries.reset(static_cast<TableEntry*>(std::calloc(TableEntries, sizeof(TableEntry))));
        if (!table.entries) throw std::bad_alloc();
    }
    // Generation 0 marks a slot never written; on wrapping, start afresh.
    if (++table.generation == 0) {
        // Without this, entries left from the earlier generation 1 would match again.
        std::memset(static_cast<void*>(table.entries.get()), 0, TableEntries * sizeof(TableEntry));
        table.generation = 1;
    }
}

const TableEntry* probe(const TranspositionTable& table, uint64_t key, uint64_t check) {
    const TableEntry& e = table.entries[key & (TableEntries - 1)];
    return e.generation == table.generation && e.key == key && e.check == static_cast<uint32_t>(check) ? &e : nullptr;
}

void storeWin(TranspositionTable& table, uint64_t key, uint64_t check, int32_t within) {
    TableEntry& e = claim(table, key, check);
    // Bounds only tighten: after a win within 5, storing 7 changes nothing and 3 replaces it.
    if (within < e.winsWithin) e.winsWithin = static_cast<uint8_t>(within);
}

void storeFail(TranspositionTable& table, uint64_t key, uint64_t check, int32_t within) {
    TableEntry& e = claim(table, key, check);
    if (within > e.failsWithin) e.failsWithin = static_cast<uint8_t>(within);
}
