// A leaf's value read off the window board without placing its stone: the
// best template of each side and the crossings that can raise it.
#include <bit>

#include "eval/fast_steps.h"
#include "templates/templates.h"

namespace {

// The best raise on one crossing slot, read off its counts. The slot's first
// candidate in list order has the slot's best rank, and the first it meets in
// another direction is the best ranked there: no later candidate on the slot
// is raised higher.
int32_t bestRaiseAt(ThreatCounts counts) {
    constexpr uint64_t Nibbles = 0x000f000f000f000full;  // one rank's count in each direction
    int32_t top = 0;
    uint64_t topLanes = 0;
    for (; top < CombiningRanks; ++top)
        if ((topLanes = threatLanes(counts >> 4 * top & Nibbles))) break;
    int32_t partner = top;
    if ((topLanes & (topLanes - 1)) == 0) {
        // One direction holds the best rank: the partner is the best in the others.
        const uint64_t others = counts & ~(uint64_t{0xffff} << (std::countr_zero(topLanes) & ~15));
        for (partner = top; partner < CombiningRanks; ++partner)
            if (others >> 4 * partner & Nibbles) break;
    }
    return combinationBonus(rankScores[top + FirstCombiningRank], rankScores[partner + FirstCombiningRank]);
}

void raiseAt(BestScores& raised, int32_t slot, ThreatCounts counts) {
    int32_t& best = slot & 1 ? raised.opponent : raised.own;
    best = std::max(best, bestRaiseAt(counts));
}

// The best raised score of each side (0 when nothing is raised), skipping the
// slots s marks as touched.
BestScores bestRaises(const WindowBoard& wb, const EvalScratch& s) {
    BestScores raised;
    forEachCrossingSlot(wb, [&](int32_t slot) {
        if (s.touchEpoch[slot] != s.epoch) raiseAt(raised, slot, wb.threats[slot]);
    });
    return raised;
}

// The best raised score of each side were the changes made: the slots they
// touch are counted afresh, in the scratch, and the rest read as they stand.
BestScores raisesAfter(const WindowBoard& wb, const WindowChange* changes, int32_t n, EvalScratch& s) {
    int32_t touched = 0;
    for (int32_t c = 0; c < n; ++c)
        for (const auto& [t, sign] : {std::pair{changes[c].before, -1}, std::pair{changes[c].after, 1}}) {
            const PackedTemplate& p = packedTemplates[t];
            if (!t || !combiningRank(p.rank)) continue;
            const int32_t r = p.rank - FirstCombiningRank, way = sign;  // a lambda may not name a binding
            forEachThreat(windowGeometry()[changes[c].window], p, [&](int32_t slot, int32_t d) {
                if (s.touchEpoch[slot] != s.epoch) {
                    s.touchEpoch[slot] = s.epoch;
                    s.touchedAt[slot] = touched;
                    s.touched[touched++] = {slot, wb.threats[slot]};
                }
                s.touched[s.touchedAt[slot]].counts += threatUnit(d, r, way);
            });
        }
    BestScores raised = bestRaises(wb, s);
    for (int32_t i = 0; i < touched; ++i)
        if (crossingThreats(s.touched[i].counts)) raiseAt(raised, s.touched[i].slot, s.touched[i].counts);
    return raised;
}

// A leaf's value from its window counts: a side's best is its best template
// score, unless that is an open three down to a two, which crossings of its
// own threats can raise.
template <typename Raises>
int32_t leafValueFrom(GameState& game, const RankCounts& windows, int32_t side, Raises raises) {
    const BestScores best = readBestTemplates(game, windows);
    if (!best.own && !best.opponent) {
        sendMessage(game, "no moves found to return");
        return positionValue({}, side);
    }
    auto combining = [](int32_t score) { return score >= LevelTwo && score <= LevelOpenThree; };
    if (!combining(best.own) && !combining(best.opponent)) return positionValue(best, side);
    return positionValue(higher(best, raises()), side);
}

// A leaf's value once its window changes are known.
int32_t leafValueWith(GameState& game, const WindowBoard& wb, const WindowChange* changes, int32_t n, int32_t side,
                      EvalScratch& scratch) {
    RankCounts windows = rankCounts(wb);
    for (int32_t c = 0; c < n; ++c) {
        const PackedTemplate &before = packedTemplates[changes[c].before], &after = packedTemplates[changes[c].after];
        // Counted whether or not there is a template, by nothing for none
        // (rank 0, side masked into range): too irregular to branch on.
        windows[before.rank][sideIndex(before.owner) & 1] -= changes[c].before != 0;
        windows[after.rank][sideIndex(after.owner) & 1] += changes[c].after != 0;
    }
    return leafValueFrom(game, windows, side, [&] {
        nextEpoch(scratch);
        return raisesAfter(wb, changes, n, scratch);
    });
}

// Under a rule: the stone's changes, each to the record the rule gives its
// new template, and every other judged window the rule files otherwise,
// judged with the stone on the board.
int32_t ruleLeafValueAfter(GameState& game, WindowBoard& wb, Move move, int32_t side, EvalScratch& s) {
    std::array<WindowChange, MaxWindowChanges> stone;
    const int32_t n = windowChanges(wb, move.x, move.y, side, stone);
    nextEpoch(s);
    for (int32_t c = 0; c < n; ++c) s.changedEpoch[stone[c].window] = s.epoch;
    const BareCell bare = setBareCell(wb, move.x, move.y, side);
    const RuleWindows windows(shapeRuleOf(game), wb, s.forbidden);
    s.changes.clear();
    for (int32_t c = 0; c < n; ++c) {
        WindowChange change = stone[c];
        if (change.after && judgedByRule(packedTemplates[change.after].score))
            change.after = static_cast<uint8_t>(windows.record(change.window, change.after));
        if (change.after != change.before) s.changes.push_back(change);
    }
    forEachJudgedWindow(wb, [&](int32_t w, int32_t t) {
        if (s.changedEpoch[w] == s.epoch) return;
        const int32_t record = windows.record(w, t);
        if (record != t)
            s.changes.push_back({static_cast<uint16_t>(w), static_cast<uint8_t>(t), static_cast<uint8_t>(record)});
    });
    liftBareCell(wb, bare);
    return leafValueWith(game, wb, s.changes.data(), static_cast<int32_t>(s.changes.size()), side, s);
}

}  // namespace

int32_t leafValue(GameState& game, const WindowBoard& wb, int32_t side, EvalScratch& scratch) {
    nextEpoch(scratch);  // nothing touched
    return leafValueFrom(game, rankCounts(wb), side, [&] { return bestRaises(wb, scratch); });
}

int32_t leafValueAfter(GameState& game, WindowBoard& wb, Move move, int32_t side, EvalScratch& scratch) {
    if (game.rule != Rule::Freestyle) return ruleLeafValueAfter(game, wb, move, side, scratch);
    std::array<WindowChange, MaxWindowChanges> changes;
    const int32_t n = windowChanges(wb, move.x, move.y, side, changes);
    return leafValueWith(game, wb, changes.data(), n, side, scratch);
}
