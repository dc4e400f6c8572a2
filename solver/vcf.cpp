// Victory by continuous fours: every attacker move a four, every defender
// reply one of the cells that stop it, the last attacker move a five.
#include <algorithm>

#include "solver/search.h"

// Counts a node and tells whether the search may go on. Once false it stays false, since both
// flags are tested first. vcf and answerAll ask before placing a stone, so they can return at once
// with nothing to lift.
bool visit(Search& s) {
    if (s.outOfNodes || s.cancelled) return false;
    if (s.nodes >= s.maxNodes) {
        s.outOfNodes = true;
        return false;
    }
    if (++s.nodes % ProgressEvery == 0 && s.progress && s.progress(s.nodes, s.length)) {
        s.cancelled = true;
        return false;
    }
    return true;
}

// Expects the attacker's stone down and the defender to move. A defender who can win does so
// instead of answering the four, so that is asked before the stops. replies is written only for
// Forced and Unstoppable.
FourCheck defencesToFour(ThreatBoard& tb, CellList& wins, CellList& replies) {
    winningCells(tb, Attacker, wins);
    if (wins.count == 0) return FourCheck::NotFour;
    if (hasWinningCell(tb, Defender)) return FourCheck::DefenderWins;
    stoppingCells(tb, wins, Attacker, replies);
    return replies.count ? FourCheck::Forced : FourCheck::Unstoppable;
}

void orderMoves(const Search& s, CellList& moves, const uint8_t* windows, int32_t weight) {
    auto rank = [&](int32_t cell) {
        const int32_t near = s.lastAttacker < 0 ? 0 : std::min(cellDistance(cell, s.lastAttacker), 15);
        // Lower goes first. With weight 1 distance decides, as a cell lies in at most 20 windows
        // and a step costs 32: two steps off with 3 windows ranks 61, three steps off with 5 ranks
        // 91. With weight 128 one window is worth four steps.
        return near * 32 - weight * windows[cell];
    };
    std::stable_sort(moves.cells.begin(), moves.cells.begin() + moves.count,
                     [&](int16_t a, int16_t b) { return rank(a) < rank(b); });
}

// A four needs three attacker stones in a window free of defender stones
// with the move: only cells of such windows are tried.
void fourMoves(Search& s, CellList& out) {
    ThreatBoard& tb = s.tb;
    // Set only for the cells listed in cells, so out must hold no others when orderMoves reads it.
    uint8_t threes[BoardCells];
    CellList cells, threats;
    cellsOfKind(tb, AttackerThree, cells, threes);
    out.count = 0;
    winningCells(tb, Defender, threats);
    // Facing a five, the attacker must stop it, and the sequence goes on only if that stone also
    // fills a window of three. stoppingCells has already asked mayPlay.
    if (threats.count) {
        CellList stops;
        stoppingCells(tb, threats, Defender, stops);
        for (const int16_t cell : stops)
            if (cells.has(cell)) out.add(cell);
    } else {
        for (const int16_t cell : cells)
            if (mayPlay(tb, cell, Attacker)) out.add(cell);
    }
    orderMoves(s, out, threes, 1);
}

// Prefers a winning cell the defender may take, else the nearest cell open to him, or -1 if there
// is none. wins must not be empty.
int32_t sampleDefence(const ThreatBoard& tb, const CellList& wins) {
    for (const int16_t w : wins)
        if (mayPlay(tb, w, Defender)) return w;
    int32_t best = -1, bestDistance = BoardSide;
    for (int32_t x = PlayFirst; x <= tb.size; ++x)
        for (int32_t y = PlayFirst; y <= tb.size; ++y) {
            const int32_t cell = cellIndex(x, y);
            if (!emptyAt(tb, cell) || !mayPlay(tb, cell, Defender)) continue;
            const int32_t d = cellDistance(cell, wins.cells[0]);
            if (d < bestDistance) best = cell, bestDistance = d;
        }
    return best;
}

