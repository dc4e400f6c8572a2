// What a manager may receive from the brain: the checks shared by the fuzzer
// and the pipe tests.
#pragma once

#include <string_view>

#include "protocol/command_loop.h"

// A protocol coordinate as the brain writes it: 0..19, no sign, no leading zero.
inline bool isCoordinate(std::string_view s) {
    if (s.empty() || s.size() > 2) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    if (s.size() == 2 && (s[0] == '0' || s[0] > '1')) return false;
    return true;
}

// "x,y" on the 20 x 20 board.
inline bool isMoveReply(std::string_view line) {
    auto comma = line.find(',');
    return comma != std::string_view::npos && isCoordinate(line.substr(0, comma)) &&
           isCoordinate(line.substr(comma + 1));
}

inline bool isMessage(std::string_view line) { return line.substr(0, 8) == "MESSAGE "; }

// One output line, terminator removed: a reply, or a diagnostic.
inline bool isValidOutputLine(std::string_view line) {
    if (line.find_first_of("\r\n") != std::string_view::npos) return false;
    return line == "OK" || line == "UNKNOWN" || line.substr(0, 6) == "ERROR " ||
           line == identificationLine() || isMoveReply(line) || isMessage(line);
}
