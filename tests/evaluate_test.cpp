/*
 * Checks the evaluation from stones on a board to the short list of moves and the position's
 * value. Some tests run evaluatePosition as a whole, while others feed hand-made sorted lists
 * straight to the selection or pairs of best threats to positionValue. The selection is also run
 * in two forms, one walking the chosen moves and one using cell bits, which must agree on random
 * lists. Output lists hold their count in the score of record 0, and expectList checks that header
 * along with the entries.
 */
#include <gtest/gtest.h>

#include <random>

#include "eval/evaluate.h"
#include "eval/selection.h"
#include "eval_fixture.h"

namespace {

struct Entry {
    int32_t x, y, score;
};

void expectList(const CandidateList& out, const std::vector<Entry>& want) {
    ASSERT_EQ(candidateCount(out), static_cast<int32_t>(want.size()));
    // The size is checked as well as the count, so entries left behind after the counted ones are
    // noticed.
    ASSERT_EQ(out.size(), want.size() + 1);
    EXPECT_EQ(out[0], (Candidate{0, 0, static_cast<int32_t>(want.size()), 0, 0, 0}));
    for (size_t k = 0; k < want.size(); ++k)
        EXPECT_EQ(out[k + 1], (Candidate{want[k].x, want[k].y, want[k].score, 0, 0, 0})) << "entry " << k + 1;
}

}  // namespace

TEST(Evaluate, EmptyBoardHasNoMoves) {
    EvalGame g;
    // Starts with junk records, so the test fails if the evaluation leaves earlier contents in the
    // output.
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
    // 120 is four times the best own threat of 30, with nothing to subtract for the opponent.
    EXPECT_EQ(evaluatePosition(*g.game, boardWith({{10, 10, CellOwn}}), out, CellOwn), 120);
    // With the stone at offset 2 of the window, the candidates lie one and two cells away on
    // either side. The four cells of the vertical line come first, then one from a diagonal.
    expectList(out, {{10, 11, 30}, {10, 12, 30}, {10, 8, 30}, {10, 9, 30}, {9, 11, 30}});
    EXPECT_TRUE(g.output().empty());
}

// Sorted working lists (one cell per candidate unless given) and the scores
// that the selection lets into the output.
TEST(Evaluate, SelectionBands) {
    struct Case {
        const char* name;
        std::vector<int32_t> scores;
        std::vector<int32_t> chosen;
    };
    const std::vector<int32_t> seven60 = {60, 60, 60, 60, 60, 60, 60};
    // Five entries are the usual fill, and only scores equal to the anchor go beyond that: three
    // 62s and two 60s make five, so the next 60 stays out, while seven equal 60s all enter. The
    // case with six fours ends at seven entries although two more 60s follow. After a 190, 60s may
    // still enter, but a 72 ends the list.
    const Case cases[] = {
        {"190 then 72: no candidate below 80", {190, 72, 60}, {190}},
        {"190 then 60s and a 50", {190, 60, 60, 60, 50}, {190, 60, 60, 60}},
        {"six fours leave room for one 60", {190, 190, 180, 180, 180, 180, 60, 60, 60}, {190, 190, 180, 180, 180, 180, 60}},
        {"a raised open three takes the 60s but not the 50", {72, 60, 60, 50}, {72, 60, 60}},
        {"seven 60s by the anchor, then the 50 stops", {60, 60, 60, 60, 60, 60, 60, 50}, seven60},
        {"below the anchor after five", {62, 62, 62, 60, 60, 60, 60}, {62, 62, 62, 60, 60}},
        {"50s by the anchor, then 40 after five", {50, 50, 50, 50, 50, 50, 40}, {50, 50, 50, 50, 50, 50}},
        {"twelve 40s", std::vector<int32_t>(12, 40), {40, 40, 40, 40, 40}},
        {"lower band fills up to five", {56, 46, 40, 40, 40, 30}, {56, 46, 40, 40, 40}},
    };
    for (const Case& k : cases) {
        WorkingList sorted(1);
        // Each record gets its own x, so the rule of one entry per cell cannot affect these
        // results.
        for (size_t i = 0; i < k.scores.size(); ++i)
            sorted.push_back({static_cast<int32_t>(i + 1), 1, k.scores[i], 1, 0, CellOwn});
        CandidateList out;
        EXPECT_EQ(selectCandidates(sorted, out), static_cast<int32_t>(k.chosen.size())) << k.name;
        std::vector<int32_t> got;
        for (int32_t i = 1; i <= candidateCount(out); ++i) got.push_back(out[i].score);
        EXPECT_EQ(got, k.chosen) << k.name;
    }
}

