#include "eval/fast_evaluate.h"

#include <algorithm>

#include "eval/candidates.h"
#include "eval/selection.h"
#include "templates/templates.h"

namespace {

constexpr int32_t ScoreClasses = 8;

// Template scores from the highest down, as generation walks the buckets.
int32_t scoreClass(int32_t score) {
    switch (score) {
        case 190: return 0;
        case 180: return 1;
        case 70: return 2;
        case 60: return 3;
        case 50: return 4;
        case 40: return 5;
        case 30: return 6;
        default: return 7;  // 20
    }
}

bool canCombine(int32_t score) {
    return score == LevelTwo || score == LevelOpenTwo || score == LevelThree || score == LevelOpenThree;
}

int32_t ownerOf(const CompactCandidate& c) { return c.info >> 4; }
int32_t directionOf(const CompactCandidate& c) { return c.info & 15; }
int32_t slotOf(const CompactCandidate& c) { return c.cell * 2 + (ownerOf(c) == CellOpponent); }

Candidate expand(const CompactCandidate& c) {
    return {c.cell / BoardSide, c.cell % BoardSide, c.score, directionOf(c), 0, ownerOf(c)};
}

// Files the matches by score, in scan order within each score, and notes the
// best template score of each side; returns whether there are any.
bool fileMatches(GameState& game, const WindowBoard& wb, EvalScratch& s) {
    game.scoreBoardCount = wrapAdd(game.scoreBoardCount, 1);
    s.matchCount.fill(0);
    s.bestTemplate = {};
    int32_t any = 0;
    for (int32_t word = 0; word < MatchWords; ++word)
        for (uint64_t bits = wb.matched[word]; bits; bits &= bits - 1) {
            const int32_t w = word * 64 + __builtin_ctzll(bits);
            const Template& t = templates[wb.templateOf[w]];
            const int32_t k = scoreClass(t.score);
            s.matchesByScore[k][s.matchCount[k]++] = static_cast<uint16_t>(w);
            int32_t& best = t.owner == CellOwn ? s.bestTemplate.own : s.bestTemplate.opponent;
            best = std::max(best, t.score);
            any = 1;
        }
    return any;
}

// One candidate per candidate offset of the matches of the given classes,
// in the order generation makes them.
void generate(const WindowBoard& wb, EvalScratch& s, int32_t firstClass, int32_t lastClass, int32_t onlyOwner) {
    const auto& geometry = windowGeometry();
    size_t needed = 1;
    for (int32_t k = firstClass; k <= lastClass; ++k) needed += 4 * static_cast<size_t>(s.matchCount[k]);
    if (s.list.size() < needed) s.list.resize(needed);
    int32_t n = 0;
    for (int32_t k = firstClass; k <= lastClass; ++k)
        for (int32_t m = 0; m < s.matchCount[k]; ++m) {
            const uint16_t w = s.matchesByScore[k][m];
            const Template& t = templates[wb.templateOf[w]];
            if (onlyOwner && t.owner != onlyOwner) continue;
            const WindowGeometry& g = geometry[w];
            const uint8_t info = static_cast<uint8_t>(g.direction | t.owner << 4);
            for (int32_t e = 1; e <= t.emptyCount; ++e)
                s.list[++n] = {g.cell[t.emptyPos[e]], static_cast<uint8_t>(t.score), info};
        }
    s.count = n;
}

// Only candidates of one side on one cell, in different directions, can
// raise each other: each such candidate meets just those, in list order, as
// the pair walk over the whole list would have it.
void applyBonuses(EvalScratch& s) {
    if (++s.epoch == 0) {
        s.slotEpoch.fill(0);
        s.epoch = 1;
    }
    const int32_t n = s.count;
    for (int32_t i = 1; i <= n; ++i) {
        const CompactCandidate& c = s.list[i];
        if (!canCombine(c.score)) continue;
        const int32_t slot = slotOf(c);
        if (s.slotEpoch[slot] != s.epoch) {
            s.slotEpoch[slot] = s.epoch;
            s.directions[slot] = 0;
            s.firstInSlot[slot] = 0;
        }
        s.directions[slot] |= static_cast<uint8_t>(1 << directionOf(c));
    }
    s.crossing.clear();
    if (s.nextInSlot.size() < static_cast<size_t>(n) + 1) s.nextInSlot.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const CompactCandidate& c = s.list[i];
        if (!canCombine(c.score)) continue;
        const int32_t slot = slotOf(c);
        const uint8_t d = s.directions[slot];
        if ((d & (d - 1)) == 0) continue;  // a single direction: nothing to cross
        s.nextInSlot[i] = 0;
        if (s.firstInSlot[slot] == 0) s.firstInSlot[slot] = i;
        else s.nextInSlot[s.lastInSlot[slot]] = i;
        s.lastInSlot[slot] = i;
        s.crossing.push_back(i);
    }
    for (int32_t a : s.crossing) {
        CompactCandidate& A = s.list[a];
        for (int32_t b = s.firstInSlot[slotOf(A)]; b; b = s.nextInSlot[b]) {
            const CompactCandidate& B = s.list[b];
            if (directionOf(B) == directionOf(A)) continue;
            const int32_t raised = combinationBonus(A.score, B.score);
            if (raised != A.score) {
                A.score = static_cast<uint8_t>(raised);  // a raised score matches no threshold: done
                break;
            }
        }
    }
}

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
    generate(wb, scratch, 0, ScoreClasses - 1, 0);
    applyBonuses(scratch);
    BestScores best;
    for (int32_t i = 1; i <= scratch.count; ++i) {
        const CompactCandidate& c = scratch.list[i];
        int32_t& b = ownerOf(c) == CellOwn ? best.own : best.opponent;
        b = std::max<int32_t>(b, c.score);
    }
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
    BestScores best = scratch.bestTemplate;
    for (int32_t owner : {CellOwn, CellOpponent}) {
        int32_t& b = owner == CellOwn ? best.own : best.opponent;
        if (!canCombine(b)) continue;
        generate(wb, scratch, scoreClass(LevelOpenThree), scoreClass(LevelTwo), owner);
        applyBonuses(scratch);
        for (int32_t i = 1; i <= scratch.count; ++i) b = std::max<int32_t>(b, scratch.list[i].score);
    }
    return positionValue(best, side);
}
