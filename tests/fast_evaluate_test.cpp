// The window board and its evaluation against the plain scan, on many
// generated positions.
#include <gtest/gtest.h>

#include "eval/evaluate.h"
#include "eval/fast_evaluate.h"
#include "eval/rule_windows.h"
#include "eval_fixture.h"
#include "position_generator.h"

namespace {

void expectSameWindows(const WindowBoard& a, const WindowBoard& b) {
    ASSERT_EQ(a.board.cells, b.board.cells);
    ASSERT_EQ(a.lines, b.lines);
    ASSERT_EQ(a.templateOf, b.templateOf);
    ASSERT_EQ(a.matches, b.matches);
    ASSERT_EQ(a.candidates, b.candidates);
    ASSERT_EQ(a.threats, b.threats);
    ASSERT_EQ(a.crossing, b.crossing);
}

// Every scanned window's key as read off its line word, and its template,
// against the key made cell by cell from the board.
void expectKeysOfTheBoard(const WindowBoard& wb) {
    for (int32_t w = 0; w < WindowSlots; ++w) {
        const WindowGeometry& g = windowGeometry()[w];
        if (!g.direction) continue;
        uint32_t key = 0;
        for (int32_t i = 0; i < 6; ++i) key = key * 4 + static_cast<uint32_t>(wb.board.cells[g.origin + i * g.step]);
        ASSERT_EQ(windowKey(wb, w), key) << "window " << w;
        ASSERT_EQ(wb.templateOf[w], windowIndex[key]) << "window " << w;
    }
}

TEST(WindowBoard, PlacingAndLiftingStonesMatchesAFreshLoad) {
    EvalGame g;
    std::mt19937 rng(7);
    for (int32_t round = 0; round < 300; ++round) {
        Board target = generatePosition(rng, static_cast<PositionKind>(round % 5));
        Board start;
        if (round % 5 != static_cast<int32_t>(PositionKind::NoRing)) resetBoard(start, MaxBoardSize);
        WindowBoard wb, fresh;
        loadWindowBoard(wb, start);
        for (int32_t c = 0; c < BoardCells; ++c)
            if (target.cells[c] != start.cells[c]) setWindowCell(wb, c / BoardSide, c % BoardSide, target.cells[c]);
        loadWindowBoard(fresh, target);
        expectSameWindows(wb, fresh);
        expectKeysOfTheBoard(wb);
        // A stone on a ring corner, as the root may place, then lifted again.
        setWindowCell(wb, 0, 0, CellOpponent);
        setWindowCell(wb, 0, 0, target.at(0, 0));
        expectSameWindows(wb, fresh);
        // Stones placed as a search line would, anywhere in the array, then
        // undone in turn from the windows each placing changed: the line
        // words give every window's key, and undoing gives what a fresh load does.
        struct Placed {
            int32_t cell, held;
            uint32_t changed;
        };
        std::vector<Placed> line;
        for (int32_t k = 0; k < 8; ++k) {
            const int32_t c = std::uniform_int_distribution<int32_t>(0, BoardCells - 1)(rng);
            const int32_t held = wb.board.cells[c];
            line.push_back({c, held, setWindowCell(wb, c / BoardSide, c % BoardSide, k % 2 ? CellOwn : CellOpponent)});
            expectKeysOfTheBoard(wb);
        }
        for (; !line.empty(); line.pop_back()) {
            const Placed& p = line.back();
            undoWindowCell(wb, p.cell / BoardSide, p.cell % BoardSide, p.held, p.changed);
            expectKeysOfTheBoard(wb);
            WindowBoard now;
            loadWindowBoard(now, wb.board);
            expectSameWindows(wb, now);
        }
        expectSameWindows(wb, fresh);
        // Stones lifted once later placings were put back by others, not
        // lifted: the latest placing the log holds is not the one lifted, so
        // its windows are refiled, and what the log held no longer counts.
        const int32_t x = 1 + round % 20, y = 1 + round / 20 % 20, held = wb.board.at(x, y);
        const int32_t stone = held == CellOwn ? CellOpponent : CellOwn, corner = wb.board.at(0, 0);
        const uint32_t first = setWindowCell(wb, x, y, stone);
        const uint32_t onCorner = setWindowCell(wb, 0, 0, corner == CellOpponent ? CellOwn : CellOpponent);
        setWindowCell(wb, x, y, held);
        setWindowCell(wb, x, y, stone);
        undoWindowCell(wb, 0, 0, corner, onCorner);
        undoWindowCell(wb, x, y, held, first);
        expectSameWindows(wb, fresh);
        const uint32_t again = setWindowCell(wb, x, y, stone);
        undoWindowCell(wb, x, y, held, again);
        expectSameWindows(wb, fresh);
    }
}

bool isCrossing(const WindowBoard& wb, int32_t slot) { return wb.crossing[slot >> 6] >> (slot & 63) & 1; }

// The crossing slots as generation reads them, a window at a time off its
// line, against the slots' own bits: every cell and side of every scanned
// window, and each template's candidate offsets picked out by its bits.
TEST(WindowBoard, CrossingLinesHoldEachWindowsCrossingSlots) {
    EvalGame g;
    std::mt19937 rng(11);
    WindowBoard wb;
    CrossingLines lines{};
    std::array<int16_t, ThreatSlots> slots;
    int32_t crossingCandidates = 0;
    for (int32_t round = 0; round < 200; ++round) {
        loadWindowBoard(wb, generatePosition(rng, static_cast<PositionKind>(round % 5)));
        const int32_t n = markCrossingLines(wb, lines, slots);
        for (int32_t w = 0; w < WindowSlots; ++w) {
            const WindowGeometry& geometry = windowGeometry()[w];
            if (!geometry.direction) continue;
            const uint32_t cells = windowCrossings(lines, geometry);
            for (int32_t i = 0; i < 6; ++i)
                for (int32_t side = 0; side < 2; ++side)
                    ASSERT_EQ(cells >> (2 * (5 - i) + side) & 1,
                              isCrossing(wb, threatSlot(geometry.origin + i * geometry.step, CellOwn + side)))
                        << "window " << w << " cell " << i;
            const int32_t t = wb.templateOf[w];
            const PackedTemplate& p = packedTemplates[t];
            uint32_t offsets = 0;
            for (int32_t e = 0; e < p.count; ++e) {
                offsets |= 3u << 2 * (5 - p.offset[e]);
                crossingCandidates += isCrossing(wb, threatSlot(candidateCell(geometry, p, e), p.owner));
            }
            const uint32_t ownerBits = t ? (p.owner == CellOwn ? 0x555u : 0xaaau) : 0;
            ASSERT_EQ(candidateBits[t], offsets & ownerBits) << "template " << t;
        }
        clearCrossingLines(lines, slots, n);
        ASSERT_EQ(lines, CrossingLines{}) << "round " << round;
    }
    EXPECT_GT(crossingCandidates, 1000);  // the positions do cross
}

// The fast evaluation against the plain one under rule, on that many
// generated positions (each side black in turn), each with a leaf's stone.
void expectTheSameEvaluations(Rule rule, uint32_t seed, int32_t positions) {
    EvalGame plain, fast, leaf, placed, free;
    for (EvalGame* g : {&plain, &fast, &leaf, &placed}) g->game->rule = rule;
    int32_t ruled = 0;  // evaluations the rule changes
    EvalScratch scratch;
    std::mt19937 rng(seed);
    WindowBoard wb;
    CandidateList expected, got;
    for (int32_t i = 0; i < positions; ++i) {
        const auto kind = static_cast<PositionKind>(i % static_cast<int32_t>(PositionKind::Count));
        const int32_t size = rule == Rule::Freestyle || i % 3 == 0 ? MaxBoardSize : i % 3 == 1 ? 15 : 7;
        Board board = generatePosition(rng, kind, size);
        if (i % 97 == 0) board.set(0, 0, CellOpponent);  // the root's stone on a stale cell
        const int32_t side = i % 2 ? CellOwn : CellOpponent;
        for (EvalGame* g : {&plain, &fast, &leaf, &placed, &free}) {
            g->game->boardSize = size;
            g->game->blackSide = i / 2 % 2 ? CellOwn : CellOpponent;
        }
        loadWindowBoard(wb, board);
        const int32_t want = evaluatePosition(*plain.game, board, expected, side);
        const std::string at = std::string(ruleName(rule)) + " position " + std::to_string(i);
        ASSERT_EQ(evaluateWindowBoard(*fast.game, wb, got, side, scratch), want) << at;
        ASSERT_EQ(got, expected) << at;
        if (rule != Rule::Freestyle && i % 16 == 0) {
            // The evaluation leaves the window board as it found it.
            WindowBoard fresh;
            loadWindowBoard(fresh, board);
            expectSameWindows(wb, fresh);
        }
        if (rule == Rule::Freestyle) {
            ASSERT_EQ(leafValue(*fast.game, wb, side, scratch), want) << at;
        } else {
            CandidateList freestyle;
            ruled += evaluatePosition(*free.game, board, freestyle, side) != want || freestyle != expected;
        }
        // A leaf's stone read off the changes it would make, as placing it
        // would give: under a rule, as the plain evaluation of that board.
        const int32_t range = i % 4 ? size + 1 : 21;
        auto coordinate = [&] { return std::uniform_int_distribution<int32_t>(0, range)(rng); };
        const Move move{coordinate(), coordinate()};
        const int32_t after = leafValueAfter(*leaf.game, wb, move, side, scratch);
        if (rule == Rule::Freestyle) {
            setWindowCell(wb, move.x, move.y, side);
            ASSERT_EQ(after, leafValue(*placed.game, wb, side, scratch)) << at;
        } else {
            Board with = board;
            with.set(move.x, move.y, side);
            CandidateList list;
            ASSERT_EQ(after, evaluatePosition(*placed.game, with, list, side)) << at;
        }
    }
    EXPECT_EQ(leaf.output(), placed.output());
    if (rule != Rule::Freestyle) {
        EXPECT_GT(ruled, positions / 20) << ruleName(rule) << ": " << ruled;
    }
    // Every call counts one evaluation and says the same things.
    const int32_t calls = rule == Rule::Freestyle ? 2 : 1;
    EXPECT_EQ(fast.game->scoreBoardCount, calls * plain.game->scoreBoardCount);
    std::vector<std::string> repeated;
    for (const auto& line : plain.output()) repeated.insert(repeated.end(), calls, line);
    EXPECT_EQ(fast.output(), repeated);
}

// The two cells beyond each end of every window, read off its line with
// the cells off the playing area masked to the edge, as the plain scan reads
// them off the board, on boards of every kind and several sizes.
TEST(WindowBoard, OutsideCellsOffTheLinesAreTheBoards) {
    EvalGame g;
    std::mt19937 rng(13);
    WindowBoard wb;
    for (int32_t round = 0; round < 60; ++round) {
        const int32_t size = round % 3 == 0 ? MaxBoardSize : round % 3 == 1 ? 15 : 6;
        Board board = generatePosition(rng, static_cast<PositionKind>(round % 5), size);
        if (round % 7 == 0) board.set(0, 0, CellOwn);  // a stone off the playing area reads as the edge
        loadWindowBoard(wb, board);
        for (int32_t w = 0; w < WindowSlots; ++w) {
            const WindowGeometry& geometry = windowGeometry()[w];
            if (!geometry.direction) continue;
            const int32_t x0 = geometry.origin / BoardSide, y0 = geometry.origin % BoardSide;
            ASSERT_EQ(ruleOutside(wb, w, size), outsideCodes(board, size, x0, y0, geometry.direction))
                << "round " << round << " window " << w;
        }
    }
}

TEST(FastEvaluation, MatchesThePlainEvaluation) {
    expectTheSameEvaluations(Rule::Freestyle, 2024, sanitizedBuild ? 2000 : 20000);
}

TEST(FastEvaluation, MatchesThePlainEvaluationUnderEveryRule) {
    for (const Rule rule : {Rule::Standard, Rule::Renju, Rule::Caro, Rule::CaroExact})
        expectTheSameEvaluations(rule, 2025 + static_cast<uint32_t>(rule), sanitizedBuild ? 500 : 5000);
}

}  // namespace
