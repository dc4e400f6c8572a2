#include "eval/fast_evaluate.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "eval/candidates.h"
#include "eval/fast_steps.h"
#include "eval/selection.h"
#include "templates/templates.h"

namespace {

// Calls f(w, e, t, g) for candidate offset e of each rank-k match, window w
// with template t at g, in the order generation makes them.
template <typename F>
void forEachCandidate(const WindowBoard& wb, int32_t k, F f) {
    const auto& geometry = windowGeometry();
    forEachMatch(wb.matches[k][0], wb.matches[k][1], [&](int32_t w) {
        // Locals, not reads through references: the stores f makes may alias them.
        const PackedTemplate t = packedTemplates[wb.templateOf[w]];
        const WindowGeometry g = geometry[w];
        for (int32_t e = 0; e < t.count; ++e) f(w, e, t, g);
    });
}

// A named record's place in the sort: its window and candidate offset.
static_assert(WindowSlots * 8 <= INT16_MAX, "a place fits the sort's 16 bits");
int16_t namedPlace(int32_t w, int32_t e) { return static_cast<int16_t>(w * 8 + e); }

static_assert(std::endian::native == std::endian::little, "a window's first place is the lowest of the four");
// The records of window w's four candidate offsets, all of one key: one
// store for the keys and one for the places.
void storeFourRecords(uint8_t* key, int16_t* place, uint8_t k, int32_t w) {
    const uint32_t keys = k * 0x01010101u;
    const uint64_t places = static_cast<uint64_t>(namedPlace(w, 0)) * 0x0001000100010001ull + 0x0003000200010000ull;
    std::memcpy(key, &keys, sizeof keys);
    std::memcpy(place, &places, sizeof places);
}

// Candidate offset e of template t in the window at g, scoring score.
Candidate candidateAt(const PackedTemplate& t, const WindowGeometry& g, int32_t e, int32_t score) {
    const int32_t cell = candidateCell(g, t, e);
    return {cell / BoardSide, cell % BoardSide, score, g.direction, 0, t.owner};
}

// The cell of a named record's place in the sort: its window and offset.
int32_t cellOfPlace(const WindowBoard& wb, int32_t place) {
    return candidateCell(windowGeometry()[place >> 3], packedTemplates[wb.templateOf[place >> 3]], place & 7);
}

// The candidates scoring 40 and more, in generation order, straight into the
// sort, raised where they cross. Only candidates of one side on one cell, in
// different directions, raise each other, and in list order a slot's
// candidates fall in score. A candidate meets, in list order, first those
// before it, each already raised by one after it and so raising nothing,
// then those after it, the first of which in another direction raises it.
// So each waits on its slot for the next candidate in another direction.
// Returns the best raised score of each side (0 when nothing was raised).
BestScores generateNamed(const WindowBoard& wb, EvalScratch& s) {
    nextEpoch(s);
    // Locals throughout: every byte stored may alias what is read through s.
    uint8_t* const key = sortKeys(s.sort);
    int16_t* const place = s.sort.place.data();
    const CrossingLines& lines = s.crossingLines;
    const auto& geometry = windowGeometry();
    const int32_t crossingSlots = markCrossingLines(wb, s.crossingLines, s.crossingSlots);
    // The records first, noting the windows with candidates on crossing
    // slots (each noted in any case, kept only if so: most are not, too
    // irregularly to branch on); then those windows' candidates, in list order.
    CrossedWindow* const crossedWindows = s.crossedWindows.data();
    int32_t n = 0, noted = 0;
    for (int32_t k = 0; k <= LastCombiningRank; ++k) {
        const bool combining = combiningRank(k);
        forEachMatch(wb.matches[k][0], wb.matches[k][1], [&](int32_t w) {
            const uint8_t number = wb.templateOf[w];
            const PackedTemplate t = packedTemplates[number];
            const int32_t first = n + 1;
            // All four offsets' records at once, whatever the count: those
            // past it lie beyond the list, which the next window or the
            // counted records overwrite.
            storeFourRecords(key + first, place + first, sortKey(t.score), w);
            n += t.count;
            if (!combining) return;
            const uint32_t crossed = windowCrossings(lines, geometry[w]) & candidateBits[number];
            crossedWindows[noted] = {static_cast<int16_t>(w), static_cast<int16_t>(first), crossed};
            noted += crossed != 0;
        });
    }
    CrossingCandidate* const crossing = s.crossing.data();
    int32_t c = 0;
    const uint32_t epoch = s.epoch;
    BestScores raised;
    for (int32_t i = 0; i < noted; ++i) {
        const CrossedWindow& x = crossedWindows[i];
        const uint8_t number = wb.templateOf[x.window];
        const PackedTemplate t = packedTemplates[number];
        const WindowGeometry g = geometry[x.window];
        const uint32_t bits = candidateBits[number];
        // The window's candidates on crossing slots, in list order: the first cell highest.
        for (uint32_t crossed = x.crossed; crossed;) {
            const int32_t b = 31 - std::countl_zero(crossed);
            crossed ^= 1u << b;
            // The candidates before it, at most three, each two bits above
            // the next: the product sums them into bits 10 and 11, no carry.
            const int32_t e = static_cast<int32_t>((bits >> (b + 2)) * 0x555u >> 10 & 3);
            const int32_t slot = threatSlot(g.origin + (5 - b / 2) * g.step, t.owner);
            crossing[++c] = {x.first + e, 0, t.score};
            const auto direction = static_cast<uint8_t>(g.direction);
            if (s.slotEpoch[slot] != epoch) {
                s.slotEpoch[slot] = epoch;
            } else if (s.waitingDirection[slot] == direction) {
                crossing[c].next = s.waiting[slot];
            } else {
                int32_t& best = slot & 1 ? raised.opponent : raised.own;
                for (int32_t a = s.waiting[slot]; a; a = crossing[a].next) {
                    crossing[a].score = combinationBonus(crossing[a].score, t.score);
                    key[crossing[a].position] = sortKey(crossing[a].score);
                    best = std::max(best, crossing[a].score);
                }
            }
            s.waiting[slot] = c;
            s.waitingDirection[slot] = direction;
        }
    }
    clearCrossingLines(s.crossingLines, s.crossingSlots, crossingSlots);
    s.sort.count = n;
    s.crossingCount = c;
    return raised;
}

// The whole list in generation order, as the plain sort takes it, with the
// raises generation made.
void generateAll(const WindowBoard& wb, EvalScratch& s) {
    s.list.resize(1);
    for (int32_t k = 0; k < TemplateScoreRanks; ++k)
        forEachCandidate(wb, k, [&](int32_t, int32_t e, const PackedTemplate& t, const WindowGeometry& g) {
            s.list.push_back(candidateAt(t, g, e, t.score));
        });
    for (int32_t c = 1; c <= s.crossingCount; ++c) s.list[s.crossing[c].position].score = s.crossing[c].score;
}

constexpr int32_t FirstCountedRank = LastCombiningRank + 1;

// The sort's list: the named records are in, and those scoring 30 and 20,
// which nothing raises, follow by count alone.
void beginSort(const WindowBoard& wb, EvalScratch& s) {
    int32_t total = 0;
    for (int32_t k = 0; k < TemplateScoreRanks; ++k) total += wb.candidates[k];
    beginCandidateSort(s.sort, total);
    if (s.crossing.size() <= static_cast<size_t>(total)) s.crossing.resize(static_cast<size_t>(total) + 1);
}
void appendCountedRanks(const WindowBoard& wb, EvalScratch& s) {
    for (int32_t k = FirstCountedRank; k < TemplateScoreRanks; ++k)
        if (wb.candidates[k]) appendCounted(s.sort, rankScores[k], wb.candidates[k]);
}

// The sorted list as the selection reads it: off the emulated sort while the
// records read have their identity; once a counted one is reached, the
// whole list is generated and the plain sort of it takes
// over, carried out only as far as the selection reads. Its segments are
// disjoint, so sorting one before another, or not at all, changes nothing in
// the positions that are read.
struct SortedReader {
    const WindowBoard& wb;
    EvalScratch& s;
    bool plain = false;
    int32_t finalBelow = 1;  // plain: positions below this are in place

