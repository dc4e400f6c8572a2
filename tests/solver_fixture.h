// Positions for the solver's tests, drawn: 'X' the attacker's stones, 'O'
// the defender's, '.' empty. Row j, column i of the drawing is protocol cell
// (left + i, top + j).
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "solver/solve.h"

inline SolvePosition drawnPosition(const std::vector<std::string>& rows, Rule rule, int32_t attacker = Black,
                                   int32_t size = 15, int32_t left = 0, int32_t top = 0) {
    SolvePosition p;
    p.size = size;
    p.rule = rule;
    p.attacker = attacker;
    p.cells.assign(static_cast<size_t>(size * size), Empty);
    const int32_t defender = attacker == Black ? White : Black;
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            const char c = rows[j][i];
            if (c == 'X' || c == 'O')
                p.cells[(top + j) * size + left + i] = static_cast<uint8_t>(c == 'X' ? attacker : defender);
        }
    return p;
}

// A full-board drawing of size rows of size cells.
inline SolvePosition boardPosition(const std::string& cells, Rule rule, int32_t attacker, int32_t size) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < size; ++y) rows.push_back(cells.substr(static_cast<size_t>(y * size), size));
    return drawnPosition(rows, rule, attacker, size);
}

constexpr Rule AllRules[] = {Rule::Freestyle, Rule::Standard, Rule::Renju, Rule::Caro, Rule::CaroExact};

// A random position in the shape of a game: stones of both colours, mostly
// next to others, the attacker's up to `extra` more than in turn, neither
// side with a five.
inline SolvePosition randomPosition(std::mt19937& rng, int32_t size, Rule rule, int32_t extra = 0) {
    auto uniform = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    for (;;) {
        SolvePosition p;
        p.size = size;
        p.rule = rule;
        p.attacker = uniform(0, 1) ? Black : White;
        p.cells.assign(static_cast<size_t>(size * size), Empty);
        const int32_t stones = uniform(size * size / 5, size * size / 2);
        const int32_t more = uniform(0, extra);
        for (int32_t placed = 0, tries = 0; placed < stones && tries < 50 * stones; ++tries) {
            int32_t x = uniform(0, size - 1), y = uniform(0, size - 1);
            if (placed && uniform(0, 3)) {
                // Next to a stone already placed.
                int32_t at = uniform(0, size * size - 1);
                while (!p.cells[at]) at = (at + 1) % (size * size);
                x = std::clamp(at % size + uniform(-1, 1), 0, size - 1);
                y = std::clamp(at / size + uniform(-1, 1), 0, size - 1);
            }
            auto& cell = p.cells[y * size + x];
            if (cell) continue;
            // The extra stones first, then black and white in turn.
            cell = static_cast<uint8_t>(placed < more ? p.attacker : (placed - more) % 2 ? White : Black);
            ++placed;
        }
        if (positionProblem(p).empty()) return p;
    }
}
