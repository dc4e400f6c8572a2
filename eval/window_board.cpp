#include "eval/window_board.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "eval/scoreboard.h"
#include "templates/templates.h"

namespace {

// The windows of one direction that hold a cell lie one after another along
// its line: the last of them (whose key sits lowest in the line's word), and
// how many.
struct CellRun {
    uint16_t last;
    uint8_t count;
    uint8_t shift;  // of the last window's key within the line's word
};
// The slot difference from one window to the next along a line, by direction less one.
constexpr int32_t windowStride[4] = {(1 * 22 + 0) * 4, (0 * 22 + 1) * 4, (1 * 22 + 1) * 4, (-1 * 22 + 1) * 4};

// A line's word holds the code at position p (0 for the line's first cell)
// at this shift.
constexpr int32_t cellShift(int32_t p) { return 2 * (BoardSide - 1 - p); }

// Each cell's line in every direction, and the shift of its code in the
// line's word. Built on its own: compile-time evaluation has a step limit per
// constant.
struct LineTables {
    std::array<std::array<uint8_t, 4>, BoardCells> lineOf{}, shiftOf{};  // by direction less one
    int32_t lines = 0;

    constexpr LineTables() {
        // Each line is named by its first cell: as many steps back along it
        // as the coordinates that vary allow.
        for (int32_t d = 1; d <= 4; ++d) {
            std::array<uint8_t, BoardCells> lineStartingAt{};
            for (int32_t pass = 0; pass < 2; ++pass)
                for (int32_t c = 0; c < BoardCells; ++c) {
                    const int32_t x = c / BoardSide, y = c % BoardSide;
                    const int32_t backX = directionDx[d] > 0 ? x : directionDx[d] < 0 ? BoardSide - 1 - x : BoardSide;
                    const int32_t p = std::min(backX, directionDy[d] ? y : BoardSide);
                    if (pass == 0 && p == 0) lineStartingAt[c] = static_cast<uint8_t>(lines++);
                    if (pass == 0) continue;
                    lineOf[c][d - 1] = lineStartingAt[c - p * (directionDx[d] * BoardSide + directionDy[d])];
                    shiftOf[c][d - 1] = static_cast<uint8_t>(cellShift(p));
                }
        }
    }
};

constexpr LineTables lineTables;
static_assert(lineTables.lines == LineCount);

struct Tables {
    std::array<WindowGeometry, WindowSlots> geometry{};
    std::array<bool, WindowSlots> scanned{};
    std::array<std::array<CellRun, 4>, BoardCells> runOf{};  // by direction less one
    // Per line, the low bit of each position whose coordinates that vary
    // along it lie in the largest playing area: the cells a five is counted on.
    std::array<uint64_t, LineCount> counted{};

