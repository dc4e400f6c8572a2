// A board that keeps, for every scanned six-cell window, its cell codes as a
// window-index key and the template it forms, updated stone by stone. A
// search node then places and lifts its stone instead of copying the board,
// and the evaluation reads the matches instead of scanning 1,724 windows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/game_state.h"
#include "templates/templates.h"

// Windows in scan order: origin x0, then y0 (0..21 each), then direction 1..4.
// Slots of direction-4 windows that are never scanned stay unmatched.
constexpr int32_t WindowSlots = 22 * 22 * 4;
constexpr int32_t MatchWords = (WindowSlots + 63) / 64;
static_assert(MatchWords <= 32, "one summary bit per word");

// The matched windows of one template score rank and one side, in scan order.
struct MatchSet {
    std::array<uint64_t, MatchWords> words{};
    uint32_t nonEmpty = 0;  // bit i set when words[i] != 0
    int32_t windows = 0;
    bool operator==(const MatchSet&) const = default;
};

// Index of a side's match sets: CellOwn 0, CellOpponent 1.
inline int32_t sideIndex(int32_t owner) { return owner - CellOwn; }

// The template ranks a crossing can raise: 70, 60, 50 and 40.
constexpr int32_t FirstCombiningRank = 2;
constexpr int32_t LastCombiningRank = 5;
constexpr int32_t CombiningRanks = LastCombiningRank - FirstCombiningRank + 1;
inline bool combiningRank(int32_t rank) { return rank >= FirstCombiningRank && rank <= LastCombiningRank; }

// One threat slot per cell and side: the candidates of one side on one cell.
constexpr int32_t ThreatSlots = 2 * BoardCells;
constexpr int32_t CrossingWords = (ThreatSlots + 63) / 64;
inline int32_t threatSlot(int32_t cell, int32_t owner) { return cell * 2 + sideIndex(owner); }
// The candidates scoring 70 down to 40 on one threat slot, in one word: four
// bits a count, sixteen bits a direction (the first lowest), and within a
// direction one count per rank from the best. No cell is a candidate of more
// than six windows of one direction, so no count reaches a lane's top bit.
using ThreatCounts = uint64_t;
// Bit 15 of each direction's lane that holds any candidate.
inline uint64_t threatLanes(ThreatCounts t) {
    constexpr uint64_t Low = 0x7fff7fff7fff7fffull;
    return (t + Low) & ~Low;
}
// Whether a slot's candidates lie in two directions or more.
inline bool crossingThreats(ThreatCounts t) {
    const uint64_t lanes = threatLanes(t);
    return (lanes & (lanes - 1)) != 0;
}
// The change to a slot's counts for a candidate of combining rank r in
// direction d (less one); a fall wraps, and the sum still comes out right.
inline ThreatCounts threatUnit(int32_t d, int32_t r, int32_t sign) {
    const uint64_t unit = uint64_t{1} << (16 * d + 4 * r);
    return sign > 0 ? unit : 0 - unit;
}

// The board's lines in each direction: 27 rows, 27 columns and 53 of each
// diagonal, every one a word of two-bit cell codes, its first cell highest.
// A window's key is six cells of its line's word.
constexpr int32_t LineCount = 27 + 27 + 53 + 53;

// Eight bytes of a window board as they stood before a write at offset.
struct LoggedBytes {
    uint64_t bytes;
    uint32_t offset;
};
// One placing's entries, from start to the next frame's start or the end,
// and the code its cell held before.
struct LogFrame {
    uint32_t start;
    int16_t cell, before;
};
// The placings since the board last stood as no log knows, the latest last:
// putting back the latest one's bytes leaves the board as the one before it
// left it. A lifting that is not the latest's clears the log.
struct WindowLog {
    std::vector<LoggedBytes> entries;  // grown ahead of need, used up to used
    std::vector<LogFrame> frames;
    uint32_t used = 0;
};

struct WindowBoard {
    Board board{};
    std::array<uint64_t, LineCount> lines{};
    std::array<uint8_t, WindowSlots> templateOf{};  // 0: no template
    // Kept by setWindowCell whenever a window's template changes: its window
    // in the set of its rank and side, its candidate offsets in the count of
    // its rank.
    std::array<std::array<MatchSet, 2>, TemplateScoreRanks> matches{};
    std::array<int32_t, TemplateScoreRanks> candidates{};
    // Per threat slot, the counts of its candidates scoring 70 down to 40
    // (the scores a crossing can raise); a slot is crossing while they lie
    // in two directions or more. Both kept with the match sets.
    std::array<ThreatCounts, ThreatSlots> threats{};
    std::array<uint64_t, CrossingWords> crossing{};
    // Kept last, outside what the log restores: for each placing not yet
    // lifted, the eight bytes at every place it wrote, as they were, so that
    // lifting puts them back in reverse order instead of refiling.
    WindowLog log;
};

struct WindowGeometry {
    int16_t origin;     // board index (x * 27 + y) of the first cell
    int16_t step;       // board index difference from one cell to the next
    uint8_t direction;  // 1..4
    uint8_t line;       // its line, whose word holds its key
    uint8_t shift;      // of its key within the line's word
};

// Where each scanned window lies; slots never scanned are never read.
const std::array<WindowGeometry, WindowSlots>& windowGeometry();

// One window whose template a cell change would change.
struct WindowChange {
    uint16_t window;
    uint8_t before, after;  // template numbers, 0 for none
};
constexpr int32_t WindowsPerCell = 24;  // at most: six positions in each of four directions
constexpr int32_t MaxWindowChanges = WindowsPerCell;
static_assert(WindowsPerCell / 4 < 8, "a direction's count of a slot never reaches its lane's top bit");

