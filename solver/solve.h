// The solver's front door: a position, the kind of forced win asked for and
// its bounds in, the proof or the bounded "none" out. Every win and foul is
// judged by rules/.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/rule.h"
#include "solver/proof.h"
#include "solver/transposition.h"

enum class SolveKind : int32_t { Vcf, Vct };

constexpr int32_t DefaultMaxMoves = 20;
constexpr int32_t MostMaxMoves = 100;
constexpr uint64_t DefaultVcfNodes = 1'000'000;
constexpr uint64_t DefaultVctNodes = 2'000'000;

// Colours of the cells, as the page keeps them.
constexpr int32_t Empty = 0;
constexpr int32_t Black = 1;
constexpr int32_t White = 2;
inline int32_t otherColour(int32_t colour) { return colour == Black ? White : Black; }
// "black" or "white".
inline const char* colourName(int32_t colour) { return colour == Black ? "black" : "white"; }

struct SolvePosition {
    int32_t size = 15;
    Rule rule = Rule::Freestyle;
    std::vector<uint8_t> cells;  // cells[y * size + x]: Empty, Black or White
    int32_t attacker = Black;    // the side the win is looked for, as if it were to move
};

struct SolveRequest {
    SolveKind kind = SolveKind::Vcf;
    int32_t maxMoves = DefaultMaxMoves;  // attacker moves, the five included
    uint64_t maxNodes = 0;               // 0: the kind's default
};

uint64_t nodeBudget(const SolveRequest& request);

enum class SolveOutcome : int32_t { Found, None, Cancelled };

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::None;
    // Found: the tree proves the win. None: whether the search was exhaustive
    // within its bound, so that no such win exists.
    bool proof = false;
    int32_t moves = 0;  // Found: the bound it was proved within
    // The longest bound searched through in full: for a VCF, no VCF of that
    // many attacker moves or fewer exists.
    int32_t searched = 0;
    ProofNode tree;
    uint64_t nodes = 0;
    double ms = 0;
    std::string text;  // "VCF of 9 attacker moves", "no VCF of 20 attacker moves or fewer", ...
};

// Called about every 4096 nodes with the nodes spent and the number of
// attacker moves being searched; returning true cancels the solve.
using SolveHook = std::function<bool(uint64_t nodes, int32_t moves)>;

// What the solver keeps between solves: its table (4 MiB once used).
struct Solver {
    TranspositionTable table;
};

// Why the position cannot be solved ("" when it can): a bad size, cells or
// colour, or a five on the board already.
std::string positionProblem(const SolvePosition& position);
std::string requestProblem(const SolveRequest& request);

// The position and request must have no problem.
SolveResult solve(Solver& solver, const SolvePosition& position, const SolveRequest& request,
                  const SolveHook& hook = {});

// "VCF" or "VCT".
const char* kindName(SolveKind kind);
// "1,000,000".
std::string groupedNumber(uint64_t n);