namespace {

// Every reply answered within `within` attacker moves.
Verdict answerAll(Search& s, const CellList& replies, int32_t within) {
    for (const int16_t r : replies) {
        if (!visit(s)) return {Outcome::Stop};
        placeStone(s.tb, r, Defender);
        const Verdict v = vcf(s, within);
        liftStone(s.tb, r, Defender);
        // One unanswered reply refutes the four; its cut flag goes along, so vcf learns whether a
        // longer bound could help.
        if (v.outcome != Outcome::Win) return v;
    }
    return {Outcome::Win};
}

ProofNode fiveAt(int32_t cell) { return {protocolCell(cell), ProofThreat::Five, false, {}}; }

// The sample defence to a four no move stops, and the five after it.
ProofNode unstoppableFour(ThreatBoard& tb, int32_t four, const CellList& wins) {
    ProofNode node{protocolCell(four), ProofThreat::Four, true, {}};
    const int32_t any = sampleDefence(tb, wins);
    if (any < 0) return node;
    placeStone(tb, any, Defender);
    // With wins at A and B and the sample on A, the five shown is B.
    for (const int16_t w : wins)
        if (w != any && winsWith(tb, w, Attacker)) {
            node.replies.push_back({protocolCell(any), true, fiveAt(w)});
            break;
        }
    liftStone(tb, any, Defender);
    return node;
}

}  // namespace

// within counts attacker moves, the five included. From 3, two fours and their replies lead to a
// call with 1, where only an immediate five wins; failing there is marked cut, as a longer bound
// might succeed.
Verdict vcf(Search& s, int32_t within) {
    ThreatBoard& tb = s.tb;
    if (hasWinningCell(tb, Attacker)) return {Outcome::Win};
    if (within < 2) return {Outcome::Fail, true};
    if (const TableEntry* e = probe(s.table, tb.key, tb.check)) {
        if (e->winsWithin <= within) return {Outcome::Win};
        if (e->failsWithin >= within) return {Outcome::Fail, e->failsWithin != AnyLength};
    }
    CellList moves;
    fourMoves(s, moves);
    const int32_t last = s.lastAttacker;
    bool cut = false;
    for (const int16_t a : moves) {
        if (!visit(s)) return {Outcome::Stop};
        placeStone(tb, a, Attacker);
        s.lastAttacker = a;
        CellList wins, replies;
        Verdict v{};
        switch (defencesToFour(tb, wins, replies)) {
            case FourCheck::Unstoppable: v = {Outcome::Win}; break;
            case FourCheck::Forced: v = answerAll(s, replies, within - 1); break;
            default: break;
        }
        // Undone before the verdict is read, so that Stop leaves the board as it was and the
        // stores below use this position's keys.
        s.lastAttacker = last;
        liftStone(tb, a, Attacker);
        if (v.outcome == Outcome::Stop) return v;
        if (v.outcome == Outcome::Win) {
            storeWin(s.table, tb.key, tb.check, within);
            return v;
        }
        cut |= v.cut;
    }
    // If no branch ran into the bound, the fours are exhausted and the failure holds at any
    // length, as when there are no moves at all.
    storeFail(s.table, tb.key, tb.check, cut ? within : AnyLength);
    return {Outcome::Fail, cut};
}

ProofNode vcfProof(Search& s, int32_t within) {
    ThreatBoard& tb = s.tb;
    CellList wins;
    winningCells(tb, Attacker, wins);
    if (wins.count) return fiveAt(wins.cells[0]);
    CellList moves;
    fourMoves(s, moves);
    const int32_t last = s.lastAttacker;
    for (const int16_t a : moves) {
        visit(s);
        placeStone(tb, a, Attacker);
        s.lastAttacker = a;
        CellList replies;
        ProofNode node{protocolCell(a), ProofThreat::Four, false, {}};
        bool proved = false;
        switch (defencesToFour(tb, wins, replies)) {
            case FourCheck::Unstoppable:
                node = unstoppableFour(tb, a, wins);
                proved = true;
                break;
            case FourCheck::Forced:
                // All replies are proved before any subtree is built, so a four that fails costs
                // no tree.
                proved = answerAll(s, replies, within - 1).outcome == Outcome::Win;
                for (int32_t i = 0; proved && i < replies.count; ++i) {
                    placeStone(tb, replies.cells[i], Defender);
                    node.replies.push_back({protocolCell(replies.cells[i]), false, vcfProof(s, within - 1)});
                    liftStone(tb, replies.cells[i], Defender);
                }
                break;
            default: break;
        }
        s.lastAttacker = last;
        liftStone(tb, a, Attacker);
        if (proved) return node;
    }
    return fiveAt(-1);  // not reached after a proved win
}
