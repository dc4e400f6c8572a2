#include <gtest/gtest.h>

#include <vector>

#include "eval/window_board.h"
#include "eval_fixture.h"
#include "position_generator.h"
#include "search/five_in_row.h"

namespace {

// Stones of one side from (x, y) stepping (dx, dy), count of them.
std::vector<Stone> line(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t count, int32_t code) {
    std::vector<Stone> stones;
    for (int32_t i = 0; i < count; ++i) stones.push_back({x + dx * i, y + dy * i, code});
    return stones;
}

std::vector<Stone> operator+(std::vector<Stone> a, const std::vector<Stone>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct FiveCase {
    const char* name;
    std::vector<Stone> stones;
    Move cell;
    int32_t side;
    int32_t expected;
};

TEST(MostInARow, Cases) {
    const int32_t O = CellOwn, P = CellOpponent;
    const std::vector<FiveCase> cases = {
        {"cell at the low end of a row", line(8, 8, 1, 0, 5, O), {8, 8}, O, 1},
        {"cell at the high end of a row", line(8, 8, 1, 0, 5, O), {12, 8}, O, 1},
        {"column", line(4, 3, 0, 1, 5, P), {4, 5}, P, 1},
        {"diagonal", line(2, 2, 1, 1, 5, O), {6, 6}, O, 1},
        {"anti-diagonal", line(10, 4, -1, 1, 5, O), {8, 6}, O, 1},
        {"four stones, cell empty", line(8, 8, 1, 0, 4, O), {12, 8}, O, 0},
        {"four stones only", line(8, 8, 1, 0, 4, O), {8, 8}, O, 0},
        {"six in a row", line(5, 9, 1, 0, 6, O), {7, 9}, O, 1},
        {"broken by an empty cell", line(5, 9, 1, 0, 2, O) + line(8, 9, 1, 0, 3, O), {8, 9}, O, 0},
        {"broken by the other side",
         line(5, 9, 1, 0, 2, O) + line(7, 9, 1, 0, 1, P) + line(8, 9, 1, 0, 3, O), {5, 9}, O, 0},
        {"other side's five", line(8, 8, 1, 0, 5, P), {10, 8}, O, 0},
        {"x = 1 row", line(1, 7, 1, 0, 5, O), {1, 7}, O, 1},
        {"x = 20 row", line(16, 7, 1, 0, 5, O), {20, 7}, O, 1},
        {"y = 20 column", line(3, 16, 0, 1, 5, P), {3, 20}, P, 1},
        {"corner (1,1) diagonal", line(1, 1, 1, 1, 5, O), {1, 1}, O, 1},
        {"corner (1,1) anti-diagonal reads only itself", line(1, 1, 0, 1, 1, O), {1, 1}, O, 0},
        {"corner (20,1) anti-diagonal", line(20, 1, -1, 1, 5, O), {20, 1}, O, 1},
        {"(3,18) diagonal from (1,16) to (5,20)", line(1, 16, 1, 1, 5, O), {3, 18}, O, 1},
        {"(3,18) diagonal, four on board", line(1, 16, 1, 1, 4, O), {3, 18}, O, 0},
        {"five not through the cell", line(8, 8, 1, 0, 5, O), {8, 9}, O, 0},
        {"five beyond the span", line(8, 8, 1, 0, 5, O) + line(3, 8, 1, 0, 1, O), {3, 8}, O, 0},
        // Only the coordinates that vary along a line are tested: a column
        // beyond the playing area (reachable on a board that never saw
        // START) still counts along its length.
        {"column off the playing area", line(21, 3, 0, 1, 5, O), {21, 5}, O, 1},
        {"row off the playing area", line(3, 21, 1, 0, 5, O), {5, 21}, O, 1},
    };
    for (const auto& c : cases) {
        Board board{};
        resetBoard(board, MaxBoardSize);
        for (const Stone& s : c.stones) board.set(s.x, s.y, s.code);
        EXPECT_EQ(mostinarow(c.side, board, c.cell), c.expected) << c.name;
        // The search tests the stone off the line words before placing it:
        // where it stands already, the answer is the same; on "four stones,
        // cell empty" it is 1.
        Board placed = board;
        placed.set(c.cell.x, c.cell.y, c.side);
        WindowBoard wb;
        loadWindowBoard(wb, board);
        EXPECT_EQ(makesFive(wb, c.cell, c.side), mostinarow(c.side, placed, c.cell) == 1) << c.name;
        if (board.at(c.cell.x, c.cell.y) == c.side) {
            EXPECT_EQ(makesFive(wb, c.cell, c.side), c.expected == 1) << c.name;
        }
    }
}

// The search's test off the line words, before placing, against placing the
// stone and scanning the span, on crowded boards with and without the ring,
// for every cell of the array a candidate can name, whatever it holds.
TEST(MostInARow, LineWordsBeforePlacingAgreeWithTheSpanScan) {
    std::mt19937 rng(5);
    for (int32_t round = 0; round < 400; ++round) {
        const auto kind = round % 2 ? PositionKind::Crowded : PositionKind::NoRing;
        Board board = generatePosition(rng, kind);
        // Stones off the playing area, as a stale root move leaves one.
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t edge = std::uniform_int_distribution<int32_t>(0, 1)(rng) ? 0 : 21;
            const int32_t along = std::uniform_int_distribution<int32_t>(0, 21)(rng);
            board.set(k % 2 ? edge : along, k % 2 ? along : edge, k % 3 ? CellOwn : CellOpponent);
        }
        WindowBoard wb;
        loadWindowBoard(wb, board);
        for (int32_t x = 0; x <= 26; ++x)
            for (int32_t y = 0; y <= 26; ++y)
                for (int32_t side : {CellOwn, CellOpponent}) {
                    Board placed = board;
                    placed.set(x, y, side);
                    ASSERT_EQ(makesFive(wb, {x, y}, side), mostinarow(side, placed, {x, y}) == 1)
                        << "round " << round << " cell " << x << "," << y;
                }
    }
}

}  // namespace
