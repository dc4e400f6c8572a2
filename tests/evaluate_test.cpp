#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "eval_fixture.h"

namespace {

struct Entry {
    int32_t x, y, score;
};

void expectList(const CandidateList& out, const std::vector<Entry>& want) {
    ASSERT_EQ(candidateCount(out), static_cast<int32_t>(want.size()));
    ASSERT_EQ(out.size(), want.size() + 1);
    EXPECT_EQ(out[0], (Candidate{0, 0, static_cast<int32_t>(want.size()), 0, 0, 0}));
    for (size_t k = 0; k < want.size(); ++k)
        EXPECT_EQ(out[k + 1], (Candidate{want[k].x, want[k].y, want[k].score, 0, 0, 0})) << "entry " << k + 1;
}

}  // namespace

TEST(Evaluate, EmptyBoardHasNoMoves) {
    EvalGame g;
    CandidateList out(3, Candidate{1, 1, 1, 1, 1, 1});
    EXPECT_EQ(evaluatePosition(*g.game, boardWith({}), out, CellOwn), 0);
    expectList(out, {});
    EXPECT_EQ(g.output(), std::vector<std::string>{"MESSAGE no moves found to return"});
    EXPECT_EQ(g.game->scoreBoardCount, 1);
}

// One stone forms "SSBSSS" in each direction: sixteen candidates of 30. The
// five chosen are the first five that the sort leaves among equal scores.
TEST(Evaluate, LoneStoneGivesFiveOfItsSixteenCells) {
    EvalGame g;
    CandidateList out;
    EXPECT_EQ(evaluatePosition(*g.game, boardWith({{10, 10, CellOwn}}), out, CellOwn), 120);
    expectList(out, {{10, 11, 30}, {10, 12, 30}, {10, 8, 30}, {10, 9, 30}, {9, 11, 30}});
    EXPECT_TRUE(g.output().empty());
}
