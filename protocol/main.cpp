// pbrain-quintet: a Gomocup brain on standard input and output.
#include <memory>

#include "platform/console_platform.h"
#include "protocol/command_loop.h"

int main() {
    // Large records live on the heap; main only wires the platform to the loop.
    auto platform = std::make_unique<ConsolePlatform>();
    auto game = std::make_unique<GameState>();
    game->platform = platform.get();
    startUp(*game);
    runCommandLoop(*game);
    return 0;
}
