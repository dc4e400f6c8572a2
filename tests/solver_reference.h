// A plain judge of forced wins for the solver's tests: threats and replies
// found by brute force over every empty cell, with rules/ alone (winsAt,
// renjuFoul), none of the solver's shortcuts. It replays a proof tree step
// by step and searches VCFs in full on small boards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/rules.h"
#include "solver/notation.h"
#include "solver/solve.h"

// The attacker's stones are CellOwn, the defender's CellOpponent; moves are board coordinates.
struct RefBoard {
    Board board{};
    int32_t size = 15;
    Rule rule = Rule::Freestyle;
    bool attackerBlack = true;
};

inline RefBoard refBoardOf(const SolvePosition& p) {
    RefBoard b;
    b.size = p.size;
    b.rule = p.rule;
    b.attackerBlack = p.attacker == Black;
    resetBoard(b.board, p.size);
    for (int32_t y = 0; y < p.size; ++y)
        for (int32_t x = 0; x < p.size; ++x)
            if (const int32_t c = p.cells[y * p.size + x])
                b.board.set(x + PlayFirst, y + PlayFirst, c == p.attacker ? CellOwn : CellOpponent);
    return b;
}

inline SolvePosition positionOf(const RefBoard& b) {
    SolvePosition p;
    p.size = b.size;
    p.rule = b.rule;
    p.attacker = b.attackerBlack ? Black : White;
    const int32_t defender = b.attackerBlack ? White : Black;
    p.cells.assign(static_cast<size_t>(b.size * b.size), Empty);
    for (int32_t y = 0; y < b.size; ++y)
        for (int32_t x = 0; x < b.size; ++x) {
            const int32_t c = b.board.at(x + PlayFirst, y + PlayFirst);
            if (c == CellOwn) p.cells[y * b.size + x] = static_cast<uint8_t>(p.attacker);
            if (c == CellOpponent) p.cells[y * b.size + x] = static_cast<uint8_t>(defender);
        }
    return p;
}

inline bool refBlack(const RefBoard& b, int32_t side) { return (side == CellOwn) == b.attackerBlack; }

inline std::vector<Move> refEmptyCells(const RefBoard& b) {
    std::vector<Move> cells;
    for (int32_t x = PlayFirst; x <= b.size; ++x)
        for (int32_t y = PlayFirst; y <= b.size; ++y)
            if (b.board.at(x, y) == CellEmpty) cells.push_back({x, y});
    return cells;
}

inline bool refMayPlay(const RefBoard& b, Move m, int32_t side) {
    return b.rule != Rule::Renju || !refBlack(b, side) || renjuFoul(b.board, b.size, m, side) == Foul::None;
}

inline std::vector<Move> refWinningCells(const RefBoard& b, int32_t side) {
    std::vector<Move> wins;
    for (const Move m : refEmptyCells(b))
        if (winsAt(b.board, b.size, m, side, refBlack(b, side), b.rule)) wins.push_back(m);
    return wins;
}

inline bool sameCell(Move a, Move b) { return a.x == b.x && a.y == b.y; }

// Every cell the other side may play after which side has no winning cell
// left. A move that leaves one of the wins there were is no stop; any other
// is judged by a scan of every empty cell.
inline std::vector<Move> refStops(RefBoard& b, int32_t side) {
    const int32_t blocker = side == CellOwn ? CellOpponent : CellOwn;
    const std::vector<Move> wins = refWinningCells(b, side);
    std::vector<Move> stops;
    for (const Move m : refEmptyCells(b)) {
        if (!refMayPlay(b, m, blocker)) continue;
        b.board.set(m.x, m.y, blocker);
        bool left = false;
        for (const Move w : wins)
            if (!sameCell(w, m) && winsAt(b.board, b.size, w, side, refBlack(b, side), b.rule)) {
                left = true;
                break;
            }
        if (!left && refWinningCells(b, side).empty()) stops.push_back(m);
        b.board.set(m.x, m.y, CellEmpty);
    }
    return stops;
}

// Whether the attacker, to move, wins by fours alone within `within` attacker
// moves: the definition searched in full.
inline bool refVcf(RefBoard& b, int32_t within) {
    if (!refWinningCells(b, CellOwn).empty()) return true;
    if (within < 2) return false;
    for (const Move a : refEmptyCells(b)) {
        if (!refMayPlay(b, a, CellOwn)) continue;
        b.board.set(a.x, a.y, CellOwn);
        bool wins = false;
        if (!refWinningCells(b, CellOwn).empty() && refWinningCells(b, CellOpponent).empty()) {
            wins = true;
            for (const Move r : refStops(b, CellOwn)) {
                b.board.set(r.x, r.y, CellOpponent);
                wins = refVcf(b, within - 1);
                b.board.set(r.x, r.y, CellEmpty);
                if (!wins) break;
            }
        }
        b.board.set(a.x, a.y, CellEmpty);
        if (wins) return true;
    }
    return false;
}

