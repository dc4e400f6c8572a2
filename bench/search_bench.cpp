// Whole searches on fixed positions with a long turn and a frozen clock, so
// that nothing times out and every run visits the same nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/frozen_platform.h"
#include "protocol/game_state.h"
#include "search/search.h"
#include "templates/templates.h"

namespace {

struct Stone {
    int32_t x, y, code;  // board coordinates
};

struct Position {
    std::vector<Stone> stones;
    Move last;  // the opponent's last stone
};

const Position Positions[] = {
    // after the opening 10,10 and the opponent's 10,9
    {{{11, 11, CellOwn}, {11, 10, CellOpponent}}, {11, 10}},
    // the opponent's open three
    {{{9, 10, CellOpponent}, {10, 10, CellOpponent}, {11, 10, CellOpponent}, {5, 16, CellOwn}, {16, 5, CellOwn}},
     {11, 10}},
    // a middle game of fourteen stones
    {{{10, 10, CellOwn}, {11, 11, CellOpponent}, {11, 10, CellOwn}, {12, 10, CellOpponent}, {9, 10, CellOpponent},
      {10, 11, CellOwn}, {10, 12, CellOpponent}, {12, 12, CellOwn}, {13, 13, CellOpponent}, {9, 9, CellOwn},
      {8, 8, CellOpponent}, {11, 9, CellOwn}, {13, 11, CellOpponent}, {9, 11, CellOwn}},
     {13, 11}},
};

void wholeSearch(benchmark::State& state) {
    templateCount = buildTemplates();
    const Position& position = Positions[state.range(0)];
    FrozenPlatform platform;
    auto game = std::make_unique<GameState>();
    game->platform = &platform;
    game->msTurnTime = 100000;
    game->matchTime = 10000000;
    resetBoard(game->board, MaxBoardSize);
    for (const Stone& s : position.stones) game->board.set(s.x, s.y, s.code);
    int32_t nodes = 0, evaluations = 0;
    for (auto _ : state) {
        game->minimaxCount = game->scoreBoardCount = game->maxPlySeen = 0;
        int32_t n = minmax(*game, position.last, CellOpponent, game->board, 0, -100000, 100000,
                           game->rootResults, 9);
        benchmark::DoNotOptimize(n);
        nodes = game->minimaxCount;
        evaluations = game->scoreBoardCount;
    }
    state.counters["nodes"] = nodes;
    state.counters["evaluations"] = evaluations;
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(wholeSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
