// The board, the cell codes, the candidate records and the one game state
// record that the command loop owns and every other subsystem reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/rule.h"

struct Platform;

// Cell codes: two bits each, so six cells index the window table.
constexpr int32_t CellEmpty = 0;
constexpr int32_t CellEdge = 1;
constexpr int32_t CellOwn = 2;
constexpr int32_t CellOpponent = 3;

// Score thresholds shared by the evaluation and the depth rules.
constexpr int32_t LevelTwo = 40;
constexpr int32_t LevelOpenTwo = 50;
constexpr int32_t LevelThree = 60;
constexpr int32_t LevelOpenThree = 70;
constexpr int32_t LevelFour = 80;

// The largest playing area, 20 x 20 at 1..20, inside a border ring at 0 and
// 21, and an empty outer margin up to 26 so that every scanned six-cell window
// stays in the array. A smaller board of N x N plays on 1..N, and every other
// cell up to 21 holds the edge code, so the scan needs no notion of size.
constexpr int32_t BoardSide = 27;
constexpr int32_t BoardCells = BoardSide * BoardSide;
constexpr int32_t PlayFirst = 1;  // the first coordinate of every playing area
constexpr int32_t MinBoardSize = 5;
constexpr int32_t MaxBoardSize = 20;

struct Board {
    std::array<int32_t, BoardCells> cells{};  // element x * 27 + y

    static int32_t index(int32_t x, int32_t y) {
#ifdef QUINTET_BOUNDS_CHECK
        // Sanitizer and fuzzing builds: a coordinate off the array is a fault
        // even where it lands inside it on another row, which ASan cannot see.
        if (x < 0 || x >= BoardSide || y < 0 || y >= BoardSide) __builtin_trap();
#endif
        return x * BoardSide + y;
    }
    int32_t at(int32_t x, int32_t y) const { return cells[index(x, y)]; }
    void set(int32_t x, int32_t y, int32_t code) { cells[index(x, y)] = code; }
};

// Inside the playing area of a size x size board.
inline bool inPlayingArea(int32_t x, int32_t y, int32_t size) {
    return x >= PlayFirst && x <= size && y >= PlayFirst && y <= size;
}

struct Move {
    int32_t x = 0;
    int32_t y = 0;
};

// One rated move. Field order is part of the record's definition.
struct Candidate {
    int32_t x = 0;
    int32_t y = 0;
    int32_t score = 0;
    int32_t direction = 0;
    int32_t depthLimit = 0;
    int32_t owner = 0;
};

inline bool operator==(const Candidate& a, const Candidate& b) {
    return a.x == b.x && a.y == b.y && a.score == b.score && a.direction == b.direction &&
           a.depthLimit == b.depthLimit && a.owner == b.owner;
}

// Record 0 is a header whose score holds the count; entries are 1..count.
using CandidateList = std::vector<Candidate>;

inline int32_t candidateCount(const CandidateList& list) { return list.empty() ? 0 : list[0].score; }

struct GameState {
    Board board{};
    int32_t boardSize = MaxBoardSize;  // set by START; 20 until then
    int32_t boardMode = 0;
    int32_t moveCount = 0;
    Move lastOpponentMove{};
    int32_t msTurnTime = 0;
    int32_t matchTime = 0;
    int32_t turnStartTick = 0;
    int32_t moveStartTick = 0;
    int32_t matchTimeUsed = 0;
    std::vector<Candidate> rootResults = std::vector<Candidate>(1);
    int32_t rootResultCount = 0;
    int32_t minimaxCount = 0;
    int32_t scoreBoardCount = 0;
    int32_t maxPlySeen = 0;
    // The rule of INFO rule, kept until the next one; and, as each move is
    // asked for, which side is black: CellOwn or CellOpponent.
    Rule rule = Rule::Freestyle;
    int32_t blackSide = CellOwn;

    // Console, clock, pause and random source; never null once the loop runs.
    Platform* platform = nullptr;
};

// Prepares the board for a new game of size x size: empty playing area, and
// the edge code on every other cell of 0..21.
void resetBoard(Board& board, int32_t size);

// The board coordinate of the centre cell, on both axes.
inline int32_t centreOf(int32_t size) { return size / 2 + 1; }

// Writes "MESSAGE " + text as one output line.
void sendMessage(GameState& game, std::string_view text);

// 32-bit wrapping helpers: the protocol keeps low 32 bits and tick
// differences are taken in 32 bits, so these never overflow.
inline int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t tickDiff(int32_t now, int32_t then) {
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(then));
}
