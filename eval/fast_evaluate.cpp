#include "eval/fast_evaluate.h"

#include <algorithm>

#include "eval/candidates.h"
#include "eval/selection.h"
#include "templates/templates.h"

namespace {

constexpr int32_t FirstCombiningRank = 2;  // 70 down to 40: the scores a crossing can raise
constexpr int32_t LastCombiningRank = 5;

int32_t ownerOf(const CompactCandidate& c) { return c.info >> 4; }
int32_t directionOf(const CompactCandidate& c) { return c.info & 15; }
int32_t slotOf(int32_t cell, int32_t owner) { return cell * 2 + (owner == CellOpponent); }

Candidate expand(const CompactCandidate& c) {
    return {c.cell / BoardSide, c.cell % BoardSide, c.score, directionOf(c), 0, ownerOf(c)};
}

// Files the matches by score, in scan order within each score, and notes the
// best template score of each side; returns whether there are any.
bool fileMatches(GameState& game, const WindowBoard& wb, EvalScratch& s) {
    game.scoreBoardCount = wrapAdd(game.scoreBoardCount, 1);
    s.matchCount.fill(0);
    s.bestTemplate = {};
    for (int32_t word = 0; word < MatchWords; ++word)
        for (uint64_t bits = wb.matched[word]; bits; bits &= bits - 1) {
            const int32_t w = word * 64 + __builtin_ctzll(bits);
            const PackedTemplate& t = packedTemplates[wb.templateOf[w]];
            s.matchesByScore[t.rank][s.matchCount[t.rank]++] = static_cast<uint16_t>(w);
            int32_t& best = t.owner == CellOwn ? s.bestTemplate.own : s.bestTemplate.opponent;
            best = std::max<int32_t>(best, t.score);
        }
    return s.bestTemplate.own || s.bestTemplate.opponent;
}

// One candidate per candidate offset of the matches of ranks first..last (of
// one side, when onlyOwner is set), in the order generation makes them. For
// the scores a crossing can raise, notes the directions each side threatens
// each cell in, and where in the list those candidates start and end.
void generate(const WindowBoard& wb, EvalScratch& s, int32_t first, int32_t last, int32_t onlyOwner) {
    const auto& geometry = windowGeometry();
    size_t needed = 1;
    for (int32_t k = first; k <= last; ++k) needed += 4 * static_cast<size_t>(s.matchCount[k]);
    if (s.list.size() < needed) s.list.resize(needed);
    if (++s.epoch == 0) {
        s.slotEpoch.fill(0);
        s.epoch = 1;
    }
    int32_t n = 0;
    s.combiningFrom = 1;
    for (int32_t k = first; k <= last; ++k) {
        const bool combining = k >= FirstCombiningRank && k <= LastCombiningRank;
        if (k == FirstCombiningRank) s.combiningFrom = n + 1;
        for (int32_t m = 0; m < s.matchCount[k]; ++m) {
            const uint16_t w = s.matchesByScore[k][m];
            const PackedTemplate& t = packedTemplates[wb.templateOf[w]];
            if (onlyOwner && t.owner != onlyOwner) continue;
            const WindowGeometry& g = geometry[w];
            const uint8_t info = static_cast<uint8_t>(g.direction | t.owner << 4);
            for (int32_t e = 0; e < t.count; ++e) {
                const int16_t cell = static_cast<int16_t>(g.origin + t.offset[e] * g.step);
                s.list[++n] = {cell, t.score, info};
                if (!combining) continue;
                const int32_t slot = slotOf(cell, t.owner);
                if (s.slotEpoch[slot] != s.epoch) {
                    s.slotEpoch[slot] = s.epoch;
                    s.directions[slot] = 0;
                    s.firstInSlot[slot] = 0;
                }
                s.directions[slot] |= static_cast<uint8_t>(1 << g.direction);
            }
        }
        if (k == LastCombiningRank) s.combiningTo = n;
    }
    if (last < LastCombiningRank) s.combiningTo = n;
    s.count = n;
}

// Only candidates of one side on one cell, in different directions, can
// raise each other: each such candidate meets just those, in list order, as
// the pair walk over the whole list would have it. Returns the best raised
// score of each side (0 when nothing was raised).
BestScores applyBonuses(EvalScratch& s) {
    s.crossing.clear();
    if (s.nextInSlot.size() < static_cast<size_t>(s.count) + 1) s.nextInSlot.resize(static_cast<size_t>(s.count) + 1);
    for (int32_t i = s.combiningFrom; i <= s.combiningTo; ++i) {
        const CompactCandidate& c = s.list[i];
        const int32_t slot = slotOf(c.cell, ownerOf(c));
        const uint8_t d = s.directions[slot];
        if ((d & (d - 1)) == 0) continue;  // a single direction: nothing to cross
        s.nextInSlot[i] = 0;
        if (s.firstInSlot[slot] == 0) s.firstInSlot[slot] = i;
        else s.nextInSlot[s.lastInSlot[slot]] = i;
        s.lastInSlot[slot] = i;
        s.crossing.push_back(i);
    }
    BestScores raised;
    for (int32_t a : s.crossing) {
        CompactCandidate& A = s.list[a];
        for (int32_t b = s.firstInSlot[slotOf(A.cell, ownerOf(A))]; b; b = s.nextInSlot[b]) {
            const CompactCandidate& B = s.list[b];
            if (directionOf(B) == directionOf(A)) continue;
            const int32_t score = combinationBonus(A.score, B.score);
            if (score != A.score) {
                A.score = static_cast<uint8_t>(score);  // a raised score matches no threshold: done
                int32_t& best = ownerOf(A) == CellOwn ? raised.own : raised.opponent;
                best = std::max(best, score);
                break;
            }
        }
    }
    return raised;
}

BestScores higher(BestScores a, BestScores b) { return {std::max(a.own, b.own), std::max(a.opponent, b.opponent)}; }

// The specified sort, carried out only as far as the selection reads: the
// segments it leaves are disjoint, so sorting one before another, or not at
// all, changes nothing in the positions that are read.
struct LazySort {
    EvalScratch& s;
    int32_t finalBelow = 1;  // positions below this are in place

