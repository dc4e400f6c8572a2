// The evaluation read off a window board: the same candidate list and value
// as evaluatePosition, without scanning every window or comparing every pair
// of candidates.
#pragma once

#include <array>
#include <vector>

#include "eval/candidates.h"
#include "eval/window_board.h"

// Working storage reused from one evaluation to the next, so that the hot
// path allocates nothing once it has warmed up.
struct EvalScratch {
    WorkingList list;                        // 1-based, as the plain evaluation's
    std::array<std::vector<uint16_t>, 8> matchesByScore;  // windows, best score class first
    std::vector<int32_t> nextOnCell;         // candidates of one cell, in list order
    std::array<int32_t, BoardCells> firstOnCell{};
    std::array<int32_t, BoardCells> lastOnCell{};
    std::array<uint32_t, BoardCells> cellEpoch{};
    uint32_t epoch = 0;
};

// Full evaluation: fills out exactly as evaluatePosition does for wb.board.
int32_t evaluateWindowBoard(GameState& game, const WindowBoard& wb, CandidateList& out, int32_t side,
                            EvalScratch& scratch);

// A leaf needs only the value: no sort and no selection, but the evaluation
// still counts, and an empty list is still reported.
int32_t leafValue(GameState& game, const WindowBoard& wb, int32_t side, EvalScratch& scratch);
