// The WebAssembly host: input bytes are handed in by the JavaScript around
// the brain (a Web Worker or the Node program), output lines are handed back
// to it, and the clock is the host's monotonic millisecond clock.
#pragma once

#include <random>

#include "platform/line_splitter.h"
#include "platform/platform.h"

struct WebPlatform final : Platform {
    WebPlatform();
    // A waiting line; false when none is waiting yet (or none will come, once
    // input has ended). The host never blocks: it feeds input as it arrives.
    bool readLine(std::string& line) override;
    void writeLine(std::string_view text) override;
    int32_t tick() override;
    // JavaScript cannot sleep, so the pause is only recorded here; the host
    // takes it and holds the next line back that long, unless input arrives.
    void pause(int32_t ms) override;
    int32_t randomInt(int32_t lo, int32_t hi) override;

    LineSplitter splitter;
    bool inputEnded = false;
    int32_t pauseMs = 0;  // asked for and not yet taken by the host
    std::mt19937 random;
};
