// The services the brain needs from its host, behind one small interface so
// that tests can drive the command loop with strings and a fake clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Platform {
    virtual ~Platform() = default;
    // Next input line without its terminator; false once input has ended.
    virtual bool readLine(std::string& line) = 0;
    // Writes text followed by CR LF and flushes.
    virtual void writeLine(std::string_view text) = 0;
    // Monotonic milliseconds, as a 32-bit count that may wrap.
    virtual int32_t tick() = 0;
    virtual void pause(int32_t ms) = 0;
    // Uniform integer in lo..hi inclusive.
    virtual int32_t randomInt(int32_t lo, int32_t hi) = 0;
};