    constexpr Tables() {
        for (int32_t c = 0; c < BoardCells; ++c)
            for (int32_t d = 0; d < 4; ++d) {
                const int32_t x = c / BoardSide, y = c % BoardSide;
                const bool xIn = x >= PlayFirst && x <= MaxBoardSize, yIn = y >= PlayFirst && y <= MaxBoardSize;
                if ((!directionDx[d + 1] || xIn) && (!directionDy[d + 1] || yIn))
                    counted[lineTables.lineOf[c][d]] |= uint64_t{1} << lineTables.shiftOf[c][d];
            }
        for (int32_t x0 = 0; x0 <= 21; ++x0)
            for (int32_t y0 = 0; y0 <= 21; ++y0)
                for (int32_t d = 1; d <= 4; ++d) {
                    const int32_t w = (x0 * 22 + y0) * 4 + d - 1;
                    scanned[w] = d != 4 || (x0 >= 5 && y0 <= 15);
                    if (!scanned[w]) continue;
                    WindowGeometry& g = geometry[w];
                    g.origin = static_cast<int16_t>(x0 * BoardSide + y0);
                    g.step = static_cast<int16_t>(directionDx[d] * BoardSide + directionDy[d]);
                    g.direction = static_cast<uint8_t>(d);
                    // The last of its six cells, five positions on, sits lowest in the line's word.
                    const int32_t shift = lineTables.shiftOf[g.origin][d - 1] - 2 * 5;
                    g.line = lineTables.lineOf[g.origin][d - 1];
                    g.shift = static_cast<uint8_t>(shift);
                    for (int32_t i = 0; i < 6; ++i) {
                        CellRun& run = runOf[g.origin + i * g.step][d - 1];
                        ++run.count;
                        if (run.count == 1 || shift < run.shift)
                            run.last = static_cast<uint16_t>(w), run.shift = static_cast<uint8_t>(shift);
                    }
                }
    }
};

constexpr Tables tables;

// Each run is whole: its windows are those stepping back from the last.
constexpr bool runsUnbroken() {
    for (int32_t c = 0; c < BoardCells; ++c)
        for (int32_t d = 0; d < 4; ++d)
            for (int32_t j = 0; j < tables.runOf[c][d].count; ++j) {
                const int32_t w = tables.runOf[c][d].last - j * windowStride[d];
                if (w < 0 || w >= WindowSlots || !tables.scanned[w]) return false;
                const WindowGeometry& g = tables.geometry[w];
                if (g.line != lineTables.lineOf[c][d] || g.shift != tables.runOf[c][d].shift + 2 * j) return false;
            }
    return true;
}
static_assert(runsUnbroken());
constexpr int32_t DeadSlot = 3;  // the window at 0,0 in direction 4
static_assert(!tables.scanned[DeadSlot]);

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

// The words of cell c's four lines once its code changes by change (wrapping
// when the code falls: the sum still comes out right).
using CellLines = std::array<uint64_t, 4>;
CellLines linesAfter(const WindowBoard& wb, int32_t c, uint64_t change) {
    CellLines words;
    for (int32_t d = 0; d < 4; ++d) words[d] = wb.lines[lineTables.lineOf[c][d]] + (change << lineTables.shiftOf[c][d]);
    return words;
}
template <typename Write>
void storeLines(WindowBoard& wb, int32_t c, const CellLines& words, Write& write) {
    for (int32_t d = 0; d < 4; ++d) write(wb.lines[lineTables.lineOf[c][d]], words[d]);
}

// Calls f(w, key, k) for each window w holding cell c, with its key read off
// words and k its bit in a mask of the cell's windows. Six windows a
// direction, whatever the run's length, so that the loops unroll: past the
// run's end, an unscanned slot with an empty key, which matches no template.
template <typename F>
void forEachCellWindow(int32_t c, const CellLines& words, F f) {
#pragma GCC unroll 4
    for (int32_t d = 0; d < 4; ++d) {
        const CellRun run = tables.runOf[c][d];
        uint64_t bits = words[d] >> run.shift;
#pragma GCC unroll 6
        for (int32_t j = 0; j < 6; ++j, bits >>= 2) {
            const bool in = j < run.count;
            f(in ? run.last - j * windowStride[d] : DeadSlot, in ? static_cast<uint32_t>(bits & 0xfff) : 0u, d * 8 + j);
        }
    }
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

const std::array<WindowGeometry, WindowSlots>& windowGeometry() { return tables.geometry; }

uint32_t windowKey(const WindowBoard& wb, int32_t w) {
    const WindowGeometry& g = tables.geometry[w];
    return wb.lines[g.line] >> g.shift & 0xfff;
}

bool makesFive(const WindowBoard& wb, Move move, int32_t side) {
    constexpr uint64_t LowBits = 0x0015555555555555ull;  // of the 27 positions of a line
    const int32_t c = move.x * BoardSide + move.y;
    const uint64_t pattern = static_cast<uint64_t>(side) * LowBits;
    uint64_t fives = 0;
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t line = lineTables.lineOf[c][d], at = lineTables.shiftOf[c][d];
        const uint64_t other = wb.lines[line] ^ pattern;
        // Positions holding side, the cell among them, where a five counts.
        const uint64_t m = (~(other | other >> 1) | uint64_t{1} << at) & tables.counted[line];
        // Runs of five starting at most four positions before the cell: through it.
        fives |= m & m >> 2 & m >> 4 & m >> 6 & m >> 8 & (uint64_t{0x1ff} << at) >> 8;
    }
    return fives != 0;
}

int32_t markCrossingLines(const WindowBoard& wb, CrossingLines& lines, std::array<int16_t, ThreatSlots>& slots) {
    int32_t n = 0;
    forEachCrossingSlot(wb, [&](int32_t slot) {
        const int32_t c = slot >> 1;
        slots[n++] = static_cast<int16_t>(slot);
        for (int32_t d = 0; d < 4; ++d)
            lines[lineTables.lineOf[c][d]] |= uint64_t{1} << (lineTables.shiftOf[c][d] + (slot & 1));
    });
    return n;
}

void clearCrossingLines(CrossingLines& lines, const std::array<int16_t, ThreatSlots>& slots, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        for (int32_t d = 0; d < 4; ++d) lines[lineTables.lineOf[slots[i] >> 1][d]] = 0;
}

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

void stonesNear(const WindowBoard& wb, int32_t c, int32_t code, std::array<int32_t, 4>& within3,
                std::array<int32_t, 4>& within4) {
    constexpr uint64_t LowBits = 0x0015555555555555ull;  // of the 27 positions of a line
    for (int32_t d = 0; d < 4; ++d) {
        const uint64_t other = wb.lines[lineTables.lineOf[c][d]] ^ static_cast<uint64_t>(code) * LowBits;
        const uint64_t same = ~(other | other >> 1) & LowBits;
        // Positions as far as four cells on either side, by their shifts.
        const int32_t at = lineTables.shiftOf[c][d];
        auto reach = [&](int32_t k) {
            const uint64_t above = at + 2 * k + 2 >= 64 ? ~uint64_t{0} : (uint64_t{1} << (at + 2 * k + 2)) - 1;
            const uint64_t below = at - 2 * k <= 0 ? ~uint64_t{0} : ~((uint64_t{1} << (at - 2 * k)) - 1);
            return std::popcount(same & above & below & ~(uint64_t{3} << at));
        };
        within3[d] = reach(3);
        within4[d] = reach(4);
    }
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

int32_t windowChanges(const WindowBoard& wb, int32_t x, int32_t y, int32_t code,
                      std::array<WindowChange, MaxWindowChanges>& out) {
    const int32_t c = x * BoardSide + y;
    const uint64_t before = static_cast<uint64_t>(wb.board.cells[c]), after = static_cast<uint64_t>(code);
    if (before == after) return 0;
    int32_t n = 0;
    forEachCellWindow(c, linesAfter(wb, c, after - before), [&](int32_t w, uint32_t key, int32_t) {
        const uint8_t t = packedWindowIndex[key], old = wb.templateOf[w];
        out[n] = {static_cast<uint16_t>(w), old, t};  // kept only if it changes: a branch here mispredicts
        n += t != old;
    });
    return n;
}
