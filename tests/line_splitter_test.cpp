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

TEST(LineSplitter, LinesSpanChunks) { EXPECT_EQ(split({"AB", "C", "D\nE"}), (Lines{"ABCD", "E"})); }

// A line longer than the cap keeps its first MaxLineBytes bytes, however it
// arrives; the lines around it are whole.
TEST(LineSplitter, LongLinesKeepOnlyTheirPrefix) {
    const std::size_t cap = LineSplitter::MaxLineBytes;
    const std::string big(3'000'000, 'x'), atCap(cap, 'y');
    const std::string kept = big.substr(0, cap);
    EXPECT_EQ(split({big + "\nA"}), (Lines{kept, "A"}));
    EXPECT_EQ(split({"B\r", big.substr(0, 1'000'000), big.substr(1'000'000), "\r", "\nC"}), (Lines{"B", kept, "C"}));
    EXPECT_EQ(split({atCap + "\n" + atCap + "z\n"}), (Lines{atCap, atCap}));
    EXPECT_EQ(split({big}), Lines{kept});  // the last line, without terminator

    LineSplitter s;
    for (int i = 0; i < 100; ++i) s.feed(big.data(), big.size());
    EXPECT_EQ(s.partial.size(), cap);
}

}  // namespace
