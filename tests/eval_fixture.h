// Small positions for the evaluation tests: a fresh board with a few stones
// and a game state with the templates built.
#pragma once

#include <initializer_list>

#include "fake_platform.h"
#include "protocol/game_state.h"
#include "templates/templates.h"

struct Stone {
    int32_t x, y, code;
};

inline Board boardWith(std::initializer_list<Stone> stones) {
    Board board;
    resetBoard(board, MaxBoardSize);
    for (const Stone& s : stones) board.set(s.x, s.y, s.code);
    return board;
}

struct EvalGame : TestGame {
    EvalGame() { templateCount = buildTemplates(); }
    const std::vector<std::string>& output() const { return platform->output; }
};
