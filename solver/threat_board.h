// The solver's own board: a brain board with the attacker's stones as
// CellOwn and the defender's as CellOpponent, and beside it, for every
// five-cell window of the playing area, how many stones of each side it
// holds. A window's counts say which cells may make a four or a five; the
// rules themselves are always asked before anything is claimed.
#pragma once

#include <array>
#include <cstdint>

#include "protocol/game_state.h"
#include "rules/rule.h"

constexpr int32_t Attacker = CellOwn;
constexpr int32_t Defender = CellOpponent;

inline int32_t otherSide(int32_t side) { return side == Attacker ? Defender : Attacker; }

// Board cells by their Board index (x * 27 + y).
struct CellList {
    int32_t count = 0;
    std::array<int16_t, MaxBoardSize * MaxBoardSize> cells{};

    void add(int32_t cell) { cells[count++] = static_cast<int16_t>(cell); }
    bool has(int32_t cell) const {
        for (int32_t i = 0; i < count; ++i)
            if (cells[i] == cell) return true;
        return false;
    }
    const int16_t* begin() const { return cells.data(); }
    const int16_t* end() const { return cells.data() + count; }
};

// One bit a Board index.
struct CellSet {
    static constexpr int32_t Words = (BoardCells + 63) / 64;
    std::array<uint64_t, Words> words{};

    void add(int32_t cell) { words[cell >> 6] |= uint64_t{1} << (cell & 63); }
    void remove(int32_t cell) { words[cell >> 6] &= ~(uint64_t{1} << (cell & 63)); }
    bool has(int32_t cell) const { return words[cell >> 6] >> (cell & 63) & 1; }
};

template <typename F>
void forEachCell(const CellSet& set, F f) {
    for (int32_t w = 0; w < CellSet::Words; ++w)
        for (uint64_t bits = set.words[w]; bits; bits &= bits - 1) f(w * 64 + __builtin_ctzll(bits));
}

// What a window holds, as far as the solver cares: only windows free of the
// other side's stones can become a five.
enum WindowKind : int32_t { AttackerTwo, AttackerThree, AttackerFour, DefenderThree, DefenderFour, WindowKinds };

// Windows by the Board index of their first cell, offset so that a window
// starting up to four cells before the playing area has an index too.
constexpr int32_t WindowOffset = 4 * BoardSide + 4;
constexpr int32_t WindowSpan = BoardCells + WindowOffset;

// One bit a window: direction * WindowSpan + first cell + WindowOffset; and
// one bit a word that holds any, so that a sparse set is walked quickly.
struct WindowSet {
    static constexpr int32_t Words = (4 * WindowSpan + 63) / 64;
    static_assert(Words <= 64);
    std::array<uint64_t, Words> words{};
    uint64_t used = 0;

    void add(int32_t id) {
        words[id >> 6] |= uint64_t{1} << (id & 63);
        used |= uint64_t{1} << (id >> 6);
    }
    void remove(int32_t id) {
        if (!(words[id >> 6] &= ~(uint64_t{1} << (id & 63)))) used &= ~(uint64_t{1} << (id >> 6));
    }
};

struct ThreatBoard {
    Board board{};
    int32_t size = 15;
    Rule rule = Rule::Freestyle;
    bool attackerBlack = true;
    // Stones of each side in each window, attacker's in the low four bits,
    // defender's in the high; a window not inside the playing area holds
    // eight of each, which no kind matches.
    std::array<std::array<uint8_t, WindowSpan>, 4> windows{};
    std::array<WindowSet, WindowKinds> kinds{};
    // Two independent position keys: a transposition table entry must match both.
    uint64_t key = 0, check = 0;
};

inline int32_t cellIndex(int32_t x, int32_t y) { return Board::index(x, y); }
inline Move cellMove(int32_t cell) { return {cell / BoardSide, cell % BoardSide}; }

// A board of size x size under rule with no stones; attackerBlack: whether
// the attacker plays the first player's stones.
void resetThreatBoard(ThreatBoard& tb, int32_t size, Rule rule, bool attackerBlack);
void placeStone(ThreatBoard& tb, int32_t cell, int32_t side);
void liftStone(ThreatBoard& tb, int32_t cell, int32_t side);

// Chebyshev distance between two cells.
inline int32_t cellDistance(int32_t a, int32_t b) {
    const Move p = cellMove(a), q = cellMove(b);
    const int32_t dx = p.x > q.x ? p.x - q.x : q.x - p.x, dy = p.y > q.y ? p.y - q.y : q.y - p.y;
    return dx > dy ? dx : dy;
}

// Caro: a five closed at both ends by the other side's stones does not win.
inline bool judgesClosedEnds(Rule rule) { return rule == Rule::Caro || rule == Rule::CaroExact; }

inline bool emptyAt(const ThreatBoard& tb, int32_t cell) { return tb.board.cells[cell] == CellEmpty; }
inline bool isBlack(const ThreatBoard& tb, int32_t side) { return (side == Attacker) == tb.attackerBlack; }

// Whether a stone of side on the empty cell wins under the rule.
bool winsWith(const ThreatBoard& tb, int32_t cell, int32_t side);
// Whether side may play the empty cell: under renju black may not play a foul.
bool mayPlay(const ThreatBoard& tb, int32_t cell, int32_t side);
// The empty cells of the windows of a kind, each once; counts, when given,
// receives for each listed cell how many such windows hold it.
void cellsOfKind(const ThreatBoard& tb, WindowKind kind, CellList& out, uint8_t* counts = nullptr);
// The empty cells where a stone of side wins now.
void winningCells(const ThreatBoard& tb, int32_t side, CellList& out);
bool hasWinningCell(const ThreatBoard& tb, int32_t side);
// The cells the other side may play that leave side no win on any of wins
// (all of them winning cells of side now).
void stoppingCells(ThreatBoard& tb, const CellList& wins, int32_t side, CellList& out);
