// quintet-solve as a user runs it: one transcript per input form (a move
// list in each notation, a .psq record, BOARD lines), and the bad inputs,
// each with its message on stderr and a non-zero exit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The status stays -1 when the scratch directory cannot be made or the command does not exit
// normally. Both tests expect 0 or 1, so such a run fails instead of passing as a tool's answer.
struct ToolRun {
    std::string out, err;
    int status = -1;
};

// Binary mode keeps the bytes as the tool wrote them. A file that cannot be opened reads as an
// empty string, with no error.
std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Makes one shell word of any argument, so a move list with spaces stays a single argument. Inside
// single quotes only the quote itself is special: it closes the string, adds an escaped quote and
// opens the string again, so it's becomes 'it'\''s'.
std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The tool with args, input on its standard input; the time it prints is masked.
ToolRun solveTool(const std::vector<std::string>& args, const std::string& input = "") {
    // mkdtemp writes the unique name over the six X's, so this must be a writable array, not a
    // pointer to a literal.
    char dir[] = "/tmp/quintet-solve-XXXXXX";
    if (!mkdtemp(dir)) return {};
    const std::string base = dir;
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before the command below opens it.
    std::ofstream(base + "/in", std::ios::binary) << input;
    // The tool runs inside the fresh directory, so a relative file name such as no-such-file.psq
    // is looked up there and cannot exist by chance. A relative tool path would be resolved from
    // there too, so QUINTET_SOLVE_PATH has to be absolute.
    std::string command = "cd " + base + " && " + quoted(QUINTET_SOLVE_PATH);
    for (const auto& a : args) {
        command += ' ';
        command += quoted(a);
    }
    // The redirections belong to the tool, after the cd, so all three names are files in the
    // scratch directory. Keeping the two output streams apart lets the tests check that one is
    // empty while the other is not.
    command += " <in >out 2>err";
    ToolRun r;
    const int status = std::system(command.c_str());
    // system returns a wait status, from which the exit code must be unpacked; an end by signal
    // has no exit code and becomes -1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Text output ends as in "10 nodes in T ms" and JSON holds "ms":T after the next line; the
    // node counts stay and are compared exactly.
    r.out = std::regex_replace(readFile(base + "/out"), std::regex("in [0-9.]+ ms"), "in T ms");
    r.out = std::regex_replace(r.out, std::regex("\"ms\":[0-9.]+"), "\"ms\":T");
    r.err = readFile(base + "/err");
    // Runs only after out and err have been read into r, as it deletes them.
    std::system(("rm -rf " + base).c_str());
    return r;
}

// Black's four-three: d8 e8 f8 with c8 white, g9 and g7; white's other stones
// are in the corners.
const std::string FourThreeMoves = "d8 c8 e8 a1 f8 o1 g9 a15 g7 o15";
// Both lines name the same cells: letters count columns from a = 0, while rows are numbered from
// the bottom and y from the top, so g8 is 6 and 15 - 8 = 7. The freestyle and the standard case
// share this text.
const std::string FourThreeLine =
    "line: g8 h8 g10 g11* g6\n"
    "x,y: 6,7 7,7 6,5 6,4* 6,9\n"
    "*: no defence holds; one of any is shown\n";

