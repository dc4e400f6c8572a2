// Splits a byte stream into lines ending at CR, LF or CR LF. A CR ends its
// line at once; an LF that arrives right after it is dropped then, so a
// manager that ends lines with CR alone never waits on us.
//
// Memory stays bounded whatever arrives: each line keeps only its first
// MaxLineBytes bytes and the rest is dropped as it comes. No command comes
// near the cap; a number with more digits than it reads from its kept part.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

struct LineSplitter {
    static constexpr std::size_t MaxLineBytes = 64 * 1024;

    std::string partial;
    bool afterCR = false;
    std::deque<std::string> ready;

    void feed(const char* data, std::size_t size);
    bool next(std::string& line);
    // At end of input: delivers a last line that had no terminator.
    bool finish(std::string& line);
};
