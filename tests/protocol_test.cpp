// Protocol transcripts: input lines -> the exact output lines, in-process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/fields.h"
#include "transcript.h"

namespace {

// The block that every move request starts with, on a request that follows
// no search.
Lines report(int32_t move) {
    return {"MESSAGE minmax count: 0",
            "MESSAGE mostinarow count: 0",
            "MESSAGE  ScoreBoard Count: 0",
            "MESSAGE DbgGen3Count count: 0",
            "MESSAGE DbgGen3_2Count count: 0",
            "MESSAGE PLY: DbgAB_Cutoff count: 0",
            "MESSAGE Quicksearch count: 0",
            "MESSAGE Move: " + std::to_string(move)};
}

// Runs the lines after start-up; returns what was written after "started!".
Lines run(TestGame& t, const Lines& input) {
    // The greeting is checked and dropped here, so that expected lists begin with the answer to
    // the first input line.
    startUp(*t.game);
    EXPECT_EQ(t.platform->output, Lines{"MESSAGE started!"});
    t.platform->output.clear();
    return feed(t, input);
}

struct Transcript {
    const char* name;
    Lines input;
    Lines output;
};

// The table below copies about and startReply while it is being built. Globals in one source file
// are initialised from top to bottom, so both must stay above it.
const std::string about(identificationLine());
const Lines startReply = {"OK", "MESSAGE Total Templates: 164"};

// A line that gets no answer leaves no trace in the output: the ten timeout_turn lines of the
// number case give nine messages, because the doubled blank in the last one makes its second field
// empty. Coordinates sent and answered count from 0, those in move2 messages from 1: TURN 9,9
// gives move2 10,10 for the opponent's cell, move2 11,11 for ours, then the answer 10,10. In TURN
// 5 the absent y reads as 0, and the three refused turns before it do not raise the move number,
// which is still 2.
const Transcript transcripts[] = {
    {"start", {"START 20"}, startReply},
    {"start without size", {"START"}, startReply},
    {"start with a size that cannot be played is refused",
     {"START 4", "START 21", "START 0", "START abc", "START -15"},
     Lines(5, "ERROR unsupported board size, only 5 to 20 are supported")},
    {"keys are case-sensitive", {"start 20", "about"}, {"UNKNOWN", "UNKNOWN"}},
    {"about and any line starting ABOU", {"ABOUT", "ABOUTX y"}, {about, about}},
    {"unimplemented commands", {"RESTART", "TAKEBACK 1,1", "PLAY 1,1", ""},
     {"UNKNOWN", "UNKNOWN", "UNKNOWN", "UNKNOWN"}},
    {"END with a trailing blank is not END", {"END ", "ABOUT", "END", "ABOUT"},
     {"UNKNOWN", about}},
    {"info time limits",
     {"INFO timeout_turn 5000", "INFO timeout_match 0", "INFO timeout_match 180000",
      "INFO max_memory 83886080", "INFO time_left 1000", "INFO timeout_turn 0"},
     {"MESSAGE msTurnTime: 5000", "MESSAGE timeout_match: 10000000",
      "MESSAGE timeout_match: 180000", "MESSAGE msTurnTime: 0"}},
    {"info numbers: hex, binary, sign, garbage, wrap",
     {"INFO timeout_turn $1F4", "INFO timeout_turn %101", "INFO timeout_turn -7",
      "INFO timeout_turn \t+12abc", "INFO timeout_turn \t 5", "INFO timeout_turn x", "INFO timeout_turn",
      "INFO timeout_turn 4294967297", "INFO timeout_turn $FFFFFFFF", "INFO  timeout_turn 9"},
     {"MESSAGE msTurnTime: 500", "MESSAGE msTurnTime: 5", "MESSAGE msTurnTime: -7",
      "MESSAGE msTurnTime: 12", "MESSAGE msTurnTime: 0", "MESSAGE msTurnTime: 0",
      "MESSAGE msTurnTime: 0",
      "MESSAGE msTurnTime: 1", "MESSAGE msTurnTime: -1"}},
    {"begin", {"START 20", "BEGIN", "BEGIN"}, startReply + Lines{"10,10", "10,10"}},
    {"opponent opened at 9,9",
     {"START 20", "TURN 9,9"},
     startReply + report(2) + Lines{"MESSAGE move2 10,10", "MESSAGE move2 11,11", "10,10"}},
    // A manager that opens an empty game with BOARD and DONE makes us first
    // player: we open as BEGIN does, with no second-move reply and no search.
    {"board then done on an empty board opens at 10,10",
     {"START 20", "BOARD", "DONE"}, startReply + report(2) + Lines{"10,10"}},
    {"done on an empty board opens at 10,10 in any game state",
     {"DONE", "START 20", "TURN 4,4", "START 20", "BOARD", "DONE", "START 20", "BOARD", "9,9,3", "DONE"},
     report(1) + Lines{"10,10"} + startReply + report(2) +
         Lines{"MESSAGE move2 5,5", "MESSAGE move2 6,6", "5,5"} + startReply + report(2) + Lines{"10,10"} +
         startReply + report(2) + Lines{"10,10"}},
    {"board mode: commands still work, other lines get no reply",
     {"START 20", "BOARD", "ABOUT", "RESTART", "", "9,9,3", "4,4,2", "BOARD", "x"},
     startReply + Lines{about}},
    {"turn outside the board is refused and searched for nothing",
     {"START 20", "TURN 20,5", "TURN -1,0", "TURN 2147483647,1", "TURN 5"},
     startReply + Lines{"ERROR move outside the board", "ERROR move outside the board",
                        "ERROR move outside the board"} +
         report(2) + Lines{"MESSAGE move2 6,1", "MESSAGE move2 7,2", "6,1"}},
};

class Transcripts : public ::testing::TestWithParam<Transcript> {};

TEST_P(Transcripts, WritesExactly) {
    TestGame t;
    // Each case gets a fresh TestGame, so limits or stones set by one transcript cannot reach the
    // next.
    EXPECT_EQ(run(t, GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Protocol, Transcripts, ::testing::ValuesIn(transcripts),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores here and needs
                             // unique names, so two cases must not differ in punctuation alone.
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(Protocol, StoneLinesPlaceStonesOnlyInsideTheBoard) {
    TestGame t;
    // Four lines must place nothing: code 3, a missing code, and the columns 20 and -1. The two
    // lines for 0,0 both count as stones placed, which is how the move count below gets its five.
    run(t, {"START 20", "BOARD", "9,9,1", "3,4,2", "5,5,3", "5,5", "19,19,1", "20,0,2", "-1,3,1",
            "0,0,2", "0,0,1", "DONE"});
    const GameState& g = *t.game;
    EXPECT_EQ(g.board.at(10, 10), CellOwn);
    EXPECT_EQ(g.board.at(4, 5), CellOpponent);
    EXPECT_EQ(g.board.at(6, 6), CellEmpty);
    EXPECT_EQ(g.board.at(20, 20), CellOwn);
    EXPECT_EQ(g.board.at(1, 1), CellOwn);  // a stone given twice keeps the later code
    // Left by 0,0,2, which is board cell 1,1. The own stone that then takes over the cell does not
    // change it.
    EXPECT_EQ(g.lastOpponentMove.x, 1);
    EXPECT_EQ(g.lastOpponentMove.y, 1);
    EXPECT_EQ(g.boardMode, 0);
    // If 20,0,2 were not refused it would land on cell 21,1, which belongs to the edge ring
    // checked here.
    for (int32_t i = 0; i <= 21; ++i) {
        EXPECT_EQ(g.board.at(21, i), CellEdge);
        EXPECT_EQ(g.board.at(i, 0), CellEdge);
    }
    // START 1, five stones placed, DONE 1, and the brain's own move.
    EXPECT_EQ(g.moveCount, 8);
}

TEST(Protocol, EmptyBoardOpeningPlacesTheCentreAndLeavesTheMoveCount) {
    TestGame t;
    run(t, {"START 20", "BOARD", "DONE"});
    EXPECT_EQ(t.game->board.at(11, 11), CellOwn);
    EXPECT_EQ(t.game->moveCount, 2);  // START and DONE; the opening adds nothing
    // BEGIN plays the same opening but pauses once for it; this road must not pause.
    EXPECT_TRUE(t.platform->pauses.empty());
    // The next TURN is the third move and is searched.
    t.platform->output.clear();
    handleLine(*t.game, "TURN 11,11");
    // The report block fills indices 0 to 7, so its move number is at 7 and the first line after
    // it at 8. A search line there, and no move2 line, shows that the opening was counted as the
    // second move.
    EXPECT_EQ(t.platform->output.at(7), "MESSAGE Move: 3");
    EXPECT_EQ(t.platform->output.at(8), "MESSAGE Move Start:- 0");
}

// A board holding only our own stones is no empty board: it takes the search
// road, from the stale opponent move, as any position with stones does.
TEST(Protocol, BoardWithOnlyOwnStonesIsSearched) {
    TestGame t;
    Lines out = run(t, {"START 20", "BOARD", "9,9,1", "DONE"});
    // Stops the test before the iterator range and the index from the end below could run outside
    // a short output.
    ASSERT_GT(out.size(), 12u);
    // Eleven lines: two from START, eight from the report and the first line of the search. The
    // move number is 3 because START, the stone and DONE count one each.
    EXPECT_EQ(Lines(out.begin(), out.begin() + 11), startReply + report(3) + Lines{"MESSAGE Move Start:- 0"});
    EXPECT_EQ(out[out.size() - 2].rfind("MESSAGE Forced Recursed ", 0), 0u);
    for (const auto& line : out) EXPECT_EQ(line.find("move2"), std::string::npos) << line;
    // The brain's own searched move adds the fourth.
    EXPECT_EQ(t.game->moveCount, 4);
}

TEST(Protocol, StartResetsTheGameButKeepsLimits) {
    TestGame t;
    run(t, {"INFO timeout_turn 700", "INFO timeout_match 9000", "START 20", "TURN 3,3"});
    // Both fields are set by hand to values that a new game does not have, so that the checks
    // below can tell clearing from keeping: START must zero the time used but leave boardMode at
    // 1.
    t.game->matchTimeUsed = 2500;
    t.game->boardMode = 1;
    handleLine(*t.game, "START 20");
    const GameState& g = *t.game;
    EXPECT_EQ(g.moveCount, 1);
    EXPECT_EQ(g.matchTimeUsed, 0);  // the match clock is per game
    EXPECT_EQ(g.msTurnTime, 700);
    EXPECT_EQ(g.matchTime, 9000);
    // TURN 3,3 is board cell 4,4. START empties the board but keeps this move, so it can name a
    // cell without a stone.
    EXPECT_EQ(g.lastOpponentMove.x, 4);
    EXPECT_EQ(g.boardMode, 1);
    int32_t stones = 0;
    for (int32_t x = 1; x <= 20; ++x)
        for (int32_t y = 1; y <= 20; ++y) stones += g.board.at(x, y) != CellEmpty;
    EXPECT_EQ(stones, 0);
    // The ring around a 20 x 20 board lies at index 21. Cells beyond it on the diagonal must read
    // as empty, not as edge.
    for (int32_t x = 22; x < BoardSide; ++x) EXPECT_EQ(g.board.at(x, x), CellEmpty);
}

TEST(Protocol, BeginPausesAndPlaysTheCentre) {
    TestGame t;
    run(t, {"START 20", "BEGIN"});
    EXPECT_EQ(t.game->board.at(11, 11), CellOwn);
    EXPECT_EQ(t.game->moveCount, 2);
    // Comparing the whole vector also proves that there was just one pause.
    EXPECT_EQ(t.platform->pauses, std::vector<int32_t>{100});
}

TEST(Fields, SplitsAtOneSeparator) {
    EXPECT_EQ(fieldOf("TURN 1,2", ' ', 2), "1,2");
    // Fields count from 1 and each separator ends one, so two blanks enclose an empty field 2 and
    // push the numbers to field 3. A field past the end is empty too.
    EXPECT_EQ(fieldOf("TURN  1,2", ' ', 2), "");
    EXPECT_EQ(fieldOf("TURN  1,2", ' ', 3), "1,2");
    EXPECT_EQ(fieldOf("1,2", ',', 3), "");
    EXPECT_EQ(fieldOf("", ',', 1), "");
    EXPECT_EQ(fieldOf(",5", ',', 2), "5");
}

TEST(Fields, ReadsNumbers) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Reading skips leading blanks and tabs, takes a sign and then a base mark, and stops at the
    // first character that is no digit of that base: %102 reads binary 10, which is 2. Overflow
    // keeps the low 32 bits, so $123456789 loses its top digit. The long row of nines is a power
    // of ten less one; 2^32 divides that power, which leaves -1.
    const Case cases[] = {
        {"", 0},           {"-", 0},          {"$", 0},         {"12", 12},
        {"  	-12x", -12}, {"+$ff", 255},     {"-$Ff", -255},   {"%1011", 11},
        {"%102", 2},       {"1 2", 1},        {"- 5", 0},       {"2147483648", INT32_MIN},
        {"-2147483648", INT32_MIN},           {"99999999999999999999999999999999999999", -1},
        {"$123456789", 0x23456789},
    };
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << c.text;
}

}  // namespace