// Per line, its cells' crossing threat slots laid out as the line's word
// lays out their codes: a cell's CellOwn slot at the low bit of its code,
// its CellOpponent slot at the high bit.
using CrossingLines = std::array<uint64_t, LineCount>;
// Sets the bits of wb's crossing slots in lines, all clear before, and lists
// the slots in slots; returns how many. Clearing the lines through them
// leaves lines all clear again.
int32_t markCrossingLines(const WindowBoard& wb, CrossingLines& lines, std::array<int16_t, ThreatSlots>& slots);
void clearCrossingLines(CrossingLines& lines, const std::array<int16_t, ThreatSlots>& slots, int32_t n);
// The crossing slots of the window at g as its key lays out its cells: the
// candidates of a template on crossing slots are its candidateBits set here.
inline uint32_t windowCrossings(const CrossingLines& lines, const WindowGeometry& g) {
    return static_cast<uint32_t>(lines[g.line] >> g.shift) & 0xfff;
}

void loadWindowBoard(WindowBoard& wb, const Board& board);
// Window w's key (its cell codes, the first highest), read off its line.
uint32_t windowKey(const WindowBoard& wb, int32_t w);
// Whether a stone of side at move would stand in five or more in a row,
// whatever the cell holds now, counting only cells whose coordinates that
// vary along the line lie in the largest playing area: mostinarow's answer for the
// board with the stone placed, read off the four line words.
bool makesFive(const WindowBoard& wb, Move move, int32_t side);
// The windows whose template would change if cell (x, y) held code, in the
// order setWindowCell files them; returns how many. Changes nothing.
int32_t windowChanges(const WindowBoard& wb, int32_t x, int32_t y, int32_t code,
                      std::array<WindowChange, MaxWindowChanges>& out);
// Sets one cell to code, keeping every window that holds it up to date.
// Returns which of the cell's windows changed template, for undoWindowCell.
uint32_t setWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code);
// Sets the cell back to code, what it held before the setWindowCell that
// returned changed, with the board as that call left it. When that placing
// is the latest not yet lifted, as in a search, its logged bytes are put
// back; otherwise the same windows change back, so none is looked up.
void undoWindowCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code, uint32_t changed);

// The codes of the two cells before the window at g and the two after it,
// read off its line, the first highest; cells past the line's ends read as
// empty.
inline uint32_t windowOutside(const WindowBoard& wb, const WindowGeometry& g) {
    const uint64_t cells = (wb.lines[g.line] << 4) >> g.shift;
    return static_cast<uint32_t>((cells >> 16 & 0xf) << 4 | (cells & 0xf));
}

// The stones of code near cell c on each of its four lines (by direction
// less one), counted within three cells and within four on both sides.
void stonesNear(const WindowBoard& wb, int32_t c, int32_t code, std::array<int32_t, 4>& within3,
                std::array<int32_t, 4>& within4);

// A cell set in the board and its four line words alone, the windows left
// filed as they were: what reads the board and the lines then sees the stone
// without its refiling, as a leaf that is never placed. liftBareCell, before
// anything else is placed or lifted, puts them back.
struct BareCell {
    int32_t cell, held;
};
BareCell setBareCell(WindowBoard& wb, int32_t x, int32_t y, int32_t code);
void liftBareCell(WindowBoard& wb, BareCell bare);

// A window to be filed by another record than the template it forms.
struct WindowRecord {
    uint16_t window;
    uint8_t record;  // 0 for none
};
// Files each listed window by its record instead of its template, logged as
// a placing is; liftRecords, before anything else is placed or lifted, puts
// the board back as it was.
void fileByRecords(WindowBoard& wb, const WindowRecord* list, int32_t n);
void liftRecords(WindowBoard& wb);

// The board index of candidate offset e of template p in the window at g.
inline int32_t candidateCell(const WindowGeometry& g, const PackedTemplate& p, int32_t e) {
    return g.origin + p.offset[e] * g.step;
}

// Calls f(slot, d) for each candidate of packed template p, of a combining
// rank, in the window at g, with d its direction less one. Both by value:
// the stores f makes could alias them.
template <typename F>
void forEachThreat(WindowGeometry g, PackedTemplate p, F f) {
    for (int32_t e = 0; e < p.count; ++e) f(threatSlot(candidateCell(g, p, e), p.owner), g.direction - 1);
}

// Calls f(w) for every window set in any of the given sets, in scan order.
template <typename F>
void forEachMatch(const MatchSet& a, const MatchSet& b, F f) {
    for (uint32_t words = a.nonEmpty | b.nonEmpty; words; words &= words - 1) {
        const int32_t word = __builtin_ctz(words);
        for (uint64_t bits = a.words[word] | b.words[word]; bits; bits &= bits - 1)
            f(word * 64 + __builtin_ctzll(bits));
    }
}

// Calls f(slot) for every crossing slot of wb, lowest first. The words that
// hold any are found first, without a branch: most hold none, too
// irregularly to branch on word by word.
template <typename F>
void forEachCrossingSlot(const WindowBoard& wb, F f) {
    static_assert(CrossingWords <= 32, "one bit a word");
    uint32_t words = 0;
    for (int32_t word = 0; word < CrossingWords; ++word) words |= static_cast<uint32_t>(wb.crossing[word] != 0) << word;
    for (; words; words &= words - 1) {
        const int32_t word = __builtin_ctz(words);
        for (uint64_t bits = wb.crossing[word]; bits; bits &= bits - 1) f(word * 64 + __builtin_ctzll(bits));
    }
}