// One entry per cell, carrying x, y and score only. A candidate on a chosen
// cell still sets the anchor, which then shuts out the 64.
TEST(Evaluate, SelectionKeepsOneEntryPerCell) {
    // Direction 3 and the 9 are there to be dropped: expectList wants zeros in those fields of the
    // output.
    auto c = [](int32_t x, int32_t score, int32_t owner) { return Candidate{x, 1, score, 3, 9, owner}; };
    // The 180 shares cell 1 with the 190 and is skipped, so the four 80s bring the list to five.
    // The 65, also on cell 1, adds nothing but becomes the anchor, and 64 lies below it.
    WorkingList sorted = {Candidate{}, c(1, 190, CellOwn), c(1, 180, CellOpponent), c(2, 80, CellOwn),
                          c(3, 80, CellOwn), c(4, 80, CellOwn), c(5, 80, CellOwn), c(1, 65, CellOwn), c(6, 64, CellOwn)};
    CandidateList out;
    ASSERT_EQ(selectCandidates(sorted, out), 5);
    expectList(out, {{1, 1, 190}, {2, 1, 80}, {3, 1, 80}, {4, 1, 80}, {5, 1, 80}});
}

// The cell bits admit what the walk over the chosen moves admits, on lists
// read highest score first: the fixture above, then random falling lists
// crowded onto a few cells, the board's corners and the cells either side
// of a word of bits among them.
TEST(Evaluate, ChosenCellsAdmitAsTheWalkDoes) {
    auto both = [](const WorkingList& sorted) {
        auto at = [&](int32_t k) -> const Candidate& { return sorted[k]; };
        CandidateList walk, bits;
        const int32_t n = workingCount(sorted);
        // Both forms read the same records through at, from 1 to n; the bits start from an empty
        // set on every call, so no cell carries over from an earlier list.
        EXPECT_EQ(selectCandidatesWith(n, at, ChosenCells{}, bits), selectCandidatesFrom(n, at, walk));
        EXPECT_EQ(bits, walk);
    };
    auto c = [](int32_t x, int32_t score, int32_t owner) { return Candidate{x, 1, score, 3, 9, owner}; };
    both({Candidate{}, c(1, 190, CellOwn), c(1, 180, CellOpponent), c(2, 80, CellOwn), c(3, 80, CellOwn),
          c(4, 80, CellOwn), c(5, 80, CellOwn), c(1, 65, CellOwn), c(6, 64, CellOwn)});
    // With 27 cells to a side, (2,9) is cell 2 * 27 + 9 = 63 and (2,10) is cell 64, the last bit
    // of one 64-bit word and the first of the next.
    const std::pair<int32_t, int32_t> cells[] = {{0, 0}, {26, 26}, {2, 9}, {2, 10}, {10, 10}, {10, 11}};
    // Listed from high to low, so the lists built below are already in the order the selection
    // needs and no sort is run.
    const int32_t scores[] = {190, 180, 72, 70, 62, 60, 56, 50, 46, 40, 30, 20};
    std::mt19937 rng(19);
    for (int32_t round = 0; round < 2000; ++round) {
        WorkingList sorted(1);
        // Up to two records per score give at most 24 on six cells, so repeated cells are
        // frequent.
        for (int32_t s = 0; s < 12; ++s)
            for (int32_t k = static_cast<int32_t>(rng() % 3); k > 0; --k) {
                const auto [x, y] = cells[rng() % 6];
                sorted.push_back({x, y, scores[s], 1, 0, rng() % 2 ? CellOwn : CellOpponent});
            }
        both(sorted);
    }
}

