// INFO rule through the command loop: the line it answers with, and the move
// it makes the brain choose on positions where the rule matters.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "rules/rules.h"
#include "transcript.h"

namespace {

// What the lines get after start-up.
Lines run(const Lines& input) {
    TestGame t;
    startUp(*t.game);
    t.platform->output.clear();
    return feed(t, input);
}

TEST(RuleTranscripts, EachRuleIsNamedAndFreestyleSaysNothing) {
    const std::pair<const char*, Lines> cases[] = {
        {"INFO rule 0", {}},
        {"INFO rule 2", {}},
        {"INFO rule 1", {"MESSAGE rule: standard"}},
        {"INFO rule 3", {"MESSAGE rule: standard"}},
        {"INFO rule 4", {"MESSAGE rule: renju"}},
        {"INFO rule 12", {"MESSAGE rule: renju"}},
        {"INFO rule 8", {"MESSAGE rule: caro"}},
        {"INFO rule 9", {"MESSAGE rule: caro, exact five"}},
    };
    for (const auto& [line, output] : cases) EXPECT_EQ(run({line}), output) << line;
}

// A game as the referee records it ("X9,9 O10,9 ..."), black first, given to
// the brain as BOARD ... DONE with the brain playing brain's stones.
Lines boardFor(const std::string& moves, char brain) {
    Lines lines = {"BOARD"};
    std::istringstream in(moves);
    std::string m;
    while (in >> m) lines.push_back(m.substr(1) + (m[0] == brain ? ",1" : ",2"));
    lines.push_back("DONE");
    return lines;
}
Lines boardAsBlack(const std::string& moves) { return boardFor(moves, 'X'); }

struct FoulPosition {
    const char* name;
    const char* moves;
    const char* freestyleAnswer;  // a foul under renju
};

// Positions from games in which the brain, black, lost by playing a foul.
const FoulPosition foulPositions[] = {
    {"double three",
     "X9,9 O10,9 X10,10 O11,11 X8,8 O11,9 X11,8 O7,8 X7,7 O6,6 X10,8 O11,7 X9,8 O12,8 X9,7 O9,10 X9,5 O9,6 "
     "X10,6 O11,5 X6,10 O7,9 X8,6 O6,8",
     "8,7"},
    {"double four",
     "X11,9 O11,3 X4,5 O11,4 X11,2 O9,9 X11,6 O11,7 X12,6 O14,6 X9,6 O10,6 X9,5 O9,7 X12,7 O8,8 X7,9 O7,7 "
     "X10,10 O5,5 X6,6 O12,8 X10,7 O12,4 X11,5 O10,2 X13,5 O10,5 X13,9 O12,9 X13,4 O9,8 X13,7 O10,4 X10,3 "
     "O13,6 X12,5 O14,3 X10,8 O8,0 X9,1 O9,4 X8,4 O10,9 X8,7 O9,11 X9,10 O14,5 X14,7 O14,2 X14,4 O12,10 "
     "X12,11 O8,5 X13,10 O7,5 X7,8 O11,12 X7,10 O8,10 X5,10 O6,9 X7,11 O7,12 X13,11 O13,8 X13,12 O13,13 "
     "X5,6 O6,7 X7,6 O8,6 X6,4 O11,11 X4,6 O3,6 X4,4 O4,7 X5,4 O7,4",
     "4,3"},
    {"overline",
     "X3,3 O9,11 X4,11 O5,5 X7,8 O5,10 X5,12 O7,14 X3,10 O2,9 X4,9 O5,8 X4,12 O4,10 X5,7 O3,12 X2,11 O1,11 "
     "X7,10 O1,12 X6,11 O4,13 X7,11 O7,9 X5,11 O8,11",
     "3,11"},
};

TEST(RuleTranscripts, RenjuAnswersAreNoFouls) {
    for (const FoulPosition& p : foulPositions) {
        const Lines board = boardAsBlack(p.moves);
        EXPECT_EQ(run(Lines{"START 15"} + board).back(), p.freestyleAnswer) << p.name;

        TestGame t;
        startUp(*t.game);
        const std::string answer = feed(t, Lines{"START 15", "INFO rule 4"} + board).back();
        ASSERT_NE(answer, p.freestyleAnswer) << p.name;
        // Judged on the position before the answer's stone.
        const size_t comma = answer.find(',');
        const Move m{std::stoi(answer.substr(0, comma)) + 1, std::stoi(answer.substr(comma + 1)) + 1};
        Board before = t.game->board;
        before.set(m.x, m.y, CellEmpty);
        EXPECT_EQ(renjuFoul(before, 15, m, CellOwn), Foul::None) << p.name << " answered " << answer;
    }
}

TEST(RuleTranscripts, RuleZeroChangesNoLine) {
    const Lines game = boardAsBlack(foulPositions[0].moves) + Lines{"TURN 3,3", "TURN 12,12"};
    EXPECT_EQ(run(Lines{"START 15", "INFO rule 0"} + game), run(Lines{"START 15"} + game));
    // The rule outlives START, as the time limits do.
    EXPECT_NE(run(Lines{"INFO rule 4", "START 15"} + game), run(Lines{"START 15"} + game));
}

// Our only line of five is an overline through the gap at 4,2; the opponent
// has four in a column, open at 10,9.
TEST(RuleTranscripts, StandardCountsNoOverlineAsAWin) {
    const Lines board = {"BOARD", "2,2,1", "3,2,1", "5,2,1", "6,2,1", "7,2,1", "10,4,1", "12,12,1",
                         "10,5,2", "10,6,2", "10,7,2", "10,8,2", "13,13,2", "1,13,2", "13,1,2", "DONE"};
    EXPECT_EQ(run(Lines{"START 15", "INFO rule 1"} + board).back(), "10,9");
    EXPECT_EQ(run(Lines{"START 15", "INFO rule 0"} + board).back(), "4,2");
}

// A five closed by the opponent's stones at both ends is no caro win; one
// that ends at the board's edge is.
TEST(RuleTranscripts, CaroPlaysTheFiveThatIsNotClosed) {
    const Lines board = {"BOARD", "1,2,2", "2,2,1", "3,2,1", "4,2,1", "5,2,1", "7,2,2",  // 6,2 closed at both ends
                         "0,8,1", "1,8,1", "2,8,1", "3,8,1", "5,8,2",                   // 4,8 ends at the edge
                         "12,12,2", "12,10,2", "10,12,2", "14,14,2", "DONE"};
    EXPECT_EQ(run(Lines{"START 15", "INFO rule 8"} + board).back(), "4,8");
    EXPECT_EQ(run(Lines{"START 15", "INFO rule 0"} + board).back(), "6,2");
}

// Positions where a shape that would win in freestyle wins nothing under
// the rule and the other side's open three must be met: the brain, to move,
// must defend. Freestyle plays the shape.
struct DefencePosition {
    const char* name;
    int32_t rule;
    const char* moves;
    char brain;
    std::vector<std::string> defences;
    const char* freestyleAnswer;
};

// The Gomocup judge's acceptance tests of standard and caro, their
// analogues, and the same shapes without the stone that spoils them.
const char* const standardGame = "X7,7 O7,8 X8,7 O7,9 X6,7 O7,10 X9,12 O7,11 X6,13 O7,13 X8,14";
const char* const caroGame = "X7,7 O5,7 X6,7 O5,8 X8,7 O5,6 X9,7 O11,7";
// The standard game with the colours swapped and one more white stone far
// off: black's four is completed only by an overline.
const char* const renjuGame = "O7,7 X7,8 O8,7 X7,9 O6,7 X7,10 O9,12 X7,11 O6,13 X7,13 O8,14 X13,1";
const DefencePosition defencePositions[] = {
    {"standard: the four's one completion makes six", 1, standardGame, 'O', {"5,7", "9,7"}, "7,12"},
    {"caro: the five would be closed at both ends", 8, caroGame, 'X', {"5,4", "5,5", "5,9", "5,10"}, "10,7"},
    // A stone two cells off the three closes the five it could make.
    {"caro, exact five: the standard game's six", 9, standardGame, 'O', {"4,7", "5,7", "9,7", "10,7"}, "7,12"},
    {"caro, exact five: the caro game's closed five", 9, caroGame, 'X', {"5,4", "5,5", "5,9", "5,10"}, "10,7"},
    {"renju: black's overline", 4, renjuGame, 'X', {"5,7", "9,7"}, "7,12"},
};

TEST(RuleTranscripts, ShapesThatWinNothingUnderTheRuleDoNotKeepTheBrainFromDefending) {
    for (const DefencePosition& p : defencePositions) {
        const Lines board = boardFor(p.moves, p.brain);
        const std::string answer = run(Lines{"START 15", "INFO rule " + std::to_string(p.rule)} + board).back();
        EXPECT_NE(std::find(p.defences.begin(), p.defences.end(), answer), p.defences.end())
            << p.name << " answered " << answer;
        EXPECT_EQ(run(Lines{"START 15"} + board).back(), p.freestyleAnswer) << p.name;
    }
}

// Without the stone that spoils it, the same shape wins under the rule.
TEST(RuleTranscripts, TheSameShapesUnspoiledWin) {
    const std::pair<int32_t, const char*> standardWins[] = {{1, "7,12"}, {9, "7,12"}};
    const std::string unspoiled = "X7,7 O7,8 X8,7 O7,9 X6,7 O7,10 X9,12 O7,11 X6,13 X8,14";
    for (const auto& [rule, win] : standardWins)
        EXPECT_EQ(run(Lines{"START 15", "INFO rule " + std::to_string(rule)} + boardFor(unspoiled, 'O')).back(), win)
            << rule;
    const std::string caroUnspoiled = "X7,7 O5,7 X6,7 O5,8 X8,7 O5,6 X9,7 O12,7";
    for (const int32_t rule : {8, 9})
        EXPECT_EQ(run(Lines{"START 15", "INFO rule " + std::to_string(rule)} + boardFor(caroUnspoiled, 'X')).back(),
                  "10,7")
            << rule;
}

}  // namespace
