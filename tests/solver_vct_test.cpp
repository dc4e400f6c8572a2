// VCT on positions with known answers, every tree replayed by the plain
// judge: each three a VCF if ignored, each defence not in the tree lost to a
// VCF that replays in turn.
#include <gtest/gtest.h>

#include "position_input.h"
#include "solver_fixture.h"
#include "solver_reference.h"

namespace {

SolveRequest vctRequest(uint64_t maxNodes = 0) {
    SolveRequest r;
    r.kind = SolveKind::Vct;
    r.maxNodes = maxNodes;
    return r;
}

void expectReplays(Solver& solver, const SolvePosition& p, const SolveResult& r, const std::string& where) {
    ASSERT_EQ(r.outcome, SolveOutcome::Found) << where;
    RefBoard b = refBoardOf(p);
    EXPECT_EQ(refVerify(b, r.tree, r.moves, solverWitness(solver)), "") << where;
}

// Two open twos crossing at 7,7: the stone there makes two open threes, which
// no one move stops. Renju forbids it to black, whose win takes longer.
TEST(SolverVct, DoubleThreeUnderEachRule) {
    const SolvePosition base = drawnPosition({"..X", "..X", "XX."}, Rule::Freestyle, Black, 15, 5, 5);
    Solver solver;
    for (const Rule rule : AllRules) {
        SolvePosition p = base;
        p.rule = rule;
        const std::string where(ruleName(rule));
        EXPECT_EQ(solve(solver, p, {}).outcome, SolveOutcome::None) << where;
        const SolveResult r = solve(solver, p, vctRequest());
        expectReplays(solver, p, r, where);
        const bool renju = rule == Rule::Renju;
        EXPECT_EQ(r.moves, renju ? 6 : 3) << where;
        EXPECT_EQ(r.text, renju ? "VCT of 6 attacker moves" : "VCT of 3 attacker moves") << where;
        EXPECT_EQ(r.tree.threat, ProofThreat::Three) << where;
        if (!renju) {
            EXPECT_TRUE(r.tree.unstoppable) << where;
            EXPECT_EQ(r.tree.cell.x, 7) << where;
            EXPECT_EQ(r.tree.cell.y, 7) << where;
        }
    }
}

// Whether some defender reply to a three in the tree is a four of its own.
bool answersACounterFour(RefBoard& b, const ProofNode& n) {
    if (n.threat == ProofThreat::Five) return false;
    const Move a{n.cell.x + PlayFirst, n.cell.y + PlayFirst};
    b.board.set(a.x, a.y, CellOwn);
    bool found = false;
    for (const ProofReply& r : n.replies) {
        const Move m{r.cell.x + PlayFirst, r.cell.y + PlayFirst};
        b.board.set(m.x, m.y, CellOpponent);
        found = found || (n.threat == ProofThreat::Three && !refWinningCells(b, CellOpponent).empty()) ||
                answersACounterFour(b, r.answer);
        b.board.set(m.x, m.y, CellEmpty);
    }
    b.board.set(a.x, a.y, CellEmpty);
    return found;
}

// From a referee game under renju, white to move: black's three at g7 is
// met only by white's fours at j12 and k13, and black answers each with a
// block that makes another three.
TEST(SolverVct, RenjuThreeAnsweredThroughCounterFours) {
    InputPosition in = readMoveList("7,7 6,6 7,6 7,5 5,7 8,7 7,8 8,4 8,8", 15, Rule::Renju);
    ASSERT_EQ(in.error, "");
    SolvePosition& p = in.position;
    p.attacker = Black;
    Solver solver;
    EXPECT_EQ(solve(solver, p, {}).outcome, SolveOutcome::None);
    const SolveResult r = solve(solver, p, vctRequest());
    expectReplays(solver, p, r, "renju game");
    EXPECT_EQ(r.moves, 5);
    ASSERT_EQ(r.tree.replies.size(), 2u);
    RefBoard b = refBoardOf(p);
    EXPECT_TRUE(answersACounterFour(b, r.tree));
}

TEST(SolverVct, NoneIsBoundedAndNeverAProof) {
    Solver solver;
    const SolvePosition crossing = drawnPosition({"..X", "..X", "XX."}, Rule::Renju, Black, 15, 5, 5);
    SolveResult r = solve(solver, crossing, vctRequest(1000));
    EXPECT_EQ(r.outcome, SolveOutcome::None);
    EXPECT_FALSE(r.proof);
    EXPECT_EQ(r.text, "no VCT found in 1,000 nodes");
    EXPECT_EQ(r.nodes, 1000u);

    // Searched through to its limit within the budget: still not a proof,
    // since not every move is tried as a three.
    const SolvePosition lone = drawnPosition({"X"}, Rule::Freestyle, Black, 15, 7, 7);
    r = solve(solver, lone, vctRequest());
    EXPECT_EQ(r.outcome, SolveOutcome::None);
    EXPECT_FALSE(r.proof);
    EXPECT_EQ(r.text, "no VCT of 20 attacker moves or fewer found");
}

}  // namespace
