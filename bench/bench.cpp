// quintet-bench: whole searches of the bench set in both turn regimes with a
// frozen clock, by the brain's search and by the plain reference. The node and
// evaluation totals are the signature: a change that must not alter behaviour
// must not alter them. --heavy runs only the heaviest searches (long turns on
// the last four positions), --repeat N runs every search N times: together
// they make a whole-process timing of two builds mostly search. --rule R
// searches under INFO rule R instead of freestyle (another signature), to
// weigh a rule's cost on the same positions.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_positions.h"
#include "bench/frozen_platform.h"
#include "protocol/game_state.h"
#include "rules/rules.h"
#include "search/search.h"
#include "templates/templates.h"

namespace {

void place(Board& board, const char* stones, int32_t code) {
    std::istringstream in(stones);
    for (std::string cell; in >> cell;) {
        auto comma = cell.find(',');
        board.set(std::stoi(cell.substr(0, comma)), std::stoi(cell.substr(comma + 1)), code);
    }
}

struct Totals {
    int64_t nodes = 0, evaluations = 0;
    uint64_t rootHash = 0;  // root moves and scores, folded
    double seconds = 0;
};

struct Options {
    bool fastOnly = false, verbose = false, heavy = false;
    int32_t repeat = 1;
    Rule rule = Rule::Freestyle;
};

constexpr int32_t PositionCount = static_cast<int32_t>(std::size(benchPositions));
constexpr int32_t FirstHeavy = PositionCount - 4;

// One search of position p, folded into the totals.
void searchOnce(decltype(&minmax) search, GameState& game, const BenchPosition& p, bool verbose, Totals& t) {
    resetBoard(game.board, MaxBoardSize);
    place(game.board, p.own, CellOwn);
    place(game.board, p.opponent, CellOpponent);
    game.blackSide = ownIsBlack(game.board, MaxBoardSize) ? CellOwn : CellOpponent;
    game.minimaxCount = game.scoreBoardCount = game.maxPlySeen = 0;
    auto start = std::chrono::steady_clock::now();
    int32_t n = search(game, {p.lastX, p.lastY}, CellOpponent, game.board, 0, -100000, 100000, game.rootResults, 9);
    t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (int32_t i = 1; i <= n; ++i) {
        const Candidate& r = game.rootResults[i];
        for (int32_t v : {r.x, r.y, r.score}) t.rootHash = t.rootHash * 1099511628211ull + static_cast<uint32_t>(v);
    }
    t.nodes += game.minimaxCount;
    t.evaluations += game.scoreBoardCount;
    if (verbose)
        std::printf("  turn %6d  nodes %7d  evaluations %7d\n", game.msTurnTime, game.minimaxCount,
                    game.scoreBoardCount);
}

Totals run(decltype(&minmax) search, const Options& o) {
    Totals t;
    FrozenPlatform platform;
    auto game = std::make_unique<GameState>();
    game->platform = &platform;
    game->matchTime = 10000000;
    game->rule = o.rule;
    for (int32_t turn : {100000, 5000}) {
        if (o.heavy && turn != 100000) continue;
        game->msTurnTime = turn;
        for (int32_t k = o.heavy ? FirstHeavy : 0; k < PositionCount; ++k)
            for (int32_t r = 0; r < o.repeat; ++r) searchOnce(search, *game, benchPositions[k], o.verbose, t);
    }
    return t;
}

void report(const char* name, const Totals& t) {
    std::printf("%-10s nodes %lld  evaluations %lld  roots %016llx  %.3f s  %.0f nodes/s\n", name,
                static_cast<long long>(t.nodes), static_cast<long long>(t.evaluations),
                static_cast<unsigned long long>(t.rootHash), t.seconds, t.nodes / t.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--fast-only")) o.fastOnly = true;
        else if (!std::strcmp(argv[i], "--verbose")) o.verbose = true;
        else if (!std::strcmp(argv[i], "--heavy")) o.heavy = true;
        else if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc && std::atoi(argv[i + 1]) > 0)
            o.repeat = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--rule") && i + 1 < argc)
            o.rule = ruleFromInfo(std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: quintet-bench [--fast-only] [--verbose] [--heavy] [--repeat N] [--rule R]\n");
            return 2;
        }
    }
    templateCount = buildTemplates();
    const Totals fast = run(fastMinmax, o);
    report("brain", fast);
    if (o.fastOnly) return 0;
    Options quiet = o;
    quiet.verbose = false;
    const Totals plain = run(minmax, quiet);
    report("reference", plain);
    const bool same = fast.nodes == plain.nodes && fast.evaluations == plain.evaluations &&
                      fast.rootHash == plain.rootHash;
    std::printf("signature %s; speed ratio %.1fx\n", same ? "identical" : "DIFFERENT",
                plain.seconds / fast.seconds);
    return same ? 0 : 1;
}
