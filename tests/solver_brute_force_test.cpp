// The VCF search against a plain full search of the definition on small
// boards: the same shortest length, or the same "none", and every line it
// claims replays.
#include <gtest/gtest.h>

#include "position_generator.h"
#include "solver_fixture.h"
#include "solver_reference.h"

namespace {

TEST(SolverBruteForce, ShortestVcfAgreesWithAFullSearch) {
    constexpr int32_t Longest = 6;
    const int32_t perCase = sanitizedBuild ? 30 : 150;
    std::mt19937 rng(20240611);
    Solver solver;
    int32_t compared = 0, found = 0, longer = 0;
    int32_t histogram[Longest + 1]{};
    for (const int32_t size : {7, 8, 9})
        for (const Rule rule : AllRules)
            for (int32_t i = 0; i < perCase; ++i) {
                const SolvePosition p = randomPosition(rng, size, rule, 2);
                RefBoard b = refBoardOf(p);
                int32_t shortest = 0;
                for (int32_t within = 1; within <= Longest && !shortest; ++within)
                    if (refVcf(b, within)) shortest = within;
                SolveRequest request;
                request.maxMoves = Longest;
                const SolveResult r = solve(solver, p, request);
                const std::string where = std::string(ruleName(rule)) + ", " + std::to_string(size) + " x " +
                                          std::to_string(size) + ", case " + std::to_string(i);
                ++compared;
                if (!shortest) {
                    EXPECT_EQ(r.outcome, SolveOutcome::None) << where;
                    EXPECT_TRUE(r.proof) << where;
                    continue;
                }
                ++found;
                ++histogram[shortest];
                longer += shortest > 2;
                ASSERT_EQ(r.outcome, SolveOutcome::Found) << where;
                EXPECT_EQ(r.moves, shortest) << where;
                EXPECT_EQ(refVerify(b, r.tree, r.moves, solverWitness(solver)), "") << where;
            }
    // The sample must hold wins of several moves, not just fives on the board.
    EXPECT_GT(found, compared / 4);
    EXPECT_GE(longer, 15);
    std::printf("compared %d positions; shortest VCF by length:", compared);
    for (int32_t i = 1; i <= Longest; ++i) std::printf(" %d: %d", i, histogram[i]);
    std::printf("; none within %d: %d\n", Longest, compared - found);
}

}  // namespace
