// The evaluation read off a window board: the same candidate list and value
// as evaluatePosition, without scanning every window or comparing every pair
// of candidates.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "eval/candidate_sort.h"
#include "eval/candidates.h"
#include "eval/rule_windows.h"
#include "eval/selection.h"
#include "eval/window_board.h"
#include "templates/templates.h"

// A candidate on a crossing slot: its position in the sort as generated, its
// score (raised, once a later candidate on the slot crosses it), and the
// next candidate waiting on its slot.
struct CrossingCandidate {
    int32_t position;
    int32_t next;  // index in EvalScratch::crossing, 0 for none
    int32_t score;
};

// A matched window with candidates on crossing slots: its first position in
// the sort as generated, and those candidates' bits as its template has them.
struct CrossedWindow {
    int16_t window, first;
    uint32_t crossed;
};
static_assert(WindowSlots * 4 < INT16_MAX, "a window's first position fits in 16 bits");

// Working storage reused from one evaluation to the next, so that the hot
// path allocates nothing once it has warmed up.
struct EvalScratch {
    // The candidates scoring 40 and more go straight into the sort, each as
    // its key and its window and offset; the whole list in generation order
    // is made only when the sort reads a counted record.
    CandidateSort sort;
    WorkingList list;  // the whole list, for the plain sort
    // Per crossing threat slot: its candidates still waiting for a crossing
    // partner, all of one direction.
    std::array<uint32_t, ThreatSlots> slotEpoch{};
    std::array<int32_t, ThreatSlots> waiting{};
    std::array<uint8_t, ThreatSlots> waitingDirection{};
    std::vector<CrossingCandidate> crossing;  // 1..crossingCount, in list order
    std::array<CrossedWindow, WindowSlots> crossedWindows;
    // The board's crossing slots by line, marked for one generation and all
    // clear between, and the slots marked.
    CrossingLines crossingLines{};
    std::array<int16_t, ThreatSlots> crossingSlots{};
    int32_t crossingCount = 0;
    // A leaf's slots that its stone would change, counted as they would be.
    struct TouchedSlot {
        int32_t slot;
        ThreatCounts counts;
    };
    std::array<uint32_t, ThreatSlots> touchEpoch{};
    std::array<int32_t, ThreatSlots> touchedAt{};
    std::array<TouchedSlot, ThreatSlots> touched;  // each slot at most once
    uint32_t epoch = 0;
    std::vector<std::pair<int32_t, int32_t>> pendingSegments;  // of the plain sort
    // Under a rule: the records of one evaluation, what a leaf's stone and
    // the rule would change, and which windows the stone changes.
    std::vector<WindowRecord> records;
    std::vector<WindowChange> changes;
    std::array<uint32_t, WindowSlots> changedEpoch{};
    ForbiddenMemo forbidden;
};

// Full evaluation: fills out exactly as evaluatePosition does for wb.board.
// Under a rule, the windows the rule judges otherwise are filed by their
// records while it runs, and wb is left as it was.
int32_t evaluateWindowBoard(GameState& game, WindowBoard& wb, CandidateList& out, int32_t side, EvalScratch& scratch);

// A leaf needs only the value: no sort and no selection, but the evaluation
// still counts, and an empty list is still reported. The windows are read as
// they are filed.
int32_t leafValue(GameState& game, const WindowBoard& wb, int32_t side, EvalScratch& scratch);
// The value of the board with side's stone at move, as evaluatePosition
// gives it, read off the changes the stone would make (and under a rule,
// the records the rule would give the windows then) without placing it.
int32_t leafValueAfter(GameState& game, WindowBoard& wb, Move move, int32_t side, EvalScratch& scratch);