// Three of the forms give the same four-three with different coordinates: d8 is 3,7 in a move list
// or BOARD line but 4,8 in a .psq record, which counts from 1. In BOARD lines the third number is
// relative: 1 is the side to move, 2 the other, so a lone 10,10,2 is a black stone with white to
// move.
TEST(SolverTool, EachInputForm) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input, out;
    } cases[] = {
        {"players' notation", {"--moves", FourThreeMoves}, "",
         "black (to move) under freestyle on 15 x 15: VCF of 3 attacker moves\n" + FourThreeLine +
             "10 nodes in T ms\n"},
        {"protocol x,y on standard input, the other side's VCT under renju",
         {"--rule", "renju", "--vct", "--side", "other"}, "7,7 6,6 7,6 7,5 5,7 8,7 7,8\n8,4 8,8\n",
         "black (not to move) under renju on 15 x 15: VCT of 5 attacker moves\n"
         "line: g7 j12 k13 f7* h6 h5 i5 e9* j4\n"
         "x,y: 6,8 9,3 10,2 5,8* 7,9 7,10 8,10 4,6* 9,11\n"
         "*: no defence holds; one of any is shown\n"
         "5,581 nodes in T ms\n"},
        {"a .psq record, as JSON, under caro (INFO rule 8)",
         {"--rule", "8", "--json", "-"},
         "Piskvorky 15x15, 11:11, 0\r\n4,8,120\r\n3,8,0\r\n5,8,0\r\n1,1,0\r\n6,8,0\r\n15,1,0\r\n7,7,0\r\n"
         "1,15,0\r\n7,9,0\r\n15,15,0\r\nAlice\r\nBob\r\n-1\r\n",
         "{\"kind\":\"VCF\",\"rule\":\"caro\",\"size\":15,\"attacker\":\"black\",\"maxMoves\":20,\"maxNodes\":"
         "1000000,\"result\":\"found\",\"proof\":true,\"text\":\"VCF of 3 attacker moves\",\"moves\":3,\"searched\":2,\"nodes\":14,"
         "\"ms\":T,\"line\":[{\"x\":6,\"y\":7,\"cell\":\"g8\",\"side\":\"black\",\"threat\":\"four\"},{\"x\":7,"
         "\"y\":7,\"cell\":\"h8\",\"side\":\"white\"},{\"x\":6,\"y\":5,\"cell\":\"g10\",\"side\":\"black\","
         "\"threat\":\"four\"},{\"x\":6,\"y\":4,\"cell\":\"g11\",\"side\":\"white\",\"any\":true},{\"x\":6,\"y\":9,"
         "\"cell\":\"g6\",\"side\":\"black\",\"threat\":\"five\"}],\"tree\":{\"x\":6,\"y\":7,\"cell\":\"g8\","
         "\"threat\":\"four\",\"replies\":[{\"x\":7,\"y\":7,\"cell\":\"h8\",\"then\":{\"x\":6,\"y\":5,\"cell\":"
         "\"g10\",\"threat\":\"four\",\"unstoppable\":true,\"replies\":[{\"x\":6,\"y\":4,\"cell\":\"g11\",\"any\":"
         "true,\"then\":{\"x\":6,\"y\":9,\"cell\":\"g6\",\"threat\":\"five\"}}]}},{\"x\":8,\"y\":7,\"cell\":\"i8\","
         "\"then\":{\"x\":6,\"y\":5,\"cell\":\"g10\",\"threat\":\"four\",\"unstoppable\":true,\"replies\":[{\"x\":6,"
         "\"y\":4,\"cell\":\"g11\",\"any\":true,\"then\":{\"x\":6,\"y\":9,\"cell\":\"g6\",\"threat\":\"five\"}}]}}]}}\n"},
        {"BOARD lines, the whole tree, under standard",
         {"--rule", "standard", "--tree"},
         "BOARD\n3,7,1\n4,7,1\n5,7,1\n6,6,1\n6,8,1\n2,7,2\n0,0,2\n14,0,2\n0,14,2\n14,14,2\nDONE\n",
         "black (to move) under standard on 15 x 15: VCF of 3 attacker moves\n" + FourThreeLine +
             "black g8 (6,7) four\n"
             "  white h8 (7,7)\n"
             "    black g10 (6,5) four, no move stops it\n"
             "      white g11 (6,4), one of any\n"
             "        black g6 (6,9) five\n"
             "10 nodes in T ms\n"},
        {"white, to move with a stone fewer, has nothing: a proof, on 20 x 20",
         {"--size", "20", "--side", "white", "--max-moves", "9"}, "10,10,2\nDONE\n",
         "white (to move) under freestyle on 20 x 20: no VCF of 9 attacker moves or fewer\n"
         "a proof: no such win exists within the bound\n"
         "0 nodes in T ms\n"},
        {"a budgeted VCT",
         {"--rule", "renju", "--vct", "--side", "other", "--max-nodes", "50"}, "7,7 6,6 7,6 7,5 5,7 8,7 7,8 8,4 8,8",
         "black (not to move) under renju on 15 x 15: no VCT found in 50 nodes\n"
         "not a proof: a win the search did not reach may exist (searched through 2 attacker moves)\n"
         "50 nodes in T ms\n"},
    };
    // A success must leave stderr empty, so a stray warning fails the case just as a changed
    // transcript does.
    for (const Case& c : cases) {
        const ToolRun r = solveTool(c.args, c.input);
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
    }
}

