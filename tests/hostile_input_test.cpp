// Hostile input to the built brain over real pipes: it must stay alive (and
// still answer ABOUT) or, when its input ends, exit 0; every line it writes
// must be one a manager can read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piped_brain.h"
#include "reply_grammar.h"

namespace {

// Milliseconds for each single wait, one line read or the final exit, not for a whole case.
constexpr int LineTimeoutMs = 30000;
// Stands in for a move whose cell the case leaves open; where a row names a cell, such as "10,10",
// the reply must match it exactly.
const std::string AnyMove = "<move>";

struct HostileCase {
    const char* name;
    std::string input;
    std::vector<std::string> replies;  // non-MESSAGE lines, AnyMove for any legal move
    bool endInput;                     // close input after it, instead of asking ABOUT
};

// The last element gets its CR LF too, so a case that needs an unterminated last line appends that
// text after the call.
std::string lines(std::initializer_list<std::string> ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\r\n";
    return s;
}

std::string repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// This and Digits40 must stay above the case table: objects in one source file are initialized in
// order of definition, and the table's rows copy both.
const std::string TenMB(10u << 20, 'x');
const std::string Digits40 = "1234567890123456789012345678901234567890";

// Literals holding a NUL pass their length, since std::string would otherwise stop at it.
// Coordinates count modulo 2^32: 4294967295 acts as -1 and is refused, while 4294967296 acts as 0,
// so that TURN is 0,0 and gets "1,1". INFO and ignored stone lines add no entry to the replies.
const HostileCase cases[] = {
    {"ten_megabyte_line", TenMB + "\r\n", {"UNKNOWN"}, false},
    // 10^n keeps no low 32 bits once n >= 32, so this is TURN 1,0 (no START: a search).
    {"ten_megabyte_turn", "TURN 1" + std::string(10u << 20, '0') + "\r\n", {AnyMove}, false},
    {"ten_megabytes_of_separators_in_board_mode",
     lines({"START 20", "BOARD", repeat(" ,", 5u << 20), "DONE"}), {"OK", "10,10"}, false},
    {"nul_and_control_bytes",
     lines({"START 20", std::string("AB\0OUT", 6), "\x04", "\x01\x02\x1b[2J\x7f\b\t",
            std::string("TURN\0 1,1", 9), "TURN \t3,\t4"}),
     {"OK", "UNKNOWN", "UNKNOWN", "UNKNOWN", "2,2", AnyMove}, false},
    {"bytes_above_127", lines({"START 20", "\xff\xfe\x80", "ABOU\xc3\xa9", "TURN \xc3\xa9,5"}),
     {"OK", "UNKNOWN", std::string(identificationLine()), "1,6"}, false},
    {"only_separators",
     lines({"   ,, , ,", "START 20", "BOARD", " , ,, ,", ",,,", "DONE", "TURN  , ,"}),
     {"UNKNOWN", "OK", "10,10", AnyMove}, false},
    {"forty_digit_numbers",
     lines({"START 20", "TURN " + Digits40 + "," + Digits40, "TURN 0000000000000000000000000000000000000005,-" + Digits40,
            "TURN 0000000000000000000000000000000000000005,0000000000000000000000000000000000000005",
            "INFO timeout_turn " + Digits40, "INFO timeout_match -" + Digits40}),
     {"OK", "ERROR move outside the board", "ERROR move outside the board", "6,6"}, false},
    {"coordinates_at_the_32_bit_limits",
     lines({"START 20", "TURN 2147483647,-2147483648", "TURN -2147483648,2147483647", "TURN 2147483646,0",
            "TURN -1,-1", "TURN 4294967295,0", "TURN 4294967296,4294967296", "BOARD",
            "2147483647,2147483647,1", "-2147483648,5,2", "5,-2147483648,1", "2147483647,-1,2",
            "-2147483648,-2147483648,2", "DONE"}),
     {"OK", "ERROR move outside the board", "ERROR move outside the board",
      "ERROR move outside the board", "ERROR move outside the board", "ERROR move outside the board",
      "1,1", AnyMove},
     false},
    // Ignored stone lines leave the board empty, so DONE opens the game.
    {"negative_and_odd_owners",
     lines({"START 20", "BOARD", "5,5,-1", "5,5,-2", "6,6,-2147483648", "7,7,$FFFFFFFE", "8,8,0", "8,8,3",
            "DONE"}),
     {"OK", "10,10"}, false},
    {"thousands_of_stones_on_one_cell",
     lines({"START 20", "BOARD", repeat("9,9,1\r\n9,9,2\r\n", 5000) + "DONE"}), {"OK", AnyMove}, false},
    {"start_after_a_half_finished_board",
     lines({"START 20", "BOARD", "5,5,1", "6,6,2", "START 20", "7,7,2", "DONE", "TURN 10,10"}),
     {"OK", "OK", AnyMove, AnyMove}, false},
    {"input_stops_in_the_middle_of_a_line", lines({"START 20", "BOARD", "5,5,1"}) + "DO", {"OK"}, true},
    {"last_line_without_terminator_still_counts", lines({"START 20", "BOARD", "5,5,1"}) + "DONE",
     {"OK", AnyMove}, true},
    {"input_stops_in_the_middle_of_a_long_line", "START 20\r\n" + TenMB, {"OK", "UNKNOWN"}, true},
    {"no_input_at_all", "", {}, true},
};

// Called by GoogleTest when it prints a parameter; the name alone keeps megabytes of input out of
// the report.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

// Sends the whole input first, then gathers replies until the answer to the closing ABOUT or, when
// input was closed, until no more lines can be read.
TEST_P(HostileInput, BrainSurvives) {
    const HostileCase& c = GetParam();
    PipedBrain brain;
    brain.send(c.input);
    if (c.endInput) brain.closeInput();
    else brain.send("ABOUT\r\n");
    std::vector<std::string> replies;
    std::string line;
    bool alive = false;
    while (brain.readLine(line, LineTimeoutMs)) {
        EXPECT_TRUE(isValidOutputLine(line)) << line.substr(0, 200);
        if (isMessage(line)) continue;
        // The identification line ends the loop only once every expected reply is in. In
        // bytes_above_127 it is itself the third of four replies, so with two collected it is
        // stored like any other. A missing or surplus reply keeps this from matching, and the test
        // fails.
        if (!c.endInput && replies.size() == c.replies.size() && line == identificationLine()) {
            alive = true;
            break;
        }
        // The size check must come before the indexing, as the brain may write more replies than
        // expected; a surplus move is kept as written.
        replies.push_back(isMoveReply(line) && c.replies.size() > replies.size() &&
                                  c.replies[replies.size()] == AnyMove
                              ? AnyMove
                              : line);
    }
    // Compares number and order as well as text.
    EXPECT_EQ(replies, c.replies);
    if (c.endInput) EXPECT_EQ(brain.waitExit(LineTimeoutMs), 0);
    else EXPECT_TRUE(alive) << "no identification line after the hostile input";
    EXPECT_FALSE(brain.badEnding);
}

// The case name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pipes, HostileInput, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
