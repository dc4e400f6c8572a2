// renjuFoul against a plain reading of the definition, on random crowded
// boards: every empty cell must get the same answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "position_generator.h"
#include "rules/rules.h"

namespace {

constexpr int32_t Dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

bool black(const Board& b, int32_t size, int32_t x, int32_t y) {
    return inPlayingArea(x, y, size) && b.at(x, y) == CellOwn;
}
bool empty(const Board& b, int32_t size, int32_t x, int32_t y) {
    return inPlayingArea(x, y, size) && b.at(x, y) == CellEmpty;
}

// The black stones of the run through (x, y) along d, as indices along d
// from (x, y): [lo, hi].
std::pair<int32_t, int32_t> run(const Board& b, int32_t size, int32_t x, int32_t y, int32_t d) {
    int32_t lo = 0, hi = 0;
    while (black(b, size, x + (lo - 1) * Dirs[d][0], y + (lo - 1) * Dirs[d][1])) --lo;
    while (black(b, size, x + (hi + 1) * Dirs[d][0], y + (hi + 1) * Dirs[d][1])) ++hi;
    return {lo, hi};
}
int32_t runLength(const Board& b, int32_t size, int32_t x, int32_t y, int32_t d) {
    auto [lo, hi] = run(b, size, x, y, d);
    return hi - lo + 1;
}

Foul reference(Board b, int32_t size, int32_t x, int32_t y);

// With black on (x, y): the distinct fours along d through it, each the set of
// four stones that one more stone turns into exactly five with (x, y) in it.
int32_t fours(Board& b, int32_t size, int32_t x, int32_t y, int32_t d) {
    std::set<std::vector<int32_t>> found;
    for (int32_t k = -5; k <= 5; ++k) {
        const int32_t ex = x + k * Dirs[d][0], ey = y + k * Dirs[d][1];
        if (!empty(b, size, ex, ey)) continue;
        b.set(ex, ey, CellOwn);
        auto [lo, hi] = run(b, size, x, y, d);
        if (hi - lo + 1 == 5 && k >= lo && k <= hi) {
            std::vector<int32_t> stones;
            for (int32_t i = lo; i <= hi; ++i)
                if (i != k) stones.push_back(i);
            found.insert(stones);
        }
        b.set(ex, ey, CellEmpty);
    }
    return static_cast<int32_t>(found.size());
}

// With black on (x, y): some allowed stone along d makes four in a row with
// (x, y), each end of it an empty cell that makes exactly five, and makes no
// five of its own in any direction.
bool openThree(Board& b, int32_t size, int32_t x, int32_t y, int32_t d) {
    for (int32_t k = -4; k <= 4; ++k) {
        const int32_t ex = x + k * Dirs[d][0], ey = y + k * Dirs[d][1];
        if (!empty(b, size, ex, ey)) continue;
        b.set(ex, ey, CellOwn);
        auto [lo, hi] = run(b, size, x, y, d);
        bool straight = hi - lo + 1 == 4 && k >= lo && k <= hi;
        for (int32_t end : {lo - 1, hi + 1}) {
            const int32_t fx = x + end * Dirs[d][0], fy = y + end * Dirs[d][1];
            if (!straight) break;
            if (!empty(b, size, fx, fy)) {
                straight = false;
                break;
            }
            b.set(fx, fy, CellOwn);
            straight = runLength(b, size, x, y, d) == 5;
            b.set(fx, fy, CellEmpty);
        }
        for (int32_t other = 0; other < 4; ++other) straight &= runLength(b, size, ex, ey, other) != 5;
        b.set(ex, ey, CellEmpty);
        if (straight && reference(b, size, ex, ey) == Foul::None) return true;
    }
    return false;
}

Foul reference(Board b, int32_t size, int32_t x, int32_t y) {
    b.set(x, y, CellOwn);
    int32_t longest = 0;
    bool five = false;
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t n = runLength(b, size, x, y, d);
        five |= n == 5;
        longest = std::max(longest, n);
    }
    if (five) return Foul::None;
    if (longest > 5) return Foul::Overline;
    int32_t fourCount = 0, threes = 0;
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t f = fours(b, size, x, y, d);
        fourCount += f;
        if (f == 0) threes += openThree(b, size, x, y, d);
    }
    if (fourCount >= 2) return Foul::DoubleFour;
    return threes >= 2 ? Foul::DoubleThree : Foul::None;
}

TEST(RenjuReference, EveryEmptyCellOfCrowdedBoards) {
    std::mt19937 rng(2026);
    int32_t forbidden[4] = {};
    const int32_t boards = sanitizedBuild ? 30 : 300;
    for (int32_t i = 0; i < boards; ++i) {
        const int32_t size = i % 3 == 0 ? 20 : i % 3 == 1 ? 15 : 7;
        Board b{};
        resetBoard(b, size);
        // Black crowds the board, so that threes and fours cross.
        const int32_t blacks = size * size * (15 + i % 25) / 100, whites = size * size * (i % 15) / 100;
        for (int32_t k = 0; k < blacks; ++k) b.set(1 + rng() % size, 1 + rng() % size, CellOwn);
        for (int32_t k = 0; k < whites; ++k) b.set(1 + rng() % size, 1 + rng() % size, CellOpponent);
        for (int32_t x = 1; x <= size; ++x)
            for (int32_t y = 1; y <= size; ++y) {
                if (b.at(x, y) != CellEmpty) continue;
                const Foul f = renjuFoul(b, size, {x, y}, CellOwn);
                ASSERT_EQ(f, reference(b, size, x, y)) << "board " << i << " cell " << x << "," << y;
                ++forbidden[static_cast<int32_t>(f)];
            }
    }
    // Each kind turns up, so the comparison says something about each.
    for (int32_t k = 1; k < 4; ++k) EXPECT_GT(forbidden[k], 0) << foulName(static_cast<Foul>(k));
}

}  // namespace
