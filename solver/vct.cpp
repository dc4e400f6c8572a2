// Victory by continuous threats: fours, and threes, moves after which the
// attacker would win by VCF if the defender let it. A three's replies are
// every defender move after which that VCF no longer exists (counter-fours
// among them), and each must be answered.
#include <algorithm>

#include "rules/line_steps.h"
#include "solver/search.h"

namespace {

// VCT results share the table with VCF results under keys of their own.
constexpr uint64_t VctKey = 0x5a17c0de0f0ca1f5u, VctCheck = 0x3c6ef372fe94f82bu;

bool stopped(const Search& s) { return s.outOfNodes || s.cancelled; }

// Threes are looked for where the move makes a new window of three attacker
// stones and no defender stone (and among windows of three whose four is no
// win): the search does not try every cell, so a VCT it does not find may exist.
void threeMoves(Search& s, CellList& out) {
    ThreatBoard& tb = s.tb;
    out.count = 0;
    uint8_t twos[BoardCells];
    CellList cells, threats;
    cellsOfKind(tb, AttackerTwo, cells, twos);
    winningCells(tb, Defender, threats);
    if (threats.count) {
        CellList stops;
        stoppingCells(tb, threats, Defender, stops);
        for (const int16_t cell : stops) {
            if (!cells.has(cell)) twos[cell] = 0;
            out.add(cell);
        }
    } else {
        for (const int16_t cell : cells)
            if (mayPlay(tb, cell, Attacker)) out.add(cell);
        CellList more;
        cellsOfKind(tb, AttackerThree, more);
        for (const int16_t cell : more)
            if (!cells.has(cell) && mayPlay(tb, cell, Attacker)) twos[cell] = 0, out.add(cell);
    }
    orderMoves(s, out, twos, 128);
}

// Whether the VCF tree still wins on the board as it is now: every attacker
// move still free, allowed and a four (or the five), every defender reply
// it leaves one the tree answers.
bool replayHolds(Search& s, const ProofNode& n) {
    ThreatBoard& tb = s.tb;
    const int32_t cell = boardCell(n.cell);
    if (!emptyAt(tb, cell)) return false;
    if (n.threat == ProofThreat::Five) return winsWith(tb, cell, Attacker);
    if (!mayPlay(tb, cell, Attacker) || !visit(s)) return false;
    placeStone(tb, cell, Attacker);
    CellList wins, replies;
    bool holds = false;
    switch (defencesToFour(tb, wins, replies)) {
        case FourCheck::Unstoppable: holds = true; break;
        case FourCheck::Forced:
            holds = true;
            for (int32_t i = 0; holds && i < replies.count; ++i) {
                const int32_t r = replies.cells[i];
                const auto answered = std::find_if(n.replies.begin(), n.replies.end(), [&](const ProofReply& p) {
                    return !p.any && boardCell(p.cell) == r;
                });
                if (answered == n.replies.end() || !visit(s)) {
                    holds = false;
                    break;
                }
                placeStone(tb, r, Defender);
                holds = replayHolds(s, answered->answer);
                liftStone(tb, r, Defender);
            }
            break;
        default: break;
    }
    liftStone(tb, cell, Attacker);
    return holds;
}

void addLine(CellSet& set, const ThreatBoard& tb, int32_t cell, int32_t reach) {
    set.add(cell);
    const Move m = cellMove(cell);
    for (const LineStep s : LineSteps)
        for (int32_t sign : {-1, 1})
            for (int32_t k = 1; k <= reach; ++k) {
                const int32_t x = m.x + sign * k * s.dx, y = m.y + sign * k * s.dy;
                if (!inPlayingArea(x, y, tb.size)) break;
                set.add(cellIndex(x, y));
            }
}

void treeCells(const ThreatBoard& tb, const ProofNode& n, CellSet& zone, CellSet& replies) {
    const bool closedEnds = judgesClosedEnds(tb.rule);
    // A four's fives run through it, at most four cells on; caro's closing
    // cells lie at most five beyond them.
    const int32_t reach = n.threat == ProofThreat::Five ? (closedEnds ? 5 : 0) : (closedEnds ? 9 : 4);
    addLine(zone, tb, boardCell(n.cell), reach);
    for (const ProofReply& r : n.replies) {
        zone.add(boardCell(r.cell));
        replies.add(boardCell(r.cell));
        treeCells(tb, r.answer, zone, replies);
    }
}

// The defender moves that can matter to a VCF tree outside renju: its cells,
// the cells its fives and their stops are judged by, and every cell that
// could give the defender a five of its own with its stones and the tree's
// replies. A defender stone anywhere else leaves every step of the tree as
// it was. Renju's fouls are judged over a reach with no such bound.
CellSet zoneOf(const ThreatBoard& tb, const ProofNode& threat) {
    CellSet zone, replies;
    treeCells(tb, threat, zone, replies);
    CellList cells;
    for (const WindowKind kind : {DefenderThree, DefenderFour}) {
        cellsOfKind(tb, kind, cells);
        for (const int16_t cell : cells) zone.add(cell);
    }
    // Windows with fewer than three defender stones, and none of the
    // attacker's, that the tree's replies fill up to three or more.
    forEachCell(replies, [&](int32_t r) {
        for (int32_t d = 0; d < 4; ++d) {
            const int32_t step = LineSteps[d].dx * BoardSide + LineSteps[d].dy;
            for (int32_t k = 0, start = r; k < 5; ++k, start -= step) {
                const int32_t counts = tb.windows[d][start + WindowOffset];
                if ((counts & 15) || (counts >> 4) >= 3) continue;
                int32_t defenders = counts >> 4;
                for (int32_t j = 0; j < 5; ++j) defenders += replies.has(start + j * step);
                if (defenders < 3) continue;
                for (int32_t j = 0; j < 5; ++j) zone.add(start + j * step);
            }
        }
    });
    return zone;
}

void listTree(const ProofNode& n, CellList& order, CellSet& seen) {
    auto add = [&](int32_t cell) {
        if (!seen.has(cell)) seen.add(cell), order.add(cell);
    };
    add(boardCell(n.cell));
    for (const ProofReply& r : n.replies) add(boardCell(r.cell));
    for (const ProofReply& r : n.replies) listTree(r.answer, order, seen);
}

// Calls onReply, with the move on the board, for each defender move after
// which the threat's VCF (within `within` - 1) is gone; stops at the first
// that does not answer Win and returns it. The tree's own cells come first,
// then the defender's fours, as the likeliest defences.
template <typename OnReply>
Outcome forEachDefenceToThree(Search& s, int32_t within, const ProofNode& threat, OnReply onReply) {
    ThreatBoard& tb = s.tb;
    CellList order;
    CellSet seen;
    listTree(threat, order, seen);
    CellList fours;
    cellsOfKind(tb, DefenderThree, fours);
    for (const int16_t cell : fours)
        if (!seen.has(cell)) seen.add(cell), order.add(cell);
    for (int32_t x = PlayFirst; x <= tb.size; ++x)
        for (int32_t y = PlayFirst; y <= tb.size; ++y) {
            const int32_t cell = cellIndex(x, y);
            if (!seen.has(cell)) seen.add(cell), order.add(cell);
        }
    const bool zoned = tb.rule != Rule::Renju;
    const CellSet zone = zoned ? zoneOf(tb, threat) : CellSet{};
    for (const int16_t m : order) {
        if (!emptyAt(tb, m) || (zoned && !zone.has(m)) || !mayPlay(tb, m, Defender)) continue;
        if (!visit(s)) return Outcome::Stop;
        placeStone(tb, m, Defender);
        bool stops = !replayHolds(s, threat);
        if (stops && !stopped(s)) stops = vcf(s, within - 1).outcome != Outcome::Win;
        Outcome answer = stopped(s) ? Outcome::Stop : Outcome::Win;
        if (stops && answer == Outcome::Win) answer = onReply(m);
        liftStone(tb, m, Defender);
        if (answer != Outcome::Win) return answer;
    }
    return Outcome::Win;
}

// The three on the board (defender to move): a win within `within` when the
// attacker would then have a VCF and every defence to it is answered.
// threat receives the VCF.
template <typename OnReply>
Outcome threeHolds(Search& s, int32_t within, ProofNode& threat, OnReply onReply) {
    ThreatBoard& tb = s.tb;
    if (hasWinningCell(tb, Attacker) || hasWinningCell(tb, Defender)) return Outcome::Fail;
    const Verdict v = vcf(s, within - 1);
    if (v.outcome != Outcome::Win) return v.outcome;
    threat = vcfProof(s, within - 1);
    if (stopped(s)) return Outcome::Stop;
    return forEachDefenceToThree(s, within, threat, onReply);
}

Outcome fourHolds(Search& s, int32_t within, const CellList& replies) {
    for (const int16_t r : replies) {
        if (!visit(s)) return Outcome::Stop;
        placeStone(s.tb, r, Defender);
        const Outcome o = vct(s, within - 1).outcome;
        liftStone(s.tb, r, Defender);
        if (o != Outcome::Win) return o;
    }
    return Outcome::Win;
}

}  // namespace

