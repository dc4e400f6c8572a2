// A scripted evaluation for search tests: each node is named by the stones
// placed on the base board since the root, and its value and candidate list
// come from a table.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "eval_fixture.h"
#include "search/search.h"

struct NodeScript {
    int32_t value = 0;
    std::vector<Candidate> moves;  // x, y, score
    std::function<void()> onEvaluate{};
};

struct ScriptedTree {
    Board base;
    std::map<std::string, NodeScript> nodes{};  // unnamed nodes: value 0, no moves
    std::vector<std::string> evaluated{};     // node names in evaluation order

    // Cells that differ from the base board, x-major: "1,1 10,10".
    std::string nameOf(const Board& board) const {
        std::string name;
        for (int32_t x = PlayFirst; x <= MaxBoardSize; ++x)
            for (int32_t y = PlayFirst; y <= MaxBoardSize; ++y)
                if (board.at(x, y) != base.at(x, y)) {
                    if (!name.empty()) name += ' ';
                    name += std::to_string(x);
                    name += ',';
                    name += std::to_string(y);
                }
        return name;
    }

    Evaluator evaluator() {
        return [this](GameState& game, const Board& board, CandidateList& out, int32_t) {
            game.scoreBoardCount = wrapAdd(game.scoreBoardCount, 1);
            std::string name = nameOf(board);
            evaluated.push_back(name);
            const NodeScript& node = nodes[name];
            if (node.onEvaluate) node.onEvaluate();
            out.assign(1, Candidate{});
            for (const Candidate& c : node.moves) out.push_back({c.x, c.y, c.score, 0, 0, 0});
            out[0].score = static_cast<int32_t>(node.moves.size());
            return node.value;
        };
    }

    // The driver's root call, with the root stone already on the base board.
    int32_t searchRoot(GameState& game, Move rootMove) {
        return minmaxWith(evaluator(), game, rootMove, CellOpponent, base, 0, -100000, 100000,
                          game.rootResults, 9);
    }
};
