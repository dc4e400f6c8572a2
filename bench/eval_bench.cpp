// One position evaluation on an empty board and on game-like positions.
#include <benchmark/benchmark.h>

#include <random>

#include "eval/evaluate.h"
#include "eval/fast_evaluate.h"
#include "bench/frozen_platform.h"
#include "templates/templates.h"

namespace {

// Stones alternate sides and fall near the centre, as in a real game.
Board gameLikeBoard(int32_t stones, uint32_t seed) {
    Board board;
    resetBoard(board, MaxBoardSize);
    std::mt19937 random(seed);
    std::normal_distribution<double> spread(10.5, 3.5);
    for (int32_t placed = 0; placed < stones;) {
        int32_t x = static_cast<int32_t>(spread(random)), y = static_cast<int32_t>(spread(random));
        if (!inPlayingArea(x, y, MaxBoardSize) || board.at(x, y) != CellEmpty) continue;
        board.set(x, y, placed % 2 ? CellOpponent : CellOwn);
        ++placed;
    }
    return board;
}

// A game state on a frozen host, and the position with range(0) stones.
struct BenchGame {
    FrozenPlatform platform;
    GameState game;
    Board board;
    WindowBoard wb;
    explicit BenchGame(const benchmark::State& state) {
        buildTemplates();
        game.platform = &platform;
        board = gameLikeBoard(static_cast<int32_t>(state.range(0)), 20240601);
        loadWindowBoard(wb, board);
    }
};

void evaluateBench(benchmark::State& state) {
    BenchGame b(state);
    auto& [platform, game, board, wb] = b;
    CandidateList out;
    for (auto _ : state) benchmark::DoNotOptimize(evaluatePosition(game, board, out, CellOwn));
}

// The brain's evaluation of the same positions, read off a window board.
void fastEvaluateBench(benchmark::State& state) {
    BenchGame b(state);
    auto& [platform, game, board, wb] = b;
    EvalScratch scratch;
    CandidateList out;
    for (auto _ : state) benchmark::DoNotOptimize(evaluateWindowBoard(game, wb, out, CellOwn, scratch));
}

// One search leaf: the value of the position with one more stone, read off
// the changes the stone would make, as the search takes it.
void leafNodeBench(benchmark::State& state) {
    BenchGame b(state);
    auto& [platform, game, board, wb] = b;
    EvalScratch scratch;
    int32_t x = 1, y = 1;
    for (auto _ : state) {
        do {
            if (++y > 20) y = 1, x = x % 20 + 1;
        } while (wb.board.at(x, y) != CellEmpty);
        benchmark::DoNotOptimize(leafValueAfter(game, wb, {x, y}, CellOwn, scratch));
    }
}

}  // namespace

BENCHMARK(evaluateBench)->Arg(0)->Arg(20)->Arg(60);
BENCHMARK(fastEvaluateBench)->Arg(0)->Arg(20)->Arg(60);
BENCHMARK(leafNodeBench)->Arg(0)->Arg(20)->Arg(60);
BENCHMARK_MAIN();
