// The solver's one C entry point as the page's worker will call it: the
// JSON it returns, its errors, and the progress and cancel hook.
#include <gtest/gtest.h>

#include <regex>

#include "solver/solve_c.h"
#include "solver_fixture.h"

namespace {

// The time spent is the one field that varies.
std::string withoutTime(const std::string& json) { return std::regex_replace(json, std::regex("\"ms\":[0-9.]+"), "\"ms\":0"); }

// Gives the cells alone, as a copy the caller may change. Size, rule and attacker reach
// solverSolve as separate numbers, so the rule drawn into the position has no effect unless the
// call repeats it.
std::vector<uint8_t> cellsOf(const SolvePosition& p) { return p.cells; }

// Row j, column i of the drawing lands on (2 + i, 6 + j): the X at row 1, column 1 is cell 3,7, or
// d8. Black's d8 e8 f8, closed by white at c8, meets g9 and g7 at g8, so one stone there makes a
// four in the row and a three in the column.
const SolvePosition FourThree = drawnPosition({"....X.", "OXXX..", "....X."}, Rule::Caro, Black, 15, 2, 6);

// The whole string is compared with only ms masked, so key order, node counts and the choice of
// main line are fixed too: a search that finds the same win in another number of nodes fails here.
// Limits passed as 0 come back as the defaults, 20 moves and 1,000,000 nodes for a VCF.
TEST(SolverApi, JsonCarriesTheMainLineAndEveryReply) {
    const std::vector<uint8_t> cells = cellsOf(FourThree);
    // Under caro the four's five can also be stopped by closing its far end, i8.
    EXPECT_EQ(withoutTime(solverSolve(15, 8, cells.data(), Black, 0, 0, 0, nullptr, nullptr)),
              "{\"kind\":\"VCF\",\"rule\":\"caro\",\"size\":15,\"attacker\":\"black\",\"maxMoves\":20,"
              "\"maxNodes\":1000000,\"result\":\"found\",\"proof\":true,\"text\":\"VCF of 3 attacker moves\","
              "\"moves\":3,\"searched\":2,\"nodes\":14,\"ms\":0,\"line\":["
              "{\"x\":6,\"y\":7,\"cell\":\"g8\",\"side\":\"black\",\"threat\":\"four\"},"
              "{\"x\":7,\"y\":7,\"cell\":\"h8\",\"side\":\"white\"},"
              "{\"x\":6,\"y\":5,\"cell\":\"g10\",\"side\":\"black\",\"threat\":\"four\"},"
              "{\"x\":6,\"y\":4,\"cell\":\"g11\",\"side\":\"white\",\"any\":true},"
              "{\"x\":6,\"y\":9,\"cell\":\"g6\",\"side\":\"black\",\"threat\":\"five\"}],"
              "\"tree\":{\"x\":6,\"y\":7,\"cell\":\"g8\",\"threat\":\"four\",\"replies\":["
              "{\"x\":7,\"y\":7,\"cell\":\"h8\",\"then\":{\"x\":6,\"y\":5,\"cell\":\"g10\",\"threat\":\"four\","
              "\"unstoppable\":true,\"replies\":[{\"x\":6,\"y\":4,\"cell\":\"g11\",\"any\":true,"
              "\"then\":{\"x\":6,\"y\":9,\"cell\":\"g6\",\"threat\":\"five\"}}]}},"
              "{\"x\":8,\"y\":7,\"cell\":\"i8\",\"then\":{\"x\":6,\"y\":5,\"cell\":\"g10\",\"threat\":\"four\","
              "\"unstoppable\":true,\"replies\":[{\"x\":6,\"y\":4,\"cell\":\"g11\",\"any\":true,"
              "\"then\":{\"x\":6,\"y\":9,\"cell\":\"g6\",\"threat\":\"five\"}}]}}]}}");
    // White has nothing: a proved none, with an empty line and no tree.
    EXPECT_EQ(withoutTime(solverSolve(15, 8, cells.data(), White, 0, 5, 0, nullptr, nullptr)),
              "{\"kind\":\"VCF\",\"rule\":\"caro\",\"size\":15,\"attacker\":\"white\",\"maxMoves\":5,"
              "\"maxNodes\":1000000,\"result\":\"none\",\"proof\":true,\"text\":\"no VCF of 5 attacker moves or "
              "fewer\",\"moves\":0,\"searched\":5,\"nodes\":0,\"ms\":0,\"line\":[],\"tree\":null}");
}

// Each case in the table breaks one argument and keeps the others valid. The cells hold 15 * 15 =
// 225 bytes while size 21 would need 441, so a bad size has to be refused before the cells are
// read.
TEST(SolverApi, BadRequestsAnswerAnError) {
    std::vector<uint8_t> cells = cellsOf(FourThree);
    struct Case {
        int32_t size, rule, attacker, kind, maxMoves, maxNodes;
        const char* error;
    } cases[] = {
        {4, 0, Black, 0, 0, 0, "board size 4 is outside 5..20"},
        {21, 0, Black, 0, 0, 0, "board size 21 is outside 5..20"},
        {15, 0, 3, 0, 0, 0, "the attacker must be black (1) or white (2)"},
        {15, 0, Black, 2, 0, 0, "the kind must be VCF (0) or VCT (1)"},
        {15, 0, Black, 0, 101, 0, "the limit of attacker moves must be 1 to 100"},
        {15, 0, Black, 0, -1, 0, "the limit of attacker moves must be 1 to 100"},
        {15, 0, Black, 1, 0, -5, "the node budget must be 0 (the default) or more"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(solverSolve(c.size, c.rule, cells.data(), c.attacker, c.kind, c.maxMoves, c.maxNodes,
                                          nullptr, nullptr)),
                  std::string("{\"error\":\"") + c.error + "\"}");
    EXPECT_EQ(std::string(solverSolve(15, 0, nullptr, Black, 0, 0, 0, nullptr, nullptr)), "{\"error\":\"no cells\"}");
    // Cells are stored at y * size + x, so index 3 is column 3 of row 0, the "3,0" of the message.
    // It is emptied again below so that the last request fails for its five alone.
    cells[3] = 7;
    EXPECT_EQ(std::string(solverSolve(15, 0, cells.data(), Black, 0, 0, 0, nullptr, nullptr)),
              "{\"error\":\"cell 3,0 holds 7, not 0, 1 or 2\"}");
    cells[3] = 0;
    // With 6,7 and 7,7 added, black holds d8 to h8: a five under freestyle (rule 0) even though c8
    // closes one end. The attacker is white, so a five of the defender ends the request as well.
    cells[7 * 15 + 6] = Black;
    cells[7 * 15 + 7] = Black;
    EXPECT_EQ(std::string(solverSolve(15, 0, cells.data(), White, 0, 0, 0, nullptr, nullptr)),
              "{\"error\":\"the board is already won: black has five through d8\"}");
}

struct Polls {
    std::vector<int32_t> nodes;
    // 0 lets the search run to its end; otherwise the number of the call that cancels.
    int32_t stopAfter = 0;
};

// The context is the pointer handed to solverSolve, here a Polls on the test's stack. A non-zero
// return cancels the search.
int32_t poll(void* context, int32_t nodes, int32_t moves) {
    auto* p = static_cast<Polls*>(context);
    EXPECT_GE(moves, 1);
    p->nodes.push_back(nodes);
    // The call is recorded before the comparison, so stopAfter = 2 cancels on the second call, not
    // the third.
    return p->stopAfter && static_cast<int32_t>(p->nodes.size()) >= p->stopAfter;
}

TEST(SolverApi, ProgressEvery4096NodesAndCancel) {
    // Black's VCT on the crossing twos under renju takes some 50,000 nodes.
    const std::vector<uint8_t> cells = cellsOf(drawnPosition({"..X", "..X", "XX."}, Rule::Renju, Black, 15, 5, 5));
    Polls all;
    const std::string found = solverSolve(15, 4, cells.data(), Black, 1, 0, 0, poll, &all);
    EXPECT_NE(found.find("\"result\":\"found\""), std::string::npos);
    // Some 50,000 nodes make 12 calls (12 * 4096 = 49,152). The floor of five calls, 20,480 nodes,
    // leaves room for a search that needs fewer.
    ASSERT_GE(all.nodes.size(), 5u);
    for (size_t i = 0; i < all.nodes.size(); ++i) EXPECT_EQ(all.nodes[i], static_cast<int32_t>(4096 * (i + 1)));

    Polls some;
    some.stopAfter = 2;
    // The second call comes at 2 * 4096 = 8192 nodes and the answer reports that same count, so
    // the search goes no further once the hook says stop. A cancelled search claims no proof.
    EXPECT_EQ(withoutTime(solverSolve(15, 4, cells.data(), Black, 1, 0, 0, poll, &some)),
              "{\"kind\":\"VCT\",\"rule\":\"renju\",\"size\":15,\"attacker\":\"black\",\"maxMoves\":20,"
              "\"maxNodes\":2000000,\"result\":\"cancelled\",\"proof\":false,\"text\":\"cancelled after 8,192 "
              "nodes\",\"moves\":0,\"searched\":4,\"nodes\":8192,\"ms\":0,\"line\":[],\"tree\":null}");
    EXPECT_EQ(some.nodes.size(), 2u);
}

}  // namespace
