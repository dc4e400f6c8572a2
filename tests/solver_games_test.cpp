// Every win the solver claims on the bench's real positions (both sides of
// every position of its games) replays under the plain judge.
#include <gtest/gtest.h>

#include <fstream>

#include "position_generator.h"
#include "position_input.h"
#include "solver_reference.h"

namespace {

TEST(SolverGames, EveryClaimedWinReplays) {
    std::ifstream in(QUINTET_SOURCE_DIR "/bench/solver_positions.txt");
    std::vector<GamePosition> positions;
    std::string error;
    ASSERT_TRUE(in && readGamePositions(in, positions, error)) << error;
    ASSERT_GT(positions.size(), 4000u);
    // A VCT within a small budget: a search as deep as most wins in these games need.
    const uint64_t vctNodes = sanitizedBuild ? 2000 : 20000;
    const size_t step = sanitizedBuild ? 7 : 1;
    Solver solver;
    int32_t claimed[2] = {}, replayed[2] = {};
    for (size_t i = 0; i < positions.size(); i += step) {
        const GamePosition& g = positions[i];
        for (const SolveKind kind : {SolveKind::Vcf, SolveKind::Vct}) {
            SolveRequest request;
            request.kind = kind;
            if (kind == SolveKind::Vct) request.maxNodes = vctNodes;
            const SolveResult r = solve(solver, g.position, request);
            if (r.outcome != SolveOutcome::Found) continue;
            ++claimed[kind == SolveKind::Vct];
            RefBoard b = refBoardOf(g.position);
            const std::string why = refVerify(b, r.tree, r.moves, solverWitness(solver));
            EXPECT_EQ(why, "") << g.label << ", " << kindName(kind);
            replayed[kind == SolveKind::Vct] += why.empty();
        }
    }
    std::printf("claimed wins that replay: VCF %d of %d, VCT %d of %d\n", replayed[0], claimed[0], replayed[1],
                claimed[1]);
}

}  // namespace
