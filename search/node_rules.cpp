#include "search/node_rules.h"

#include <string>

void reportRootProgress(GameState& game, int32_t i, int32_t n, int32_t ms) {
    sendMessage(game, "Node " + std::to_string(i) + " of " + std::to_string(n) + " Finished: " +
                          std::to_string(ms) + "ms");
}
