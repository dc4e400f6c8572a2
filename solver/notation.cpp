/*
 * Converts between protocol coordinates and written cell names, flipping the rows because y grows
 * downwards while row numbers count up from the bottom. Reading takes its numbers through
 * wholeNumber, and both notations end in the same bounds test.
 */
#include "solver/notation.h"

namespace {

constexpr std::string_view Letters = "abcdefghijklmnopqrst";

}  // namespace

std::optional<int32_t> wholeNumber(std::string_view text, size_t digits) {
    // The digit cap also keeps n from overflowing: two digits reach 99 at most.
    if (text.empty() || text.size() > digits) return std::nullopt;
    int32_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// protocol.x must be below 20, the number of letters. On size 15, y 7 gives row 15 - 7 = 8.
std::string cellName(Move protocol, int32_t size) {
    std::string name(1, Letters[protocol.x]);
    name += std::to_string(size - protocol.y);
    return name;
}

std::string protocolName(Move protocol) { return std::to_string(protocol.x) + "," + std::to_string(protocol.y); }

std::optional<Move> readCellName(std::string_view text, int32_t size) {
    Move m{};
    if (const auto comma = text.find(','); comma != std::string_view::npos) {
        const auto x = wholeNumber(text.substr(0, comma), 2), y = wholeNumber(text.substr(comma + 1), 2);
        if (!x || !y) return std::nullopt;
        m = {*x, *y};
    } else {
        if (text.empty()) return std::nullopt;
        const char letter = text[0] >= 'A' && text[0] <= 'Z' ? static_cast<char>(text[0] - 'A' + 'a') : text[0];
        const auto column = Letters.find(letter);
        const auto row = wholeNumber(text.substr(1), 2);
        if (column == std::string_view::npos || !row) return std::nullopt;
        m = {static_cast<int32_t>(column), size - *row};
    }
    // On size 15, row 0 gives y 15 and row 16 gives y -1; both are refused here.
    if (m.x < 0 || m.x >= size || m.y < 0 || m.y >= size) return std::nullopt;
    return m;
}
