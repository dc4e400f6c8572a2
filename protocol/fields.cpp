/*
 * Both functions accept any text without failing: a missing field comes back empty, and readNumber
 * turns that into 0, so callers check ranges on the result.
 */
#include "protocol/fields.h"

// The result is a view into text, so it must not outlive it. "TURN 7,8" split at blanks gives
// "7,8" as field 2.
std::string_view fieldOf(std::string_view text, char sep, int32_t n) {
    std::size_t start = 0;
    for (int32_t i = 1; i < n; ++i) {
        std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) return {};
        start = at + 1;
    }
    std::size_t end = text.find(sep, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

namespace {

int32_t digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Above every base, so such a character ends the number: "12x" reads as 12, and "%102" stops
    // at the 2 and reads as 2.
    return 99;
}

}  // namespace

int32_t readNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    uint32_t base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    uint32_t value = 0;  // unsigned, so that overflow wraps to the low 32 bits
    for (; i < text.size(); ++i) {
        int32_t d = digitValue(text[i]);
        if (d >= static_cast<int32_t>(base)) break;
        value = value * base + static_cast<uint32_t>(d);
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}
