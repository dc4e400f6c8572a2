/*
 * Expands 82 drawn six-cell shapes into the lookup tables that scoring reads, all of them rebuilt
 * in one pass by buildTemplates. Shapes are copied in, mirrored for the opponent, given their
 * playable empty cells, and then indexed by window key. Extra records with an alternative score
 * are appended next, and the packed forms come last because they are derived from the finished
 * records. Lookups read these shared globals directly, so the build has to run before any of them.
 */
#include "templates/templates.h"

#include <cstring>

#include "protocol/game_state.h"

// Numbers 1 to 82 are the base shapes, 83 to 164 their mirrors (the mirror of n is n + 82), and
// 165 to 216 the rescored copies.
TemplateTable templates;
int32_t templateCount = 0;
std::array<int32_t, WindowIndexSize> windowIndex;
std::array<PackedTemplate, RecordSlots> packedTemplates;
std::array<uint8_t, WindowIndexSize> packedWindowIndex;
std::array<uint16_t, RecordSlots> candidateBits;

namespace {

// Per template, its record at the other score, 0 if it has none.
std::array<uint8_t, TemplateSlots> otherScore;

// A pattern must have exactly six letters, because the build copies a fixed six bytes.
struct BaseTemplate {
    const char* pattern;
    // Must be one of rankScores, or the rank search in buildTemplates would run off that array.
    int32_t score;
};

// Shapes of the brain's stones (B), limited by opponent stones (W), empty
// cells (S) and the border (E). The opponent's shapes are their mirrors.
constexpr BaseTemplate baseTemplates[82] = {
    {"SBBBBS", 190},
    {"WBBBBS", 180},
    {"SBBBBW", 180},
    {"SBSBBB", 190},
    {"SBBSBB", 190},
    {"BBSBBS", 190},
    {"BBBSBS", 190},
    {"BBBSBW", 180},
    {"BBSBBW", 180},
    {"BSBBBW", 180},
    {"WBBBSB", 180},
    {"WBBSBB", 180},
    {"WBSBBB", 180},
    {"SBBBSW", 70},
    {"WSBBBS", 70},
    {"SSBBBS", 70},
    {"SBBBSS", 70},
    {"SBSBBS", 70},
    {"SBBSBS", 70},
    {"WBBBSS", 60},
    {"SSBBBW", 60},
    {"SBSBBW", 60},
    {"SBBSBW", 60},
    {"WBSBBS", 60},
    {"WBBSBS", 60},
    {"WBSBSB", 60},
    {"BSBSBW", 60},
    {"BBSSBS", 60},
    {"SBBSSB", 60},
    {"SSBBSS", 50},
    {"SBBSSS", 50},
    {"SSSBBS", 50},
    {"SSBSBS", 50},
    {"SBSBSS", 50},
    {"SBSBSW", 50},
    {"WSBSBS", 50},
    {"WBBSSS", 40},
    {"SSSBBW", 40},
    {"WBSBSS", 40},
    {"SSBSBW", 40},
    {"BSBSBS", 70},
    {"SBSBSB", 70},
    {"EBBBBS", 180},
    {"SBBBBE", 180},
    {"BBBSBE", 180},
    {"BBSBBE", 180},
    {"BSBBBE", 180},
    {"EBBBSB", 180},
    {"EBBSBB", 180},
    {"EBSBBB", 180},
    {"SBBBSE", 70},
    {"ESBBBS", 70},
    {"SBSBBE", 60},
    {"SBBSBE", 60},
    {"EBSBBS", 60},
    {"EBBSBS", 60},
    {"EBSBSB", 60},
    {"BSBSBE", 60},
    {"SBSBSE", 50},
    {"ESBSBS", 50},
    {"EBBSSS", 40},
    {"SSSBBE", 40},
    {"EBSBSS", 40},
    {"SSBSBE", 40},
    {"SSBSSS", 30},
    {"SSSSBW", 20},
    {"WBSSSS", 20},
    {"SBSSBS", 50},
    {"SBSSBW", 40},
    {"WBSSBS", 40},
    {"WSBSSS", 30},
    {"SSSBSW", 30},
    {"EBBBSS", 60},
    {"SSBBBE", 60},
    {"WSBBSS", 50},
    {"SBBSWS", 50},
    {"WSSBBS", 50},
    {"SSBBSW", 50},
    {"SWSBBS", 50},
    {"SBBSSW", 50},
    {"BBBBSE", 190},
    {"ESBBBB", 190},
};

// Slots are 1-based; later offsets move down one place, so they stay in ascending order.
void removeOffset(Template& t, int32_t slot) {
    for (int32_t k = slot; k < t.emptyCount; ++k) t.emptyPos[k] = t.emptyPos[k + 1];
    --t.emptyCount;
}

// 1-based letter position of the first occurrence of run in pattern, 0 if none.
int32_t firstOccurrence(const Template& t, const char* run) {
    const char* hit = std::strstr(t.pattern.data(), run);
    return hit ? static_cast<int32_t>(hit - t.pattern.data()) + 1 : 0;
}

}  // namespace

