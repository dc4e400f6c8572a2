// The wasm brain's entry points. The JavaScript host (the Web Worker or the
// Node program) feeds input bytes as they arrive and runs the lines waiting
// through the command loop; lines come out through the web platform.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/web_platform.h"
#include "protocol/command_loop.h"

namespace {

std::unique_ptr<WebPlatform> platform;
std::unique_ptr<GameState> game;
std::vector<char> inputBuffer;
bool ended = false;

}  // namespace

extern "C" {

// Start-up: builds the templates and says "started!".
EMSCRIPTEN_KEEPALIVE void brainStart() {
    platform = std::make_unique<WebPlatform>();
    game = std::make_unique<GameState>();
    game->platform = platform.get();
    startUp(*game);
}

// Where the host copies the next piece of input before brainInput.
EMSCRIPTEN_KEEPALIVE char* brainInputBuffer(int size) {
    inputBuffer.resize(static_cast<std::size_t>(size));
    return inputBuffer.data();
}

EMSCRIPTEN_KEEPALIVE void brainInput(int size) {
    platform->splitter.feed(inputBuffer.data(), static_cast<std::size_t>(size));
}

EMSCRIPTEN_KEEPALIVE void brainEndOfInput() { platform->inputEnded = true; }

// Handles the waiting lines one by one. Returns -1 once the brain has ended
// (END, or input ended and every line is handled); a positive number of
// milliseconds when a line asked for a pause (the host runs again after it,
// or as soon as more input arrives); 0 when it needs more input.
EMSCRIPTEN_KEEPALIVE int brainRun() {
    std::string line;
    while (!ended && platform->readLine(line)) {
        if (!handleLine(*game, line)) ended = true;
        else if (platform->pauseMs > 0) return std::exchange(platform->pauseMs, 0);
    }
    if (platform->inputEnded) ended = true;
    return ended ? -1 : 0;
}

}  // extern "C"