    // Inline into the selection's walk: the plain sort, which hardly ever
    // takes over, stays out of line.
    [[gnu::always_inline]] CellScore operator()(int32_t k) {
        if (!plain) {
            const int32_t place = sortedPlace(s.sort, k);
            if (place != Counted) [[likely]] return {cellOfPlace(wb, place), scoreAt(s.sort, k)};
        }
        return plainAt(k);
    }

    [[gnu::noinline]] CellScore plainAt(int32_t k) {
        if (!plain) {
            plain = true;
            generateAll(wb, s);
            s.pendingSegments.assign(1, {1, workingCount(s.list)});
        }
        while (k >= finalBelow) {
            auto [lo, hi] = s.pendingSegments.back();
            s.pendingSegments.pop_back();
            if (hi - lo > 0) {
                const int32_t p = partitionByScore(s.list, lo, hi);
                s.pendingSegments.push_back({p + 1, hi});
                s.pendingSegments.push_back({lo, p});
            } else {
                finalBelow = hi + 1;
            }
        }
        return {s.list[k].x * BoardSide + s.list[k].y, s.list[k].score};
    }
};

}  // namespace

int32_t evaluateWindowBoard(GameState& game, WindowBoard& wb, CandidateList& out, int32_t side, EvalScratch& scratch) {
    const FiledByRule filed(game, wb, scratch.records, scratch.forbidden);
    const BestScores templates = readBestTemplates(game, rankCounts(wb));
    beginSort(wb, scratch);
    const BestScores best = higher(templates, generateNamed(wb, scratch));
    appendCountedRanks(wb, scratch);
    if (selectCandidatesWith(scratch.sort.count, SortedReader{wb, scratch}, ChosenCells{}, out) == 0)
        sendMessage(game, "no moves found to return");
    return positionValue(best, side);
}
