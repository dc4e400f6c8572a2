#include "eval/fast_evaluate.h"

#include <algorithm>

#include "eval/selection.h"
#include "templates/templates.h"

namespace {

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

// Matches in scan order within each score, then one candidate per offset.
void generate(GameState& game, const WindowBoard& wb, EvalScratch& s) {
    game.scoreBoardCount = wrapAdd(game.scoreBoardCount, 1);
    for (auto& bucket : s.matchesByScore) bucket.clear();
    for (int32_t word = 0; word < MatchWords; ++word)
        for (uint64_t bits = wb.matched[word]; bits; bits &= bits - 1) {
            const int32_t w = word * 64 + __builtin_ctzll(bits);
            s.matchesByScore[scoreClass(templates[wb.templateOf[w]].score)].push_back(static_cast<uint16_t>(w));
        }
    const auto& geometry = windowGeometry();
    constexpr int32_t dx[5] = {0, 1, 0, 1, -1}, dy[5] = {0, 0, 1, 1, 1};
    s.list.resize(1);
    for (const auto& bucket : s.matchesByScore)
        for (uint16_t w : bucket) {
            const Template& t = templates[wb.templateOf[w]];
            const WindowGeometry& g = geometry[w];
            for (int32_t k = 1; k <= t.emptyCount; ++k) {
                const int32_t p = t.emptyPos[k];
                s.list.push_back({g.x0 + p * dx[g.direction], g.y0 + p * dy[g.direction], t.score,
                                  g.direction, 0, t.owner});
            }
        }
}

// Only candidates on one cell can raise each other, so each candidate is
// compared with its own cell's candidates, in list order as the pair walk would.
void applyBonusesByCell(EvalScratch& s) {
    const int32_t n = workingCount(s.list);
    if (++s.epoch == 0) {
        s.cellEpoch.fill(0);
        s.epoch = 1;
    }
    s.nextOnCell.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        const Candidate& c = s.list[i];
        if (!canCombine(c.score)) continue;
        const int32_t cell = c.x * BoardSide + c.y;
        s.nextOnCell[i] = 0;
        if (s.cellEpoch[cell] != s.epoch) {
            s.cellEpoch[cell] = s.epoch;
            s.firstOnCell[cell] = i;
        } else {
            s.nextOnCell[s.lastOnCell[cell]] = i;
        }
        s.lastOnCell[cell] = i;
    }
    for (int32_t a = 1; a <= n; ++a) {
        Candidate& A = s.list[a];
        if (!canCombine(A.score)) continue;
        for (int32_t b = s.firstOnCell[A.x * BoardSide + A.y]; b; b = s.nextOnCell[b]) {
            const Candidate& B = s.list[b];
            if (B.owner != A.owner || B.direction == A.direction) continue;
            const int32_t raised = combinationBonus(A.score, B.score);
            if (raised != A.score) {
                A.score = raised;  // a raised score matches no threshold: done
                break;
            }
        }
    }
}

}  // namespace

int32_t evaluateWindowBoard(GameState& game, const WindowBoard& wb, CandidateList& out, int32_t side,
                            EvalScratch& scratch) {
    generate(game, wb, scratch);
    applyBonusesByCell(scratch);
    sortCandidates(scratch.list, 1, workingCount(scratch.list));
    const BestScores best = bestScores(scratch.list);
    if (selectCandidates(scratch.list, out) == 0) sendMessage(game, "no moves found to return");
    return positionValue(best, side);
}

int32_t leafValue(GameState& game, const WindowBoard& wb, int32_t side, EvalScratch& scratch) {
    generate(game, wb, scratch);
    applyBonusesByCell(scratch);
    BestScores best;
    const int32_t n = workingCount(scratch.list);
    for (int32_t i = 1; i <= n; ++i) {
        const Candidate& c = scratch.list[i];
        int32_t& b = c.owner == CellOwn ? best.own : best.opponent;
        b = std::max(b, c.score);
    }
    if (n == 0) sendMessage(game, "no moves found to return");
    return positionValue(best, side);
}
