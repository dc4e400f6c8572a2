// libFuzzer target: arbitrary text read as quintet-solve reads a position (a
// move list, a .psq record or BOARD lines), and what it accepts solved with
// a small budget; the main line of every win found must replay as a game.
// The first byte chooses the board size, the rule, the kind and the side.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "position_input.h"
#include "rules/rules.h"
#include "solver/proof.h"
#include "solver/solve_json.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

constexpr Rule Rules[] = {Rule::Freestyle, Rule::Standard, Rule::Renju, Rule::Caro, Rule::CaroExact};

// Each move of the line on an empty cell of the board, the last one a five.
void checkLine(const SolvePosition& p, const SolveResult& r) {
    Board board{};
    resetBoard(board, p.size);
    for (int32_t y = 0; y < p.size; ++y)
        for (int32_t x = 0; x < p.size; ++x)
            if (const int32_t c = p.cells[y * p.size + x])
                board.set(x + PlayFirst, y + PlayFirst, c == p.attacker ? CellOwn : CellOpponent);
    const std::vector<LineMove> line = mainLine(r.tree);
    check(!line.empty() && line.back().attacker && line.back().threat == ProofThreat::Five);
    for (const LineMove& m : line) {
        const Move b{m.cell.x + PlayFirst, m.cell.y + PlayFirst};
        check(inPlayingArea(b.x, b.y, p.size) && board.at(b.x, b.y) == CellEmpty);
        if (&m == &line.back()) check(winsAt(board, p.size, b, CellOwn, p.attacker == Black, p.rule));
        board.set(b.x, b.y, m.attacker ? CellOwn : CellOpponent);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    const int32_t boardSize = MinBoardSize + control % 16;
    const Rule rule = Rules[(control >> 4) % 5];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    InputPosition in = readPositionText(text, boardSize, control & 0x40, rule);
    if (!in.error.empty()) return 0;
    SolvePosition& p = in.position;
    p.attacker = control & 0x80 ? in.toMove : in.toMove == Black ? White : Black;
    if (!positionProblem(p).empty()) return 0;
    SolveRequest request;
    request.kind = control & 0x20 ? SolveKind::Vct : SolveKind::Vcf;
    request.maxNodes = 3000;
    static Solver solver;
    const SolveResult r = solve(solver, p, request);
    check(!resultJson(p, request, r).empty());
    if (r.outcome == SolveOutcome::Found) checkLine(p, r);
    return 0;
}
