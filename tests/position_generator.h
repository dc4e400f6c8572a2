// Generated positions for differential tests: random, game-like, crowded,
// hugging the border, and boards that never saw START (no ring).
#pragma once

#include <algorithm>
#include <random>

#include "protocol/game_state.h"

// Sanitizer builds run the plain reference many times slower: fewer cases.
#ifdef QUINTET_SANITIZED
constexpr bool sanitizedBuild = true;
#else
constexpr bool sanitizedBuild = false;
#endif

enum class PositionKind { Random, GameLike, Crowded, Border, NoRing, Count };

// On a board of size x size; the stone counts are for 20 x 20 and shrink with
// the area on smaller boards.
inline Board generatePosition(std::mt19937& rng, PositionKind kind, int32_t size = MaxBoardSize) {
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    Board board;
    if (kind != PositionKind::NoRing) resetBoard(board, size);
    int32_t stones = 0;
    switch (kind) {
        case PositionKind::Random: stones = uniform(0, 80); break;
        case PositionKind::GameLike: stones = uniform(1, 70); break;
        case PositionKind::Crowded: stones = uniform(150, 330); break;
        case PositionKind::Border: stones = uniform(4, 60); break;
        default: stones = uniform(1, 50); break;
    }
    stones = stones * size * size / (MaxBoardSize * MaxBoardSize);
    int32_t placed = 0, side = uniform(0, 1) ? CellOwn : CellOpponent;
    for (int32_t tries = 0; placed < stones && tries < 20 * stones; ++tries) {
        int32_t x = uniform(1, size), y = uniform(1, size);
        if (kind == PositionKind::GameLike && placed > 0) {
            // Next to an earlier stone, as real games grow.
            int32_t px = uniform(1, size), py = uniform(1, size);
            while (board.at(px, py) != CellOwn && board.at(px, py) != CellOpponent)
                px = uniform(1, size), py = uniform(1, size);
            x = std::clamp(px + uniform(-2, 2), 1, size);
            y = std::clamp(py + uniform(-2, 2), 1, size);
        } else if (kind == PositionKind::Border) {
            if (uniform(0, 1)) x = uniform(0, 1) ? uniform(1, 3) : uniform(size - 2, size);
            else y = uniform(0, 1) ? uniform(1, 3) : uniform(size - 2, size);
        }
        if (board.at(x, y) != CellEmpty) continue;
        board.set(x, y, side);
        side = side == CellOwn ? CellOpponent : CellOwn;
        ++placed;
    }
    return board;
}