Verdict vct(Search& s, int32_t within) {
    ThreatBoard& tb = s.tb;
    const Verdict direct = vcf(s, within);
    if (direct.outcome != Outcome::Fail || within < 3) return direct;
    const uint64_t key = tb.key ^ VctKey, check = tb.check ^ VctCheck;
    if (const TableEntry* e = probe(s.table, key, check)) {
        if (e->winsWithin <= within) return {Outcome::Win};
        if (e->failsWithin >= within) return {Outcome::Fail, true};
    }
    const int32_t last = s.lastAttacker;
    auto tryMoves = [&](const CellList& moves, bool fours) {
        for (const int16_t a : moves) {
            if (!visit(s)) return Outcome::Stop;
            placeStone(tb, a, Attacker);
            s.lastAttacker = a;
            Outcome o = Outcome::Fail;
            if (fours) {
                CellList wins, replies;
                const FourCheck f = defencesToFour(tb, wins, replies);
                if (f == FourCheck::Unstoppable) o = Outcome::Win;
                if (f == FourCheck::Forced) o = fourHolds(s, within, replies);
            } else {
                ProofNode threat;
                o = threeHolds(s, within, threat, [&](int32_t) { return vct(s, within - 1).outcome; });
            }
            s.lastAttacker = last;
            liftStone(tb, a, Attacker);
            if (o != Outcome::Fail) return o;
        }
        return Outcome::Fail;
    };
    CellList moves;
    fourMoves(s, moves);
    Outcome o = tryMoves(moves, true);
    if (o == Outcome::Fail) {
        threeMoves(s, moves);
        o = tryMoves(moves, false);
    }
    if (o == Outcome::Win) storeWin(s.table, key, check, within);
    if (o == Outcome::Fail) storeFail(s.table, key, check, within);
    return {o, true};
}