    Candidate operator()(int32_t k) {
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
        return expand(s.list[k]);
    }
};

}  // namespace

int32_t evaluateWindowBoard(GameState& game, const WindowBoard& wb, CandidateList& out, int32_t side,
                            EvalScratch& scratch) {
    fileMatches(game, wb, scratch);
    generate(wb, scratch, 0, TemplateScoreRanks - 1, 0);
    const BestScores best = higher(scratch.bestTemplate, applyBonuses(scratch));
    scratch.pendingSegments.assign(1, {1, scratch.count});
    if (selectCandidatesFrom(scratch.count, LazySort{scratch}, out) == 0)
        sendMessage(game, "no moves found to return");
    return positionValue(best, side);
}

int32_t leafValue(GameState& game, const WindowBoard& wb, int32_t side, EvalScratch& scratch) {
    if (!fileMatches(game, wb, scratch)) {
        sendMessage(game, "no moves found to return");
        return positionValue({}, side);
    }
    // A side's best is its best template score, unless that is an open three
    // down to a two, which crossings of its own threats can raise.
    const BestScores& best = scratch.bestTemplate;
    auto combining = [](int32_t score) { return score >= LevelTwo && score <= LevelOpenThree; };
    const bool own = combining(best.own), opponent = combining(best.opponent);
    if (!own && !opponent) return positionValue(best, side);
    generate(wb, scratch, FirstCombiningRank, LastCombiningRank, own && opponent ? 0 : own ? CellOwn : CellOpponent);
    return positionValue(higher(best, applyBonuses(scratch)), side);
}
