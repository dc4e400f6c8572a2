// One position evaluation on an empty board and on game-like positions.
#include <benchmark/benchmark.h>

#include <random>

#include "eval/evaluate.h"
#include "platform/platform.h"
#include "templates/templates.h"

namespace {

struct NullPlatform final : Platform {
    bool readLine(std::string&) override { return false; }
    void writeLine(std::string_view) override {}
    int32_t tick() override { return 0; }
    void pause(int32_t) override {}
    int32_t randomInt(int32_t lo, int32_t) override { return lo; }
};

// Stones alternate sides and fall near the centre, as in a real game.
Board gameLikeBoard(int32_t stones, uint32_t seed) {
    Board board;
    resetBoard(board);
    std::mt19937 random(seed);
    std::normal_distribution<double> spread(10.5, 3.5);
    for (int32_t placed = 0; placed < stones;) {
        int32_t x = static_cast<int32_t>(spread(random)), y = static_cast<int32_t>(spread(random));
        if (!inPlayingArea(x, y) || board.at(x, y) != CellEmpty) continue;
        board.set(x, y, placed % 2 ? CellOpponent : CellOwn);
        ++placed;
    }
    return board;
}

void evaluateBench(benchmark::State& state) {
    buildTemplates();
    NullPlatform platform;
    GameState game;
    game.platform = &platform;
    const Board board = gameLikeBoard(static_cast<int32_t>(state.range(0)), 20240601);
    CandidateList out;
    for (auto _ : state) benchmark::DoNotOptimize(evaluatePosition(game, board, out, CellOwn));
}

}  // namespace

BENCHMARK(evaluateBench)->Arg(0)->Arg(20)->Arg(60);
BENCHMARK_MAIN();
