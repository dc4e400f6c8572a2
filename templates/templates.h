// The threat templates: six-letter shapes with a score, the side whose threat
// they are and the empty cells worth playing, plus the window index that maps
// the six cell codes of any window to its template in one read.
#pragma once

#include <array>
#include <cstdint>

struct Template {
    std::array<char, 7> pattern{};     // six letters S E B W, NUL-terminated
    int32_t emptyCount = 0;            // candidate offsets held in emptyPos[1..emptyCount]
    std::array<int8_t, 6> emptyPos{};  // slot 0 unused
    int32_t owner = 0;                 // CellOwn for base templates, CellOpponent for mirrors
    int32_t score = 0;
    int32_t length = 0;
};

constexpr int32_t TemplateSlots = 165;  // record 0 is never a template
constexpr int32_t WindowIndexSize = 4096;

// After the templates come records that the window index never names and
// only the evaluation under a rule files windows by: each template of 70
// again at 60, and each of 180 again at 190, with the same pattern, owner and
// offsets.
constexpr int32_t RescoredRecords = 20 + 32;
constexpr int32_t RecordSlots = TemplateSlots + RescoredRecords;

using TemplateTable = std::array<Template, RecordSlots>;

extern TemplateTable templates;
extern int32_t templateCount;
// The record of template t's pattern and offsets that scores score: t
// itself, one of the records after the templates, or 0 when there is none.
int32_t rescored(int32_t t, int32_t score);
// Entry c1*1024 + c2*256 + c3*64 + c4*16 + c5*4 + c6: template number or 0.
extern std::array<int32_t, WindowIndexSize> windowIndex;

// What the fast evaluation reads of a template, in eight bytes.
struct PackedTemplate {
    uint8_t score = 0;
    uint8_t rank = 0;   // place of the score among the eight template scores, best first
    uint8_t owner = 0;
    uint8_t count = 0;  // candidate offsets
    std::array<uint8_t, 4> offset{};
};
constexpr int32_t TemplateScoreRanks = 8;
constexpr std::array<int32_t, TemplateScoreRanks> rankScores = {190, 180, 70, 60, 50, 40, 30, 20};
extern std::array<PackedTemplate, RecordSlots> packedTemplates;
// Per template, its candidate offsets two bits per cell, the first cell
// highest, as a window's key lays out its codes: the low bit of each for a
// CellOwn template, the high bit for a CellOpponent one.
extern std::array<uint16_t, RecordSlots> candidateBits;
// windowIndex in one byte per key (template numbers stay below 256), a
// quarter of the cache lines for the search's lookups.
extern std::array<uint8_t, WindowIndexSize> packedWindowIndex;
static_assert(RecordSlots <= 256, "a window's record fits in a byte");

// Builds the table, the records after it and the window index; returns the
// number of templates.
// Safe to call again: it starts from an empty table each time.
int32_t buildTemplates();

// The cell code of a pattern letter: S empty, E the edge, B CellOwn, W CellOpponent.
inline int32_t letterCode(char letter) { return letter == 'S' ? 0 : letter == 'E' ? 1 : letter == 'B' ? 2 : 3; }

inline int32_t windowKey(int32_t c1, int32_t c2, int32_t c3, int32_t c4, int32_t c5, int32_t c6) {
    return c1 * 1024 + c2 * 256 + c3 * 64 + c4 * 16 + c5 * 4 + c6;
}