// The solver's VCF (within some attacker moves) for the position, or nothing:
// the witness that a defender move not among a three's replies loses.
using VcfWitness = std::function<std::optional<ProofNode>(const RefBoard&, int32_t within)>;

inline std::string refCellName(const RefBoard& b, Move boardCell) {
    return cellName({boardCell.x - PlayFirst, boardCell.y - PlayFirst}, b.size);
}

// Replays the tree from the position, the attacker to move: "" when every
// step holds, else what fails. Each attacker move must be free, allowed, and
// the threat it claims (a five wins; after a four the attacker has a winning
// cell; after a three none, but a VCF if the defender passed); must answer a
// defender's winning cell; must leave the defender none. The replies to a
// four must be exactly the cells that stop it; to a three, every defender
// move not replied to must lose to a VCF (the witness, replayed in turn).
inline std::string refVerify(RefBoard& b, const ProofNode& n, int32_t within, const VcfWitness& witness) {
    const Move a{n.cell.x + PlayFirst, n.cell.y + PlayFirst};
    const std::string at = refCellName(b, a) + ": ";
    if (within < 1) return at + "the line is longer than its bound";
    if (!inPlayingArea(a.x, a.y, b.size) || b.board.at(a.x, a.y) != CellEmpty) return at + "not an empty cell";
    if (!refMayPlay(b, a, CellOwn)) return at + "forbidden to the attacker";
    if (n.threat == ProofThreat::Five)
        return winsAt(b.board, b.size, a, CellOwn, refBlack(b, CellOwn), b.rule) ? "" : at + "not a win";
    if (within < 2) return at + "the line is longer than its bound";
    b.board.set(a.x, a.y, CellOwn);
    std::string why;
    const bool four = !refWinningCells(b, CellOwn).empty();
    if (!refWinningCells(b, CellOpponent).empty()) why = at + "leaves the defender a win";
    else if (four != (n.threat == ProofThreat::Four)) why = at + (four ? "a four, not a three" : "not a four");
    std::vector<Move> replies;
    for (const ProofReply& r : n.replies) {
        const Move m{r.cell.x + PlayFirst, r.cell.y + PlayFirst};
        if (!why.empty()) break;
        if (b.board.at(m.x, m.y) != CellEmpty || !refMayPlay(b, m, CellOpponent))
            why = at + "the reply " + refCellName(b, m) + " cannot be played";
        if (!r.any) replies.push_back(m);
    }
    if (why.empty() && n.threat == ProofThreat::Three) {
        if (!witness(b, within - 1)) why = at + "no VCF if the defender passes";
    }
    if (why.empty()) {
        // Which defender moves must be answered.
        std::vector<Move> must;
        if (four) {
            must = refStops(b, CellOwn);
        } else {
            for (const Move m : refEmptyCells(b)) {
                if (!refMayPlay(b, m, CellOpponent)) continue;
                bool listed = false;
                for (const Move r : replies) listed |= sameCell(r, m);
                if (listed) continue;
                b.board.set(m.x, m.y, CellOpponent);
                const auto vcf = witness(b, within - 1);
                std::string vcfWhy = vcf ? refVerify(b, *vcf, within - 1, witness) : "no VCF found";
                b.board.set(m.x, m.y, CellEmpty);
                if (!vcfWhy.empty()) {
                    why = at + "the defence " + refCellName(b, m) + " is not answered (" + vcfWhy + ")";
                    break;
                }
            }
            must = replies;
        }
        if (why.empty() && must.size() != replies.size()) why = at + "the replies are not the stopping cells";
        for (const Move m : must) {
            bool listed = false;
            for (const Move r : replies) listed |= sameCell(r, m);
            if (why.empty() && !listed) why = at + "the reply " + refCellName(b, m) + " is missing";
        }
        if (why.empty() && n.unstoppable != must.empty()) why = at + "unstoppable is claimed wrongly";
    }
    for (size_t i = 0; why.empty() && i < n.replies.size(); ++i) {
        const ProofReply& r = n.replies[i];
        const Move m{r.cell.x + PlayFirst, r.cell.y + PlayFirst};
        b.board.set(m.x, m.y, CellOpponent);
        why = refVerify(b, r.answer, within - 1, witness);
        b.board.set(m.x, m.y, CellEmpty);
    }
    b.board.set(a.x, a.y, CellEmpty);
    return why;
}

// The witness from the solver itself: its VCF, replayed by refVerify in turn.
inline VcfWitness solverWitness(Solver& solver) {
    return [&solver](const RefBoard& b, int32_t within) -> std::optional<ProofNode> {
        SolveRequest request;
        request.maxMoves = within;
        const SolveResult r = solve(solver, positionOf(b), request);
        if (r.outcome != SolveOutcome::Found) return std::nullopt;
        return r.tree;
    };
}
