// The evaluation read off a window board: the same candidate list and value
// as evaluatePosition, without scanning every window or comparing every pair
// of candidates.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "eval/selection.h"
#include "eval/window_board.h"
#include "templates/templates.h"

// One candidate in four bytes, so that generation and the sort move little.
struct CompactCandidate {
    int16_t cell;    // x * 27 + y
    uint8_t score;   // template score, possibly raised
    uint8_t info;    // direction in the low bits, owner << 4
};

// Working storage reused from one evaluation to the next, so that the hot
// path allocates nothing once it has warmed up.
struct EvalScratch {
    std::vector<CompactCandidate> list;  // 1-based, in generation order
    int32_t count = 0;
    // Matched windows by score, best first, in scan order within each score.
    std::array<std::array<uint16_t, WindowSlots>, TemplateScoreRanks> matchesByScore;
    std::array<int32_t, TemplateScoreRanks> matchCount{};
    BestScores bestTemplate;  // best template score of each side
    // Per cell and owner: directions seen and the chain of combinable candidates.
    std::array<uint32_t, 2 * BoardCells> slotEpoch{};
    std::array<uint8_t, 2 * BoardCells> directions{};
    std::array<int32_t, 2 * BoardCells> firstInSlot{};
    std::array<int32_t, 2 * BoardCells> lastInSlot{};
    std::vector<int32_t> nextInSlot;
    std::vector<int32_t> crossing;  // candidates on a cell its side threatens in two directions
    int32_t combiningFrom = 1, combiningTo = 0;  // the candidates scoring 70 down to 40
    uint32_t epoch = 0;
    std::vector<std::pair<int32_t, int32_t>> pendingSegments;
};

// Full evaluation: fills out exactly as evaluatePosition does for wb.board.
int32_t evaluateWindowBoard(GameState& game, const WindowBoard& wb, CandidateList& out, int32_t side,
                            EvalScratch& scratch);

// A leaf needs only the value: no sort and no selection, but the evaluation
// still counts, and an empty list is still reported.
int32_t leafValue(GameState& game, const WindowBoard& wb, int32_t side, EvalScratch& scratch);
