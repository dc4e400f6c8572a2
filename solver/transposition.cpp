#include "solver/transposition.h"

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
    if (table.entries.empty()) table.entries.resize(TableEntries);
    // Generation 0 marks a slot never written; on wrapping, start afresh.
    if (++table.generation == 0) {
        table.entries.assign(TableEntries, TableEntry{});
        table.generation = 1;
    }
}

const TableEntry* probe(const TranspositionTable& table, uint64_t key, uint64_t check) {
    const TableEntry& e = table.entries[key & (TableEntries - 1)];
    return e.generation == table.generation && e.key == key && e.check == static_cast<uint32_t>(check) ? &e : nullptr;
}

void storeWin(TranspositionTable& table, uint64_t key, uint64_t check, int32_t within) {
    TableEntry& e = claim(table, key, check);
    if (within < e.winsWithin) e.winsWithin = static_cast<uint8_t>(within);
}

void storeFail(TranspositionTable& table, uint64_t key, uint64_t check, int32_t within) {
    TableEntry& e = claim(table, key, check);
    if (within > e.failsWithin) e.failsWithin = static_cast<uint8_t>(within);
}