TEST(Evaluate, ValueFromBestThreats) {
    struct Case {
        int32_t own, opponent, side, value;
    };
    // With unequal threats the larger counts four times and the smaller is subtracted, positive
    // when CellOwn is ahead: 4 * 190 - 70 = 690, and 4 * 60 against nothing gives -240. With equal
    // threats the value is that score once, negative when side is CellOwn.
    const Case cases[] = {
        {190, 70, CellOwn, 690}, {0, 60, CellOwn, -240}, {50, 50, CellOwn, -50},
        {50, 50, CellOpponent, 50}, {0, 0, CellOwn, 0}, {190, 190, CellOpponent, 190},
    };
    for (const Case& c : cases)
        EXPECT_EQ(positionValue({c.own, c.opponent}, c.side), c.value) << c.own << " " << c.opponent;
}

// Positions with the list and value they must yield.
TEST(Evaluate, Positions) {
    struct Case {
        const char* name;
        std::vector<Stone> stones;
        // The side that has just moved, not the one to move: CellOpponent here means that own
        // moves next.
        int32_t side;
        int32_t value;
        std::vector<Entry> want;
    };
    // The first two cases differ only in side, which flips the value's sign and leaves the list
    // alone. In the crossing case both open twos of 50 use the empty cell (12,10), which rises to
    // 62; the opponent's lone stone is worth 30, so the value is 4 * 62 - 30 = 218.
    const Case cases[] = {
        {"equal lone stones, own to move", {{5, 5, CellOwn}, {15, 15, CellOpponent}}, CellOpponent, 30,
         {{14, 15, 30}, {13, 15, 30}, {17, 15, 30}, {16, 15, 30}, {14, 14, 30}}},
        {"equal lone stones, opponent to move", {{5, 5, CellOwn}, {15, 15, CellOpponent}}, CellOwn, -30,
         {{14, 15, 30}, {13, 15, 30}, {17, 15, 30}, {16, 15, 30}, {14, 14, 30}}},
        {"open four against an open three",
         {{5, 5, CellOwn}, {6, 5, CellOwn}, {7, 5, CellOwn}, {8, 5, CellOwn},
          {10, 15, CellOpponent}, {11, 15, CellOpponent}, {12, 15, CellOpponent}},
         CellOwn, 690, {{4, 5, 190}, {9, 5, 190}}},
        {"two open twos crossing at (12,10)",
         {{10, 10, CellOwn}, {11, 10, CellOwn}, {12, 12, CellOwn}, {12, 13, CellOwn}, {3, 3, CellOpponent}},
         CellOwn, 218, {{12, 10, 62}, {12, 11, 50}, {12, 14, 50}, {13, 10, 50}, {9, 10, 50}}},
        {"opponent three at the border", {{1, 10, CellOpponent}, {2, 10, CellOpponent}, {3, 10, CellOpponent}},
         CellOwn, -240, {{5, 10, 60}, {4, 10, 60}, {2, 11, 30}, {2, 9, 30}, {2, 12, 30}}},
    };
    for (const Case& k : cases) {
        EvalGame g;
        // boardWith takes only an initializer list, so the stones held in a vector are set one by
        // one on an empty board.
        Board board = boardWith({});
        for (const Stone& s : k.stones) board.set(s.x, s.y, s.code);
        CandidateList out;
        EXPECT_EQ(evaluatePosition(*g.game, board, out, k.side), k.value) << k.name;
        // Failures inside expectList know only the entry number; the trace adds the name of the
        // case.
        SCOPED_TRACE(k.name);
        expectList(out, k.want);
    }
}
