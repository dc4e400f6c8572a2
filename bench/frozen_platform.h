// A host for benchmarks: no input, output dropped, a clock that never moves
// (so nothing times out and every run does the same work).
#pragma once

#include "platform/platform.h"

struct FrozenPlatform final : Platform {
    bool readLine(std::string&) override { return false; }
    void writeLine(std::string_view) override {}
    int32_t tick() override { return 0; }
    void pause(int32_t) override {}
    int32_t randomInt(int32_t lo, int32_t) override { return lo; }
};
