#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/line_splitter.h"

using namespace std::string_literals;
namespace {

// Feeds the chunks in turn and collects the lines available after each.
std::vector<std::string> split(std::initializer_list<std::string> chunks, bool atEnd = true) {
    LineSplitter s;
    std::vector<std::string> lines;
    std::string line;
    for (const auto& chunk : chunks) {
        s.feed(chunk.data(), chunk.size());
        while (s.next(line)) lines.push_back(line);
    }
    if (atEnd)
        while (s.finish(line)) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineSplitter, EndsLinesAtCrLfAndTheirPair) {
    EXPECT_EQ(split({"A\r\nB\nC\rD"}), (Lines{"A", "B", "C", "D"}));
    EXPECT_EQ(split({"A\n\rB"}), (Lines{"A", "", "B"}));
    EXPECT_EQ(split({"A\r\rB\n\n"}), (Lines{"A", "", "B", ""}));
    EXPECT_EQ(split({"\r\n"}), (Lines{""}));
    EXPECT_EQ(split({""}), Lines{});
    EXPECT_EQ(split({"x\0y\n"s}), Lines{"x\0y"s});
}

TEST(LineSplitter, CrEndsItsLineAtOnce) {
    // The line is ready before the next byte arrives; the LF that follows is dropped.
    EXPECT_EQ(split({"START 20\r"}, false), Lines{"START 20"});
    EXPECT_EQ(split({"A\r", "\nB\r", "\n"}), (Lines{"A", "B"}));
    EXPECT_EQ(split({"A\r", "\r\n"}), (Lines{"A", ""}));
}

TEST(LineSplitter, LinesSpanChunksAndHaveNoLimit) {
    std::string big(3'000'000, 'x');
    EXPECT_EQ(split({"AB", "C", "D\nE"}), (Lines{"ABCD", "E"}));
    EXPECT_EQ(split({big.substr(0, 1'000'000), big.substr(1'000'000), "\n"}), Lines{big});
}

}  // namespace
