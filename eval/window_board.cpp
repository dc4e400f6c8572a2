#include "eval/window_board.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "eval/window_lines.h"
#include "templates/templates.h"

using namespace window_tables;

namespace {

// Writes to a window board, straight through.
struct PlainWrites {
    template <typename T>
    void operator()(T& field, T value) const {
        field = value;
    }
    template <typename T, typename U>
    void operator()(T& first, T a, U& second, U b) const {
        first = a, second = b;
    }
};
// Writes to a window board that log the eight bytes at each place first.
// Those past a narrow field belong to the board too: the log is kept after
// all it restores, and every write while a placing lasts is logged.
struct LoggedWrites {
    unsigned char* base;
    LoggedBytes* next;
    template <typename T>
    void operator()(T& field, T value) {
        unsigned char* at = reinterpret_cast<unsigned char*>(&field);
        std::memcpy(&next->bytes, at, sizeof next->bytes);
        next->offset = static_cast<uint32_t>(at - base);
        ++next;
        field = value;
    }
    // Two fields within eight bytes of the first, logged once.
    template <typename T, typename U>
    void operator()(T& first, T a, U& second, U b) {
        (*this)(first, a);
        second = b;
    }
};
// The same writes for filings by records: a type of their own, so that the
// placing's filings, then called from one place only, stay inline in it.
struct RecordWrites : LoggedWrites {};
// The most one window's refiling logs: its template, and two filings of
// three writes and two a candidate; and the most one placing logs: its cell,
// four lines and its windows'.
constexpr uint32_t MaxWindowWrites = 1 + 2 * (3 + 2 * 4);
constexpr uint32_t MaxLoggedWrites = 1 + 4 + WindowsPerCell * MaxWindowWrites;
static_assert(offsetof(MatchSet, windows) == offsetof(MatchSet, nonEmpty) + 4, "logged together");
// A log never keeps more than this: past it, it starts afresh.
constexpr uint32_t LogLimit = 1u << 20;

// Files window w, whose template is t, in (Sign 1) or out (Sign -1) of the
// match sets and the threat counts.
template <int32_t Sign, typename Write>
void fileWindow(WindowBoard& wb, int32_t w, int32_t t, Write& write) {
    const PackedTemplate& p = packedTemplates[t];
    MatchSet& set = wb.matches[p.rank][sideIndex(p.owner)];
    const int32_t word = w >> 6;
    const uint64_t words = set.words[word] ^ uint64_t{1} << (w & 63);
    write(set.words[word], words);
    // Whether a word empties is too irregular to branch on.
    const uint32_t nonEmpty = Sign > 0 ? set.nonEmpty | 1u << word
                                       : (set.nonEmpty & ~(1u << word)) | static_cast<uint32_t>(words != 0) << word;
    write(set.nonEmpty, nonEmpty, set.windows, set.windows + Sign);
    write(wb.candidates[p.rank], wb.candidates[p.rank] + Sign * p.count);
    if (!combiningRank(p.rank)) return;
    const int32_t r = p.rank - FirstCombiningRank;
    forEachThreat(tables.geometry[w], p, [&](int32_t slot, int32_t d) {
        const ThreatCounts counts = wb.threats[slot] + threatUnit(d, r, Sign);
        write(wb.threats[slot], counts);
        // Set afresh every time: whether the directions changed is too irregular to branch on.
        const uint64_t bit = uint64_t{1} << (slot & 63);
        const uint64_t crossing = crossingThreats(counts) ? bit : 0;
        write(wb.crossing[slot >> 6], (wb.crossing[slot >> 6] & ~bit) | crossing);
    });
}

template <typename Write>
void storeLines(WindowBoard& wb, int32_t c, const CellLines& words, Write& write) {
    for (int32_t d = 0; d < 4; ++d) write(wb.lines[lineTables.lineOf[c][d]], words[d]);
}

// Files the windows of cell c that changed (bit k for its k-th window) by
// their keys in words, the cell's lines as they now stand.
// The windows are filed out, then in, from lists made first: each noted in
// any case, kept only if it has a template, which is too irregular to branch
// on. The order of the filings does not change what they leave.
template <typename Write>
void refileChanged(WindowBoard& wb, int32_t c, const CellLines& words, uint32_t changed, Write& write) {
    struct Filing {
        int32_t window, number;
    };
    std::array<Filing, WindowsPerCell> out, in;
    int32_t outs = 0, ins = 0;
    for (; changed; changed &= changed - 1) {
        const int32_t k = __builtin_ctz(changed), d = k >> 3, j = k & 7;
        const CellRun run = tables.runOf[c][d];
        const int32_t w = run.last - j * windowStride[d];
        const uint8_t t = packedWindowIndex[words[d] >> (run.shift + 2 * j) & 0xfff], old = wb.templateOf[w];
        write(wb.templateOf[w], t);
        out[outs] = {w, old};
        outs += old != 0;
        in[ins] = {w, t};
        ins += t != 0;
    }
    for (int32_t i = 0; i < outs; ++i) fileWindow<-1>(wb, out[i].window, out[i].number, write);
    for (int32_t i = 0; i < ins; ++i) fileWindow<1>(wb, in[i].window, in[i].number, write);
}

// Opens a log frame for a placing of cell c, which held before, with room
// for writes more entries; the writes log into it. Inline, as it was
// written in the placing before the filings by records shared it.
[[gnu::always_inline]] inline LoggedWrites openFrame(WindowBoard& wb, int32_t c, int32_t before, uint32_t writes) {
    WindowLog& log = wb.log;
    if (log.used > LogLimit) log.used = 0, log.frames.clear();
    if (log.entries.size() < log.used + writes) log.entries.resize(2 * (log.used + writes));
    log.frames.push_back({log.used, static_cast<int16_t>(c), static_cast<int16_t>(before)});
    return {reinterpret_cast<unsigned char*>(&wb), log.entries.data() + log.used};
}
void closeFrame(WindowBoard& wb, const LoggedWrites& write) {
    wb.log.used = static_cast<uint32_t>(write.next - wb.log.entries.data());
}

// Puts back the bytes of the latest frame, which leaves the board as it
// stood before that frame's writes.
void restoreLatest(WindowBoard& wb) {
    WindowLog& log = wb.log;
    unsigned char* base = reinterpret_cast<unsigned char*>(&wb);
    const uint32_t start = log.frames.back().start;
    log.frames.pop_back();
    const LoggedBytes* const first = log.entries.data() + start;
    for (const LoggedBytes* e = log.entries.data() + log.used; e-- != first;)
        std::memcpy(base + e->offset, &e->bytes, sizeof e->bytes);
    log.used = start;
}

// The cell of the frame of a filing by records, which no placing names.
constexpr int16_t RecordsFrame = -1;

}  // namespace

