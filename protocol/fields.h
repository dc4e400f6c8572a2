// Taking parameters out of protocol lines.
#pragma once

#include <cstdint>
#include <string_view>

// Field n (from 1) of text split at sep; empty beyond the last field.
// Two adjacent separators enclose an empty field.
std::string_view fieldOf(std::string_view text, char sep, int32_t n);

// Leading blanks and tabs, an optional sign, then decimal digits, or
// hexadecimal after "$", or binary after "%". No digits reads as 0; a value
// too large for 32 bits keeps its low 32 bits.
int32_t readNumber(std::string_view text);
