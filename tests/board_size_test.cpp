// Boards smaller than 20 x 20: START N lays the board out, and every command
// keeps to the playing area of that size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "protocol/command_loop.h"
#include "protocol/move_request.h"

namespace {

using Lines = std::vector<std::string>;

std::string cell(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

// The reply lines (all but MESSAGE lines) that the input gets after start-up.
Lines replies(TestGame& t, const Lines& input) {
    startUp(*t.game);
    for (const auto& line : input)
        if (!handleLine(*t.game, line)) break;
    Lines out;
    for (const auto& line : t.platform->output)
        if (line.rfind("MESSAGE ", 0) != 0) out.push_back(line);
    return out;
}

TEST(BoardSize, StartLaysOutTheEdgeAroundThePlayingArea) {
    for (int32_t size = MinBoardSize; size <= MaxBoardSize; ++size) {
        TestGame t;
        replies(t, {"START 15", "TURN 3,3", "START " + std::to_string(size)});
        EXPECT_EQ(t.game->boardSize, size);
        for (int32_t x = 0; x < BoardSide; ++x)
            for (int32_t y = 0; y < BoardSide; ++y) {
                const int32_t want = x > 21 || y > 21                      ? CellEmpty  // the margin
                                     : x >= 1 && x <= size && y >= 1 && y <= size ? CellEmpty
                                                                          : CellEdge;
                ASSERT_EQ(t.game->board.at(x, y), want) << "size " << size << " cell " << cell(x, y);
            }
    }
}

TEST(BoardSize, RefusedStartChangesNothing) {
    TestGame t;
    EXPECT_EQ(replies(t, {"START 15", "TURN 3,3", "START 4", "START 21"}),
              (Lines{"OK", "4,4", "ERROR unsupported board size, only 5 to 20 are supported",
                     "ERROR unsupported board size, only 5 to 20 are supported"}));
    EXPECT_EQ(t.game->boardSize, 15);
    EXPECT_EQ(t.game->board.at(4, 4), CellOpponent);
    EXPECT_EQ(t.game->board.at(16, 1), CellEdge);
}

// The opponent's first stone, near each edge and corner, and the reply that
// steps toward the middle; on the middle lines it steps back from the far edge.
TEST(BoardSize, SecondMoveStepsTowardTheMiddleOfItsBoard) {
    struct Case {
        int32_t size;
        Move opponent;  // protocol coordinates
        const char* reply;
    };
    const Case cases[] = {
        {15, {0, 0}, "1,1"},   {15, {14, 14}, "13,13"}, {15, {14, 0}, "13,1"}, {15, {0, 14}, "1,13"},
        {15, {7, 14}, "6,13"}, {15, {6, 14}, "7,13"},   {15, {14, 6}, "13,7"}, {15, {6, 6}, "7,7"},
        {19, {0, 0}, "1,1"},   {19, {18, 18}, "17,17"}, {19, {8, 18}, "9,17"}, {19, {18, 8}, "17,9"},
        {6, {0, 0}, "1,1"},    {6, {5, 5}, "4,4"},      {6, {2, 5}, "3,4"},    {6, {5, 2}, "4,3"},
        {5, {0, 0}, "1,1"},    {5, {4, 4}, "3,3"},      {5, {4, 0}, "3,1"},    {5, {0, 4}, "1,3"},
        {5, {1, 4}, "2,3"},    {5, {4, 1}, "3,2"},      {5, {1, 1}, "2,2"},
    };
    for (const auto& c : cases) {
        TestGame t;
        EXPECT_EQ(replies(t, {"START " + std::to_string(c.size), "TURN " + cell(c.opponent.x, c.opponent.y)}),
                  (Lines{"OK", c.reply}))
            << "size " << c.size << " opponent " << cell(c.opponent.x, c.opponent.y);
    }
}

// BOARD lines that fill every cell of a size x size board but the skipped one
// (none when skip is off the board), then DONE.
Lines fullBoard(int32_t size, Move skip) {
    Lines lines{"START " + std::to_string(size), "BOARD"};
    for (int32_t x = 0; x < size; ++x)
        for (int32_t y = 0; y < size; ++y)
            if (x != skip.x || y != skip.y) lines.push_back(cell(x, y) + "," + std::to_string(1 + (x + 2 * y) % 3 % 2));
    lines.push_back("DONE");
    return lines;
}

TEST(BoardSize, TranscriptsKeepToThePlayingArea) {
    for (int32_t size : {15, 19, 6, 5}) {
        const std::string n = std::to_string(size), last = std::to_string(size - 1);
        const std::string centre = cell(size / 2, size / 2), outside = "ERROR move outside the board";
        struct Case {
            Lines input, replies;
        };
        const Case cases[] = {
            {{"START " + n, "BEGIN"}, {"OK", centre}},
            {{"START " + n, "BOARD", "DONE"}, {"OK", centre}},
            // The last row and column are on the board, one past them is not.
            {{"START " + n, "TURN " + n + ",0", "TURN 0," + n, "TURN " + last + ",0"},
             {"OK", outside, outside, cell(size - 2, 1)}},
            {{"START " + n, "TURN " + last + "," + last}, {"OK", cell(size - 2, size - 2)}},
            // Stone lines off the board are ignored: the board stays empty.
            {{"START " + n, "BOARD", n + ",0,2", "0," + n + ",1", "DONE"}, {"OK", centre}},
            // One empty cell left: it is the only legal move.
            {fullBoard(size, {size - 1, 0}), {"OK", cell(size - 1, 0)}},
            {fullBoard(size, {-1, -1}), {"OK", "ERROR the board is full"}},
        };
        for (const auto& c : cases) {
            TestGame t;
            EXPECT_EQ(replies(t, c.input), c.replies) << "size " << size << ", after " << c.input.back();
        }
    }
}

}  // namespace
