/*
 * Times one search, reports its figures and passes the root results to chooseMove, which places
 * the stone and forms the reply. requestMove zeroes the counters beforehand, so the figures cover
 * this search alone.
 */
#include "protocol/search_driver.h"

#include <string>

#include "platform/platform.h"
#include "protocol/move_request.h"
#include "search/search.h"

namespace {

constexpr int32_t RootAlpha = -100000;
constexpr int32_t RootBeta = 100000;
constexpr int32_t RootDepthLimit = 9;  // only keeps the root from being a leaf

// Match time used so far plus this search, in whole seconds.
std::string matchSeconds(const GameState& game, int32_t elapsed) {
    // Adds before dividing, so fractions count: 1500 ms used plus 700 ms now gives 2.
    return std::to_string(wrapAdd(game.matchTimeUsed, elapsed) / 1000);
}

}  // namespace

std::string searchMove(GameState& game) {
    const int32_t t0 = game.platform->tick();
    // Reads the clock anew at each call; the wrapping difference stays right when the tick count
    // passes its 32-bit limit.
    auto elapsed = [&] { return tickDiff(game.platform->tick(), t0); };
    sendMessage(game, "Move Start:- " + matchSeconds(game, elapsed()));
    game.rootResultCount = fastMinmax(game, game.lastOpponentMove, CellOpponent, game.board, 0, RootAlpha,
                                  RootBeta, game.rootResults, RootDepthLimit);
    sendMessage(game, "Move Time: " + std::to_string(elapsed()));
    sendMessage(game, "A-B-minmax count: " + std::to_string(game.minimaxCount));
    sendMessage(game, "ScoreBoard Count: " + std::to_string(game.scoreBoardCount));
    // Starts at 1 because record 0 is the list's header.
    for (int32_t i = 1; i <= game.rootResultCount; ++i) {
        const Candidate& r = game.rootResults[i];
        sendMessage(game, "Max Ply Depth Seen: " + std::to_string(game.maxPlySeen) + ", Co-ords: " +
                              std::to_string(r.x) + " - " + std::to_string(r.y) + " (" +
                              std::to_string(r.score) + ")");
    }
    sendMessage(game, "Iteration complete: " + matchSeconds(game, elapsed()));
    // Charged after the reports and before chooseMove, so the match total includes the reporting
    // but not the final choice.
    game.matchTimeUsed = wrapAdd(game.matchTimeUsed, elapsed());
    return chooseMove(game, game.rootResults, game.rootResultCount);
}
