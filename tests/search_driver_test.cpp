/*
 * Runs the move search through the text protocol and checks what comes out. A Brain is started
 * with fixed time limits, fed input lines, and its collected output is compared with whole
 * transcripts, with the counters of the following request, with the match clock, or only with the
 * set of acceptable replies. The fake platform supplies both the clock and the output list, so
 * each test sets the clock before the search starts and clears the output when only later lines
 * matter. One test calls searchMove directly and bypasses the protocol's own report.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/search_driver.h"
#include "search/five_in_row.h"
#include "transcript.h"

namespace {

// A brain after start-up, a new game and the time limits, with the output so far dropped.
struct Brain : TestGame {
    // The turn time reaches the game through an INFO line rather than by assignment, while the
    // match limit of 10000000 ms is the same for every brain.
    explicit Brain(int32_t msTurnTime) {
        startUp(*game);
        for (const std::string& line : {std::string("START 20"), "INFO timeout_turn " + std::to_string(msTurnTime),
                                        std::string("INFO timeout_match 10000000")})
            handleLine(*game, line);
        platform->output.clear();
    }
    // Returns a copy of all output since the last clear, not only that of these lines. A second
    // call on the same brain needs a clear in between to see its own lines alone.
    Lines play(const Lines& input) {
        for (const std::string& line : input) handleLine(*game, line);
        return platform->output;
    }
};

// The report that a search request prints first, about the search before it. A new game has no
// earlier search, so the counters read 0, and the opening reply to BEGIN leaves them at 0 as well.
const Lines PreviousMoveIdle = {
    "MESSAGE minmax count: 0",         "MESSAGE mostinarow count: 0",
    "MESSAGE  ScoreBoard Count: 0",    "MESSAGE DbgGen3Count count: 0",
    "MESSAGE DbgGen3_2Count count: 0", "MESSAGE PLY: DbgAB_Cutoff count: 0",
    "MESSAGE Quicksearch count: 0",
};

// Root progress lines while the clock stands still.
Lines stoppedClockProgress(int32_t n) {
    Lines lines;
    for (int32_t i = 1; i <= n; ++i)
        lines.push_back("MESSAGE Node " + std::to_string(i) + " of " + std::to_string(n) + " Finished: 0ms");
    return lines;
}

// tickStep is how many ms the clock moves on per reading: 0 freezes it, and 1 makes elapsed time a
// count of clock readings.
struct Transcript {
    const char* name;
    int32_t msTurnTime, tickStep;
    Lines input, output;
};

// Whole moves on small positions. The clock stands still (times read 0) or
// steps 1 ms per reading, so every line is reproducible.
TEST(SearchDriver, Transcripts) {
    // Protocol cells count from 0 and board cells from 1, so co-ords 5 - 6 are answered as 4,5.
    // Where root moves share the best value, the first listed is played, as with 10 - 11 and 9 -
    // 11 at 160. In the last case the first two nodes take 257 + 111 = 368 ms and the third passes
    // 400, so the remaining two moves get -1200 and 13 - 8 at -50 is chosen.
    const std::vector<Transcript> cases = {
        {"own five beats the opponent's four", 100000, 0,
         {"BOARD", "5,5,1", "6,5,1", "7,5,1", "8,5,1", "5,10,2", "6,10,2", "7,10,2", "8,10,2", "12,12,1", "DONE"},
         PreviousMoveIdle + Lines{
             "MESSAGE Move: 11",
             "MESSAGE Move Start:- 0",
         } + stoppedClockProgress(5) + Lines{
             "MESSAGE Move Time: 0",
             "MESSAGE A-B-minmax count: 79",
             "MESSAGE ScoreBoard Count: 66",
             // blocking lets the opponent complete at ply 3 under limit 19: -(19 - 3 + 11) * 500
             "MESSAGE Max Ply Depth Seen: 6, Co-ords: 5 - 11 (-13500)",
             "MESSAGE Max Ply Depth Seen: 6, Co-ords: 10 - 11 (-13500)",
             // own five at ply 2 under limit 19: (19 - 2 + 11) * 500
             "MESSAGE Max Ply Depth Seen: 6, Co-ords: 5 - 6 (14000)",
             "MESSAGE Max Ply Depth Seen: 6, Co-ords: 10 - 6 (14000)",
             // cut off at the root's alpha: fail-hard gives the bound
             "MESSAGE Max Ply Depth Seen: 6, Co-ords: 9 - 12 (14000)",
             "MESSAGE Iteration complete: 0",
             "MESSAGE Forced Recursed 5,6",
             "4,5",
         }},
        {"a single root move is scored statically", 100000, 0,
         {"BOARD", "4,5,2", "5,5,2", "6,5,2", "7,5,2", "3,5,1", "10,12,1", "12,14,1", "DONE"},
         PreviousMoveIdle + Lines{
             "MESSAGE Move: 9",
             "MESSAGE Move Start:- 0",
             "MESSAGE Move Time: 0",
             "MESSAGE A-B-minmax count: 1",
             "MESSAGE ScoreBoard Count: 1",
             "MESSAGE Max Ply Depth Seen: 0, Co-ords: 9 - 6 (-670)",
             "MESSAGE Iteration complete: 0",
             "MESSAGE Forced Recursed 9,6",
             "8,5",
         }},
        {"open three blocked", 100000, 0,
         {"BOARD", "8,9,2", "9,9,2", "10,9,2", "4,15,1", "15,4,1", "DONE"},
         PreviousMoveIdle + Lines{
             "MESSAGE Move: 7",
             "MESSAGE Move Start:- 0",
         } + stoppedClockProgress(5) + Lines{
             "MESSAGE Move Time: 0",
             "MESSAGE A-B-minmax count: 348",
             "MESSAGE ScoreBoard Count: 317",
             "MESSAGE Max Ply Depth Seen: 8, Co-ords: 12 - 10 (-218)",
             "MESSAGE Max Ply Depth Seen: 8, Co-ords: 8 - 10 (-218)",
             "MESSAGE Max Ply Depth Seen: 8, Co-ords: 13 - 10 (-218)",
             "MESSAGE Max Ply Depth Seen: 8, Co-ords: 7 - 10 (-218)",
             "MESSAGE Max Ply Depth Seen: 8, Co-ords: 11 - 9 (-218)",
             "MESSAGE Iteration complete: 0",
             "MESSAGE Forced Recursed 12,10",
             "11,9",
         }},
        {"opening, then a long search", 100000, 0,
         {"BEGIN", "TURN 10,9"},
         Lines{"10,10"} + PreviousMoveIdle + Lines{
             "MESSAGE Move: 3",
             "MESSAGE Move Start:- 0",
         } + stoppedClockProgress(5) + Lines{
             "MESSAGE Move Time: 0",
             "MESSAGE A-B-minmax count: 1506",
             "MESSAGE ScoreBoard Count: 1490",
             "MESSAGE Max Ply Depth Seen: 10, Co-ords: 13 - 8 (50)",
             "MESSAGE Max Ply Depth Seen: 10, Co-ords: 13 - 11 (50)",
             "MESSAGE Max Ply Depth Seen: 10, Co-ords: 12 - 9 (50)",
             "MESSAGE Max Ply Depth Seen: 10, Co-ords: 10 - 11 (160)",
             "MESSAGE Max Ply Depth Seen: 10, Co-ords: 9 - 11 (160)",
             "MESSAGE Iteration complete: 0",
             "MESSAGE Forced Recursed 10,11",
             "9,10",
         }},
        {"turn time runs out (1 ms per clock reading, limit 400)", 500, 1,
         {"BEGIN", "TURN 10,9"},
         Lines{"10,10"} + PreviousMoveIdle + Lines{
             "MESSAGE Move: 3",
             "MESSAGE Move Start:- 0",
             "MESSAGE Node 1 of 5 Finished: 257ms",
             "MESSAGE Node 2 of 5 Finished: 111ms",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE Node 3 of 5 Finished: 34ms",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE Node 4 of 5 Finished: 2ms",
             "MESSAGE TimeUp, recursing back",
             "MESSAGE Node 5 of 5 Finished: 2ms",
             "MESSAGE Move Time: 414",
             "MESSAGE A-B-minmax count: 547",
             "MESSAGE ScoreBoard Count: 538",
             "MESSAGE Max Ply Depth Seen: 7, Co-ords: 13 - 8 (-50)",
             "MESSAGE Max Ply Depth Seen: 7, Co-ords: 13 - 11 (-50)",
             "MESSAGE Max Ply Depth Seen: 7, Co-ords: 12 - 9 (-50)",
             "MESSAGE Max Ply Depth Seen: 7, Co-ords: 10 - 11 (-1200)",
             "MESSAGE Max Ply Depth Seen: 7, Co-ords: 9 - 11 (-1200)",
             "MESSAGE Iteration complete: 0",
             "MESSAGE Forced Recursed 13,8",
             "12,7",
         }},
    };
    for (const auto& c : cases) {
        // A new brain per case keeps stones and counters from passing into the next transcript.
        // The clock step is set only after the constructor has handled the start-up lines.
        Brain brain(c.msTurnTime);
        brain.platform->tickStep = c.tickStep;
        EXPECT_EQ(brain.play(c.input), c.output) << c.name;
    }
}

// The report of the next move shows this search's counters.
TEST(SearchDriver, NextRequestReportsTheSearchCounters) {
    Brain brain(100000);
    brain.play({"BEGIN", "TURN 10,9"});
    // Drops the first search's lines, so the report for the second request stands at the front of
    // the output.
    brain.platform->output.clear();
    Lines out = brain.play({"TURN 12,12"});
    // Asserted rather than expected, because begin() + 7 below is undefined on a shorter output.
    ASSERT_GE(out.size(), 7u);
    // 1506 and 1490 are the counts that the long-search transcript prints for the same position.
    // The 10 cut-offs do not appear in that transcript.
    EXPECT_EQ(Lines(out.begin(), out.begin() + 7),
              (Lines{"MESSAGE minmax count: 1506", "MESSAGE mostinarow count: 0",
                     "MESSAGE  ScoreBoard Count: 1490", "MESSAGE DbgGen3Count count: 0",
                     "MESSAGE DbgGen3_2Count count: 0", "MESSAGE PLY: DbgAB_Cutoff count: 10",
                     "MESSAGE Quicksearch count: 0"}));
}

// Match seconds before and after, and the match clock grows by the driver's time.
TEST(SearchDriver, KeepsTheMatchClock) {
    Brain brain(100000);
    // No DONE follows, so the stones are placed but no search starts. Board mode is then ended by
    // hand before searchMove is called directly.
    brain.play({"BOARD", "8,9,2", "9,9,2", "10,9,2", "4,15,1", "15,4,1"});
    GameState& g = *brain.game;
    g.boardMode = 0;
    // 2500 ms already used prints as 2 seconds at the start. The move adds 1700 - 1000 = 700 ms,
    // which gives 3200 and prints as 3.
    g.matchTimeUsed = 2500;
    int32_t readings = 0;
    // t0 and the first report read 1000; everything after, 1700.
    brain.platform->clock = [&] { return ++readings <= 2 ? 1000 : 1700; };
    brain.platform->output.clear();
    EXPECT_EQ(searchMove(g), "11,9");
    const Lines& out = brain.platform->output;
    // Called on its own, searchMove prints no counter report, so its first line is the move start.
    // The reply is returned and not printed, which leaves the iteration line second to last.
    EXPECT_EQ(out.front(), "MESSAGE Move Start:- 2");
    EXPECT_NE(std::find(out.begin(), out.end(), "MESSAGE Move Time: 700"), out.end());
    EXPECT_EQ(out[out.size() - 2], "MESSAGE Iteration complete: 3");
    EXPECT_EQ(g.matchTimeUsed, 3200);
    EXPECT_EQ(g.rootResultCount, 5);
    EXPECT_EQ(g.moveCount, 7);
}

// wins separates two kinds of right reply: one must complete an own five, the other only blocks
// and must not complete one.
struct Behaviour {
    const char* name;
    Lines stones;
    Lines replies;  // any of these is right
    bool wins;
};

TEST(SearchDriver, CompletesFiveOrBlocks) {
    // A line open at both ends has two right replies, while a closed end or a gap leaves one. The
    // first three positions have an own four to finish, so a reply that merely blocks fails there.
    const std::vector<Behaviour> cases = {
        {"own four against the opponent's four", {"5,5,1", "6,5,1", "7,5,1", "8,5,1", "5,10,2", "6,10,2", "7,10,2", "8,10,2", "12,12,1"}, {"4,5", "9,5"}, true},
        {"own diagonal four against an open three", {"3,3,1", "4,4,1", "5,5,1", "6,6,1", "10,4,2", "11,4,2", "12,4,2"}, {"2,2", "7,7"}, true},
        {"own broken four against an open three", {"5,5,1", "6,5,1", "8,5,1", "9,5,1", "10,10,2", "11,10,2", "12,10,2"}, {"7,5"}, true},
        {"opponent's four, closed at one end", {"4,5,2", "5,5,2", "6,5,2", "7,5,2", "3,5,1", "10,12,1", "12,14,1"}, {"8,5"}, false},
        {"opponent's column four against an own open three", {"15,5,1", "15,6,2", "15,7,2", "15,8,2", "15,9,2", "3,10,1", "4,10,1", "5,10,1"}, {"15,10"}, false},
        {"opponent's broken four", {"5,5,2", "6,5,2", "8,5,2", "9,5,2", "12,12,1", "14,15,1"}, {"7,5"}, false},
        {"opponent's open three", {"8,9,2", "9,9,2", "10,9,2", "4,15,1", "15,4,1"}, {"7,9", "11,9"}, false},
        {"opponent's diagonal open three", {"8,12,2", "9,11,2", "10,10,2", "2,2,1", "17,3,1"}, {"7,13", "11,9"}, false},
    };
    for (const auto& c : cases) {
        Brain brain(100000);
        // DONE ends the stone list and starts the search, so the last output line is the reply.
        Lines out = brain.play(Lines{"BOARD"} + c.stones + Lines{"DONE"});
        const std::string& reply = out.back();
        EXPECT_NE(std::find(c.replies.begin(), c.replies.end(), reply), c.replies.end()) << c.name << ": " << reply;
        auto comma = reply.find(',');
        // Moves the reply from counting from 0 to the board's counting from 1: "4,5" becomes cell
        // (5,6).
        Move cell{std::stoi(reply.substr(0, comma)) + 1, std::stoi(reply.substr(comma + 1)) + 1};
        // mostinarow gives 1 when an own stone on the cell makes five, so a pure block such as
        // "8,5" has to give 0.
        EXPECT_EQ(mostinarow(CellOwn, brain.game->board, cell), c.wins ? 1 : 0) << c.name;
    }
}

}  // namespace
