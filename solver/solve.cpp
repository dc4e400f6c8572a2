/*
 * Checks a position and request, then looks for a forced win by searching with a growing bound on
 * attacker moves. The checks come first, since solve indexes the cells without testing them again.
 * Each round runs vcf or vct on the same board and search state, so the node count adds up over
 * all rounds. A win is read back as a tree, and the other endings become a text with the bound
 * that was searched through.
 */
#include "solver/solve.h"

#include <chrono>
#include <limits>

#include "rules/rules.h"
#include "solver/notation.h"
#include "solver/search.h"

namespace {

std::string movesText(int32_t n) { return std::to_string(n) + (n == 1 ? " attacker move" : " attacker moves"); }

}  // namespace

const char* kindName(SolveKind kind) { return kind == SolveKind::Vcf ? "VCF" : "VCT"; }

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// 1234567 has 6 left at i = 1 and 3 at i = 4, giving 1,234,567.
std::string groupedNumber(uint64_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// resultJson calls this too, so the budget reported is the one the search ran with and not the
// request's 0.
uint64_t nodeBudget(const SolveRequest& request) {
    if (request.maxNodes) return request.maxNodes;
    return request.kind == SolveKind::Vcf ? DefaultVcfNodes : DefaultVctNodes;
}

std::string positionProblem(const SolvePosition& p) {
    if (p.size < MinBoardSize || p.size > MaxBoardSize)
        return "board size " + std::to_string(p.size) + " is outside " + std::to_string(MinBoardSize) + ".." +
               std::to_string(MaxBoardSize);
    // Must come before the loops below, which index cells up to size * size - 1.
    if (p.cells.size() != static_cast<size_t>(p.size * p.size))
        return "the position has " + std::to_string(p.cells.size()) + " cells, not " + std::to_string(p.size * p.size);
    if (p.attacker != Black && p.attacker != White) return "the attacker must be black (1) or white (2)";
    // Here black is CellOwn whoever attacks, unlike in solve, which places stones by role.
    Board board{};
    resetBoard(board, p.size);
    for (int32_t y = 0; y < p.size; ++y)
        for (int32_t x = 0; x < p.size; ++x) {
            const int32_t c = p.cells[y * p.size + x];
            if (c != Empty && c != Black && c != White)
                return "cell " + protocolName({x, y}) + " holds " + std::to_string(c) + ", not 0, 1 or 2";
            if (c) board.set(x + PlayFirst, y + PlayFirst, c == Black ? CellOwn : CellOpponent);
        }
    // A second pass, because a stone can be judged only once the whole board is laid out: a row
    // may continue into cells the first pass had not reached.
    for (int32_t y = 0; y < p.size; ++y)
        for (int32_t x = 0; x < p.size; ++x) {
            const int32_t c = p.cells[y * p.size + x];
            if (c && winsAt(board, p.size, {x + PlayFirst, y + PlayFirst}, c == Black ? CellOwn : CellOpponent,
                            c == Black, p.rule))
                return std::string("the board is already won: ") + colourName(c) + " has five through " +
                       cellName({x, y}, p.size);
        }
    return "";
}

std::string requestProblem(const SolveRequest& r) {
    // An enum cast from an integer can hold other values, so the kind is tested as well.
    if (r.kind != SolveKind::Vcf && r.kind != SolveKind::Vct) return "the kind must be VCF (0) or VCT (1)";
    if (r.maxMoves < 1 || r.maxMoves > MostMaxMoves)
        return "the limit of attacker moves must be 1 to " + std::to_string(MostMaxMoves);
    return "";
}

SolveResult solve(Solver& solver, const SolvePosition& p, const SolveRequest& request, const SolveHook& hook) {
    const auto start = std::chrono::steady_clock::now();
    newGeneration(solver.table);
    ThreatBoard tb;
    // Stones are stored as attacker and defender, so the colour is passed separately: the attacker
    // may be either one.
    resetThreatBoard(tb, p.size, p.rule, p.attacker == Black);
    for (int32_t y = 0; y < p.size; ++y)
        for (int32_t x = 0; x < p.size; ++x)
            if (const int32_t c = p.cells[y * p.size + x])
                placeStone(tb, cellIndex(x + PlayFirst, y + PlayFirst), c == p.attacker ? Attacker : Defender);

    Search s{.tb = tb, .table = solver.table, .maxNodes = nodeBudget(request)};
    // Capturing hook by reference is sound because s ends with this call, while the caller's hook
    // is still alive.
    if (hook) s.progress = [&hook](uint64_t nodes, int32_t length) { return hook(nodes, length); };
    const bool vcfOnly = request.kind == SolveKind::Vcf;
    Verdict v{};
    int32_t within = 1, searched = 0;
    // Bounds grow by one, so a win is reported at the first bound that proves it. The last bound
    // always leaves by the break, which keeps within at the bound of the final round.
    for (; within <= request.maxMoves; ++within) {
        s.length = within;
        v = vcfOnly ? vcf(s, within) : vct(s, within);
        if (v.outcome == Outcome::Fail) searched = within;
        // A VCF search that never reached its bound found no VCF of any length.
        if (vcfOnly && v.outcome == Outcome::Fail && !v.cut) searched = request.maxMoves;
        // With a limit of 20, a VCF search that fails uncut at bound 4 has set searched to 20 and
        // ends here. A stopped round leaves searched at the last bound completed.
        if (v.outcome != Outcome::Fail || searched == request.maxMoves) break;
    }

    SolveResult r;
    const std::string kind = kindName(request.kind);
    if (v.outcome == Outcome::Win) {
        // The proof is read back from what the search proved; the budget no longer applies.
        s.maxNodes = std::numeric_limits<uint64_t>::max();
        r.tree = vcfOnly ? vcfProof(s, within) : vctProof(s, within);
        r.outcome = SolveOutcome::Found;
        r.proof = true;
        r.moves = within;
        r.text = kind + " of " + movesText(r.moves);
    } else if (!s.cancelled && !s.outOfNodes) {
        // Running out of bounds proves absence for a VCF alone; for a VCT the text says no more
        // than that none was found.
        r.proof = vcfOnly;
        r.text = "no " + kind + " of " + movesText(request.maxMoves) + " or fewer";
        if (!vcfOnly) r.text += " found";
    } else if (s.outOfNodes) {
        r.text = "no " + kind + " found in " + groupedNumber(s.maxNodes) + " nodes";
    }
    // Tested last so that a cancel replaces whatever was filled in above, tree and proof flag
    // included.
    if (s.cancelled) {
        r = {};
        r.outcome = SolveOutcome::Cancelled;
        r.text = "cancelled after " + groupedNumber(s.nodes) + " nodes";
    }
    // Set after the reset above, so a cancelled solve still reports how far it got.
    r.searched = searched;
    r.nodes = s.nodes;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return r;
}