// Messages quote coordinates in the input's own counting: on a 15 x 15 board 15,3 is outside in a
// move list, 16,1 in a record. They also mix notations: h8 and 7,7 are one cell, so the second is
// a repeat.
TEST(SolverTool, BadInputs) {
    const std::string psq = "Piskvorky 15x15, 11:11, 0\n";
    // err holds the message without the "quintet-solve: " prefix and the final newline, which the
    // loop adds.
    struct Case {
        std::vector<std::string> args;
        std::string input, err;
    } cases[] = {
        {{"--moves", "h8 z9"}, "", "move 2: \"z9\" is not a cell (h8 or 7,7)"},
        {{"--moves", "h8 p9"}, "", "move 2: \"p9\" is not a cell of the 15 x 15 board"},
        {{"--moves", "h8 15,3"}, "", "move 2: \"15,3\" is not a cell of the 15 x 15 board"},
        {{"--moves", "h8 7,7"}, "", "move 2: 7,7 is played twice"},
        {{"--moves", "a1 b1 a2 b2 a3 b3 a4 b4 a5"}, "", "the board is already won: black has five through a5"},
        {{"--moves", "a1 b1 a2 b2 a3 b3 a4 b4 a5 b5"}, "", "move 10: b5 is a move after the five"},
        {{"--rule", "renju", "--moves", "h8 a1 i9 a2 j8 a3 i7 a4 i8"}, "",
         "move 9: black may not play i8 under renju (double three)"},
        {{"--size", "4", "--moves", "a1"}, "", "board size 4 is outside 5..20"},
        {{"--size", "21"}, "", "board size 21 is outside 5..20"},
        {{"--rule", "gomoku"}, "",
         "unknown rule \"gomoku\" (freestyle, standard, renju, caro, caro-exact, or an INFO rule number 0 to 15)"},
        {{"--side", "mine"}, "", "--side mine: to-move, other, black or white"},
        {{"--max-moves", "0"}, "", "--max-moves 0: attacker moves must be 1 to 100"},
        {{"--max-nodes", "lots"}, "", "--max-nodes lots: the node budget must be a whole number from 1"},
        {{"no-such-file.psq"}, "", "cannot read no-such-file.psq"},
        {{}, "Piskvorky 15x15 11:11, 0\n",
         "line 1: \"Piskvorky 15x15 11:11, 0\" is not a record's first line (Piskvorky 20x20, 11:11, 0)"},
        {{}, "Piskvorky 4x4, 11:11, 0\n", "line 1: board size 4x4 (a record's board is square, 5x5 to 20x20)"},
        {{"--size", "15"}, "Piskvorky 20x20, 11:11, 0\n", "line 1: the record is 20 x 20, not the 15 x 15 of --size"},
        {{}, psq + "8,8,0\n8,8,0\n", "line 3: move 2: 8,8 is played twice"},
        {{}, psq + "16,1,0\n", "line 2: move 1: 16,1 is not a cell of the 15 x 15 board"},
        {{}, psq + "8,8,0\nAlice\n-1\n", "line 4: the record ends before its two names and -1"},
        {{}, psq + "8,8,0\nAlice\nBob\n0\n", "line 5: \"0\" where -1 should end the record"},
        {{}, "BOARD\n1,1,1\n", "the BOARD lines end without DONE"},
        {{}, "BOARD\n1,1,3\nDONE\n", "line 2: \"1,1,3\" is not a stone (x,y,c with c 1 or 2)"},
        {{}, "BOARD\n1,1,1\n1,1,2\nDONE\n", "line 3: the cell 1,1 holds two stones"},
        {{}, "BOARD\n1,1,1\n2,2,1\nDONE\n", "the stones fit no game with 1 to move: 1 has 2, 2 has 0"},
        {{}, "BOARD\n1,1,1\n2,2,2\nDONE\nBOARD\n", "line 5: \"BOARD\" after DONE"},
    };
    for (const Case& c : cases) {
        const ToolRun r = solveTool(c.args, c.input);
        // These cases have no name, so a failure is labelled by the input or, without one, by the
        // last argument. The check for empty args must come first, as back() on an empty vector is
        // undefined.
        const std::string where = c.input.empty() ? (c.args.empty() ? "" : c.args.back()) : c.input;
        // Exactly 1, not just non-zero: the -1 of a run that did not exit normally must not count
        // as a refusal.
        EXPECT_EQ(r.status, 1) << where;
        EXPECT_EQ(r.out, "") << where;
        EXPECT_EQ(r.err, "quintet-solve: " + c.err + "\n") << where;
    }
    // An unknown option also shows the usage.
    const ToolRun r = solveTool({"--fast"});
    EXPECT_EQ(r.status, 1);
    // rfind with position 0 can match only at the start, so this tests a prefix: the error and the
    // first usage line are fixed, while the option list after them may change freely.
    EXPECT_EQ(r.err.rfind("quintet-solve: unknown option --fast\nusage: quintet-solve [options] [FILE]\n", 0), 0u);
}

}  // namespace