void loadWindowBoard(WindowBoard& wb, const Board& board) {
    PlainWrites write;
    wb.log.used = 0;
    wb.log.frames.clear();
    wb.board = board;
    wb.lines = {};
    wb.matches = {};
    wb.candidates = {};
    wb.threats = {};
    wb.crossing = {};
    for (int32_t c = 0; c < BoardCells; ++c)
        for (int32_t d = 0; d < 4; ++d)
            wb.lines[lineTables.lineOf[c][d]] |= static_cast<uint64_t>(board.cells[c]) << lineTables.shiftOf[c][d];
    for (int32_t w = 0; w < WindowSlots; ++w) {
        wb.templateOf[w] = 0;
        if (!tables.scanned[w]) continue;
        wb.templateOf[w] = static_cast<uint8_t>(windowIndex[windowKey(wb, w)]);
        if (wb.templateOf[w]) fileWindow<1>(wb, w, wb.templateOf[w], write);
    }
}

uint32_t setWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code) {
    const int32_t c = x * BoardSide + y;
    const uint64_t before = static_cast<uint64_t>(wb.board.cells[c]), after = static_cast<uint64_t>(code);
    if (before == after) return 0;
    LoggedWrites write = openFrame(wb, c, static_cast<int32_t>(before), MaxLoggedWrites);
    write(wb.board.cells[c], code);
    const CellLines words = linesAfter(wb, c, after - before);
    storeLines(wb, c, words, write);
    // Every window's template first, then file only those that change:
    // which those are is too irregular to branch on window by window.
    uint32_t changed = 0;
    forEachCellWindow(c, words, [&](int32_t w, uint32_t key, int32_t k) {
        changed |= static_cast<uint32_t>(packedWindowIndex[key] != wb.templateOf[w]) << k;
    });
    refileChanged(wb, c, words, changed, write);
    closeFrame(wb, write);
    return changed;
}

BareCell setBareCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code) {
    const int32_t c = x * BoardSide + y, held = wb.board.cells[c];
    PlainWrites write;
    storeLines(wb, c, linesAfter(wb, c, static_cast<uint64_t>(code) - static_cast<uint64_t>(held)), write);
    wb.board.cells[c] = code;
    return {c, held};
}

void liftBareCell(WindowBoard& wb, BareCell bare) {
    PlainWrites write;
    const uint64_t change = static_cast<uint64_t>(bare.held) - static_cast<uint64_t>(wb.board.cells[bare.cell]);
    storeLines(wb, bare.cell, linesAfter(wb, bare.cell, change), write);
    wb.board.cells[bare.cell] = bare.held;
}

void fileByRecords(WindowBoard& wb, const WindowRecord* list, int32_t n) {
    RecordWrites write{openFrame(wb, RecordsFrame, 0, static_cast<uint32_t>(n) * MaxWindowWrites)};
    for (int32_t i = 0; i < n; ++i) {
        const int32_t w = list[i].window, old = wb.templateOf[w], record = list[i].record;
        write(wb.templateOf[w], list[i].record);
        if (old) fileWindow<-1>(wb, w, old, write);
        if (record) fileWindow<1>(wb, w, record, write);
    }
    closeFrame(wb, write);
}

void liftRecords(WindowBoard& wb) { restoreLatest(wb); }

void undoWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code, uint32_t changed) {
    const int32_t c = x * BoardSide + y;
    const uint64_t before = static_cast<uint64_t>(wb.board.cells[c]), after = static_cast<uint64_t>(code);
    if (before == after) return;
    WindowLog& log = wb.log;
    if (!log.frames.empty() && log.frames.back().cell == c && log.frames.back().before == code) {
        // The latest placing: the board before it is this board with the
        // cell lifted, and its kept state follows from the board alone.
        restoreLatest(wb);
        return;
    }
    log.used = 0;
    log.frames.clear();
    PlainWrites write;
    wb.board.cells[c] = code;
    const CellLines words = linesAfter(wb, c, after - before);
    storeLines(wb, c, words, write);
    refileChanged(wb, c, words, changed, write);
}
