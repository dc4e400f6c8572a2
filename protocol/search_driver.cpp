#include "protocol/search_driver.h"

#include "protocol/move_request.h"

std::string searchMove(GameState& game) {
    game.rootResultCount = 0;
    return chooseMove(game, game.rootResults, game.rootResultCount);
}
