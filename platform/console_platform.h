// The real host: standard input and output, the monotonic clock, sleep and a
// seeded random source.
#pragma once

#include <random>
#include <vector>

#include "platform/line_splitter.h"
#include "platform/platform.h"

struct ConsolePlatform final : Platform {
    ConsolePlatform();
    bool readLine(std::string& line) override;
    void writeLine(std::string_view text) override;
    int32_t tick() override;
    void pause(int32_t ms) override;
    int32_t randomInt(int32_t lo, int32_t hi) override;

    LineSplitter splitter;
    bool inputEnded = false;
    std::vector<char> readBuffer;  // on the heap: the brain must start under a small stack limit
    std::mt19937 random;
};