int32_t buildTemplates() {
    // The fresh table also zeroes each pattern's seventh byte, the terminator that strlen and
    // strstr depend on.
    templates = TemplateTable{};
    windowIndex.fill(0);

    // This count must agree with the size of baseTemplates, the loop limits below and
    // TemplateSlots, which is 2 * 82 + 1.
    templateCount = 82;
    for (int32_t n = 1; n <= 82; ++n) {
        Template& t = templates[n];
        std::memcpy(t.pattern.data(), baseTemplates[n - 1].pattern, 6);
        t.score = baseTemplates[n - 1].score;
        t.length = static_cast<int32_t>(std::strlen(t.pattern.data()));
        t.owner = CellOwn;
    }

    // Mirror without reversing: exchange B and W, keep S, E and the letter order.
    for (int32_t n = 1; n <= 82; ++n) {
        Template& m = templates[++templateCount];
        m.pattern = templates[n].pattern;
        for (int32_t k = 0; k < 6; ++k) {
            char& c = m.pattern[k];
            // The else matters: a second independent test would turn the new W straight back into
            // B.
            if (c == 'B') c = 'W';
            else if (c == 'W') c = 'B';
        }
        m.score = templates[n].score;
        m.length = templates[n].length;
        m.owner = CellOpponent;
    }

    for (int32_t n = 1; n <= templateCount; ++n) {
        Template& t = templates[n];
        t.emptyCount = 0;
        for (int32_t k = 0; k < 6; ++k)
            if (t.pattern[k] == 'S') t.emptyPos[++t.emptyCount] = static_cast<int8_t>(k);
    }

    // Long empty runs at an end: the outermost empty cells are not worth playing.
    for (int32_t n = 1; n <= templateCount; ++n)
        if (firstOccurrence(templates[n], "SSSS") == 1) removeOffset(templates[n], 1);
    // SSSSBW is trimmed by both passes, from offsets 0,1,2,3 to 1,2,3 and then 2,3. A run at
    // letter 4 ends the pattern, so lowering the count drops its last cell; this brings SSBSSS
    // from five offsets to the four that PackedTemplate can hold.
    for (int32_t n = 1; n <= templateCount; ++n) {
        Template& t = templates[n];
        int32_t p = firstOccurrence(t, "SSS");
        if (p == 1) removeOffset(t, 1);
        else if (p == 4) --t.emptyCount;
    }

    for (int32_t n = 1; n <= templateCount; ++n) {
        const Template& t = templates[n];
        int32_t key = 0;
        // WBBBBS gives 3752, from digits 3,2,2,2,2,0 in base 4.
        for (int32_t k = 0; k < 6; ++k) key = key * 4 + letterCode(t.pattern[k]);
        windowIndex[key] = n;
    }

    otherScore = {};
    // Counted apart from templateCount, which keeps excluding the copies. Copying after the
    // trimming gives them the final offsets.
    int32_t records = templateCount;
    for (int32_t n = 1; n <= templateCount; ++n) {
        const int32_t score = templates[n].score == 70 ? 60 : templates[n].score == 180 ? 190 : 0;
        if (!score) continue;
        templates[++records] = templates[n];
        templates[records].score = score;
        otherScore[n] = static_cast<uint8_t>(records);
    }

    for (int32_t key = 0; key < WindowIndexSize; ++key) packedWindowIndex[key] = static_cast<uint8_t>(windowIndex[key]);
    packedTemplates = {};
    candidateBits = {};
    // Starts at 1 because record 0 scores 0, which rankScores does not contain.
    for (int32_t n = 1; n <= records; ++n) {
        const Template& t = templates[n];
        PackedTemplate& p = packedTemplates[n];
        p.score = static_cast<uint8_t>(t.score);
        while (rankScores[p.rank] != t.score) ++p.rank;
        p.owner = static_cast<uint8_t>(t.owner);
        p.count = static_cast<uint8_t>(t.emptyCount);
        for (int32_t k = 1; k <= t.emptyCount; ++k) {
            p.offset[k - 1] = static_cast<uint8_t>(t.emptyPos[k]);
            // Offsets 0 and 5 of SBBBBS set bits 10 and 0, giving 0x401; its mirror gets 0x802.
            candidateBits[n] |= static_cast<uint16_t>(1u << (2 * (5 - t.emptyPos[k]) + (t.owner - CellOwn)));
        }
    }
    return templateCount;
}

int32_t rescored(int32_t t, int32_t score) {
    if (templates[t].score == score) return t;
    // otherScore has no entries for the appended records, hence the bound. Template 14 (SBBBSW,
    // 70) yields 173 for 60 and 0 for 50, while record 173 yields 0 for 70: the link runs one way.
    const int32_t other = t < TemplateSlots ? otherScore[t] : 0;
    return other && templates[other].score == score ? other : 0;
}