ProofNode vctProof(Search& s, int32_t within) {
    ThreatBoard& tb = s.tb;
    if (within < 3 || vcf(s, within).outcome == Outcome::Win) return vcfProof(s, within);
    const int32_t last = s.lastAttacker;
    CellList moves;
    fourMoves(s, moves);
    for (const int16_t a : moves) {
        visit(s);
        placeStone(tb, a, Attacker);
        s.lastAttacker = a;
        CellList wins, replies;
        ProofNode node{protocolCell(a), ProofThreat::Four, false, {}};
        bool proved = false;
        if (defencesToFour(tb, wins, replies) == FourCheck::Forced && fourHolds(s, within, replies) == Outcome::Win) {
            proved = true;
            for (const int16_t r : replies) {
                placeStone(tb, r, Defender);
                node.replies.push_back({protocolCell(r), false, vctProof(s, within - 1)});
                liftStone(tb, r, Defender);
            }
        }
        s.lastAttacker = last;
        liftStone(tb, a, Attacker);
        if (proved) return node;
    }
    threeMoves(s, moves);
    for (const int16_t t : moves) {
        visit(s);
        placeStone(tb, t, Attacker);
        s.lastAttacker = t;
        ProofNode threat, node{protocolCell(t), ProofThreat::Three, false, {}};
        CellList replies;
        const Outcome o = threeHolds(s, within, threat, [&](int32_t m) {
            replies.add(m);
            return vct(s, within - 1).outcome;
        });
        if (o == Outcome::Win) {
            for (const int16_t r : replies) {
                placeStone(tb, r, Defender);
                node.replies.push_back({protocolCell(r), false, vctProof(s, within - 1)});
                liftStone(tb, r, Defender);
            }
            if (replies.count == 0) {
                // Every defence loses: show one, the cell of the threat's first four if it may be taken.
                node.unstoppable = true;
                CellList first;
                first.add(boardCell(threat.cell));
                const int32_t any = sampleDefence(tb, first);
                if (any >= 0) {
                    placeStone(tb, any, Defender);
                    node.replies.push_back({protocolCell(any), true, vcfProof(s, within - 1)});
                    liftStone(tb, any, Defender);
                }
            }
        }
        s.lastAttacker = last;
        liftStone(tb, t, Attacker);
        if (o == Outcome::Win) return node;
    }
    return {};
}
