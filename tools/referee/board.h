// The referee's own board: N x N (5 to 20; 20 unless told), black (the first
// player of the game) moves first; and the openings. What wins is judged by
// the game's rule (judge.h).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

constexpr int MinBoardSize = 5;
constexpr int MaxBoardSize = 20;

struct Move { int x, y; };

enum Stone : std::int8_t { Empty = 0, Black = 1, White = 2 };

struct RefBoard {
    int size = MaxBoardSize;
    std::array<Stone, MaxBoardSize * MaxBoardSize> cells{}; // y * size + x
    std::vector<Move> moves; // in order; move i was played by black when i is even
};

bool onBoard(const RefBoard& b, int x, int y);
Stone stoneAt(const RefBoard& b, int x, int y); // Empty off the board
Stone colourOfMove(std::size_t index);
Stone sideToMove(const RefBoard& b);
void placeStone(RefBoard& b, Move m); // for the side to move; cell must be empty
bool isFull(const RefBoard& b);

// The stone lines of a BOARD command for the player of colour `me`:
// "x,y,1" for its own stones, "x,y,2" for the other's, in move order.
std::vector<std::string> boardLines(const RefBoard& b, Stone me);

// A move in "x,y" form with both numbers in decimal; false otherwise.
bool parseMove(const std::string& text, Move& m);

struct Opening {
    std::string name;
    std::vector<Move> stones; // alternating, black first
};

std::vector<Opening> builtinOpenings(); // the first one is the empty board
bool fitsBoard(const Opening& o, int size);
// Three to six stones around the centre of a size x size board.
Opening randomOpening(std::mt19937& rng, int index, int size);

// ASCII picture: black X, white O, the last move in lower case.
std::string drawBoard(const RefBoard& b);
