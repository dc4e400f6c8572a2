// Transcripts through the command loop in-process: lines in, lines out.
#pragma once

#include <string>
#include <vector>

#include "fake_platform.h"
#include "protocol/command_loop.h"

using Lines = std::vector<std::string>;

inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Hands the lines to the command loop until one ends it; returns all the
// output so far.
inline Lines feed(TestGame& t, const Lines& input) {
    for (const auto& line : input)
        if (!handleLine(*t.game, line)) break;
    return t.platform->output;
}
