/*
 * Keeps the position twice, as a row-major grid and as a list of moves, with placeStone writing
 * both. No colour is stored with a move: the parity of its index gives it, so the number of moves
 * also tells whose turn it is. Openings alternate from black in the same way, and the text for
 * brains and console is made from these two views.
 */
#include "board.h"

#include <cctype>
#include <cstdio>

bool onBoard(const RefBoard& b, int x, int y) { return x >= 0 && x < b.size && y >= 0 && y < b.size; }

Stone stoneAt(const RefBoard& b, int x, int y) {
    return onBoard(b, x, y) ? b.cells[y * b.size + x] : Empty;
}

Stone colourOfMove(std::size_t index) { return index % 2 == 0 ? Black : White; }

Stone sideToMove(const RefBoard& b) { return colourOfMove(b.moves.size()); }

void placeStone(RefBoard& b, Move m) {
    // The colour must be read before the push, which passes the turn to the other side.
    b.cells[m.y * b.size + m.x] = sideToMove(b);
    b.moves.push_back(m);
}

bool isFull(const RefBoard& b) { return b.moves.size() == std::size_t(b.size * b.size); }

std::vector<std::string> boardLines(const RefBoard& b, Stone me) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < b.moves.size(); ++i)
        lines.push_back(std::to_string(b.moves[i].x) + "," + std::to_string(b.moves[i].y) + ","
                        + (colourOfMove(i) == me ? "1" : "2"));
    return lines;
}

// At most six digits are taken, so v cannot overflow; a seventh is left over and fails the comma
// or end test. On failure m may already be partly written.
bool parseMove(const std::string& text, Move& m) {
    auto number = [&](std::size_t& i, int& v) {
        std::size_t start = i;
        v = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 6)
            v = v * 10 + (text[i++] - '0');
        return i > start;
    };
    std::size_t i = 0;
    if (!number(i, m.x) || i >= text.size() || text[i++] != ',' || !number(i, m.y)) return false;
    return i == text.size();
}

// The coordinates are fixed, not scaled to the board: centre needs a size of 10, edge one of 20.
std::vector<Opening> builtinOpenings() {
    return {
        {"empty", {}},
        {"centre", {{9, 9}}},
        {"direct", {{9, 9}, {10, 9}, {10, 10}}},
        {"indirect", {{9, 9}, {10, 10}, {8, 10}}},
        {"corner", {{2, 3}, {3, 3}, {3, 2}, {4, 4}}},
        {"edge", {{0, 9}, {1, 10}, {19, 5}, {18, 6}, {10, 0}}},
    };
}

bool fitsBoard(const Opening& o, int size) {
    for (Move m : o.stones)
        if (m.x < 0 || m.x >= size || m.y < 0 || m.y >= size) return false;
    return true;
}

// Size 20 draws from 5 to 14, size 5 from 1 to 3. Even those nine cells are more than the six
// stones wanted, so there is a free cell left for each retry.
Opening randomOpening(std::mt19937& rng, int index, int size) {
    // Three to six stones in the middle half of the board: at most three of a
    // colour, so never a five, and no cell twice.
    std::uniform_int_distribution<int> count(3, 6), coord(size / 4, size - 1 - size / 4);
    Opening o{"random" + std::to_string(index), {}};
    RefBoard b;
    b.size = size;
    for (int n = count(rng); int(o.stones.size()) < n;) {
        Move m{coord(rng), coord(rng)};
        if (stoneAt(b, m.x, m.y) != Empty) continue;
        placeStone(b, m);
        o.stones.push_back(m);
    }
    return o;
}

std::string drawBoard(const RefBoard& b) {
    char cell[12];
    std::string s = "   ";
    for (int x = 0; x < b.size; ++x) {
        std::snprintf(cell, sizeof cell, "%3d", x);
        s += cell;
    }
    s += "\n";
    // -1,-1 matches no cell, so an empty board shows no last move.
    Move last = b.moves.empty() ? Move{-1, -1} : b.moves.back();
    for (int y = 0; y < b.size; ++y) {
        std::snprintf(cell, sizeof cell, "%3d", y);
        s += cell;
        for (int x = 0; x < b.size; ++x) {
            Stone st = stoneAt(b, x, y);
            char c = st == Black ? 'X' : st == White ? 'O' : '.';
            if (x == last.x && y == last.y) c = char(std::tolower(c));
            s += "  ";
            s += c;
        }
        s += "\n";
    }
    return s;
}
