// What the VCF and VCT searches share: the board, the table, the node count
// with its budget and hooks, and the steps every threat is judged by.
#pragma once

#include <cstdint>
#include <functional>

#include "solver/proof.h"
#include "solver/threat_board.h"
#include "solver/transposition.h"

// The hooks are called every ProgressEvery nodes.
constexpr uint64_t ProgressEvery = 4096;

struct Search {
    ThreatBoard& tb;
    TranspositionTable& table;
    uint64_t nodes = 0;
    uint64_t maxNodes = 0;
    // Called with the nodes spent and the length being searched; true stops the search.
    std::function<bool(uint64_t, int32_t)> progress{};
    int32_t length = 0;
    bool outOfNodes = false;
    bool cancelled = false;
    // The attacker's latest move, for move order.
    int32_t lastAttacker = -1;
};

enum class Outcome : int32_t { Fail, Win, Stop };

// cut: a fail that a longer search might turn into a win.
struct Verdict {
    Outcome outcome = Outcome::Fail;
    bool cut = false;
};

// Counts one node; false once the budget is spent or a hook asks to stop.
bool visit(Search& s);

// After the attacker's move: whether it is a four, and what the defender may
// do about it.
enum class FourCheck : int32_t { NotFour, DefenderWins, Forced, Unstoppable };
FourCheck defencesToFour(ThreatBoard& tb, CellList& wins, CellList& replies);

// Nearer the attacker's latest move first, then the cells with more of the
// windows counted in windows (times weight against a step of distance, 32).
void orderMoves(const Search& s, CellList& moves, const uint8_t* windows, int32_t weight);

// The fours the attacker may play now, best first. While the defender
// threatens to win, only moves that stop every such win are listed.
void fourMoves(Search& s, CellList& out);

// A defender move for the line where none stops the threat: one of wins the
// defender may take, else the cell nearest to wins' first it may play; -1 if none.
int32_t sampleDefence(const ThreatBoard& tb, const CellList& wins);

// VCF: a win by fours alone within `within` attacker moves, the five included.
Verdict vcf(Search& s, int32_t within);
// The tree of a VCF that vcf proved within `within`.
ProofNode vcfProof(Search& s, int32_t within);

// VCT: fours and threes within `within` attacker moves.
Verdict vct(Search& s, int32_t within);
ProofNode vctProof(Search& s, int32_t within);

inline Move protocolCell(int32_t cell) {
    const Move m = cellMove(cell);
    return {m.x - PlayFirst, m.y - PlayFirst};
}
inline int32_t boardCell(Move protocol) { return cellIndex(protocol.x + PlayFirst, protocol.y + PlayFirst); }
