// An in-process host for tests: scripted input lines, captured output lines,
// a clock that moves only when told to, and a seeded random source.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "protocol/game_state.h"

struct FakePlatform final : Platform {
    std::deque<std::string> input;
    std::vector<std::string> output;  // lines without CR LF
    int32_t now = 0;
    int32_t tickStep = 0;              // added to the clock after every reading
    std::function<int32_t()> clock;    // when set, replaces now/tickStep
    std::vector<int32_t> pauses;
    std::mt19937 random{12345};

    bool readLine(std::string& line) override {
        if (input.empty()) return false;
        line = std::move(input.front());
        input.pop_front();
        return true;
    }
    void writeLine(std::string_view text) override { output.emplace_back(text); }
    int32_t tick() override {
        if (clock) return clock();
        int32_t t = now;
        now = wrapAdd(now, tickStep);
        return t;
    }
    void pause(int32_t ms) override { pauses.push_back(ms); }
    int32_t randomInt(int32_t lo, int32_t hi) override {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    }
};

// A game state wired to a fake platform.
struct TestGame {
    std::unique_ptr<FakePlatform> platform = std::make_unique<FakePlatform>();
    std::unique_ptr<GameState> game = std::make_unique<GameState>();
    TestGame() { game->platform = platform.get(); }
};
