// The alpha-beta search over the evaluation's candidates.
#pragma once

#include <functional>

#include "protocol/game_state.h"

// Searches from board with move (a stone of side) placed on it. At the root
// (depth 0) fills rootResults and returns the number of root results; below
// it returns the node's value.
int32_t minmax(GameState& game, Move move, int32_t side, const Board& board, int32_t depth,
               int32_t alpha, int32_t beta, std::vector<Candidate>& rootResults, int32_t maxDepth);

// The same search, node for node and message for message, many times faster:
// one board that nodes place and lift their stones on, an evaluation that
// keeps its window matches up to date, and no allocation on the hot path.
int32_t fastMinmax(GameState& game, Move move, int32_t side, const Board& board, int32_t depth,
                   int32_t alpha, int32_t beta, std::vector<Candidate>& rootResults, int32_t maxDepth);

// The same search with the position evaluation passed in, so that tests can
// script the values and candidate lists of a tree.
using Evaluator = std::function<int32_t(GameState&, const Board&, CandidateList&, int32_t side)>;
int32_t minmaxWith(const Evaluator& evaluate, GameState& game, Move move, int32_t side,
                   const Board& board, int32_t depth, int32_t alpha, int32_t beta,
                   std::vector<Candidate>& rootResults, int32_t maxDepth);
