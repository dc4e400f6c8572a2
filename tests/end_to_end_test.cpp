// The built brain over real pipes, as a manager drives it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "piped_brain.h"

namespace {

constexpr int ReplyTimeoutMs = 10000;

std::string reply(PipedBrain& brain, const std::string& command) {
    brain.send(command + "\r\n");
    std::string line;
    EXPECT_TRUE(brain.readReply(line, ReplyTimeoutMs)) << "no reply to " << command;
    return line;
}

// "x,y" on the 20 x 20 board, and not yet taken.
bool legalMove(const std::string& move, std::set<std::string>& taken) {
    auto comma = move.find(',');
    if (comma == std::string::npos) return false;
    int x = std::stoi(move.substr(0, comma)), y = std::stoi(move.substr(comma + 1));
    // The insert runs last, so a move off the board is never recorded, and it yields false for a
    // move already taken.
    return x >= 0 && x < 20 && y >= 0 && y < 20 && taken.insert(move).second;
}

TEST(EndToEnd, PlaysAGameOverPipes) {
    PipedBrain brain;
    std::string line;
    // The greeting is itself a MESSAGE line, which readReply would skip, so it is read with
    // readLine.
    ASSERT_TRUE(brain.readLine(line, ReplyTimeoutMs));
    EXPECT_EQ(line, "MESSAGE started!");
    EXPECT_EQ(reply(brain, "ABOUT").rfind("name=\"quintet\"", 0), 0u);
    EXPECT_EQ(reply(brain, "START 20"), "OK");
    // INFO commands are sent without waiting, as they get no reply; an answer to one would be
    // taken for the reply to BEGIN.
    brain.send("INFO timeout_turn 1000\r\nINFO timeout_match 0\r\nINFO max_memory 83886080\r\n");
    std::set<std::string> taken;
    std::string own = reply(brain, "BEGIN");
    EXPECT_EQ(own, "10,10");
    taken.insert(own);
    for (const char* move : {"9,10", "11,11", "3,17", "15,2"}) {
        // Recorded before the brain answers, so that a reply on this same cell fails legalMove.
        taken.insert(move);
        brain.send("INFO time_left 100000\r\n");
        own = reply(brain, std::string("TURN ") + move);
        EXPECT_TRUE(legalMove(own, taken)) << own;
    }
    // A refused size must leave the brain running: the next START has to succeed and begin an
    // empty game.
    EXPECT_EQ(reply(brain, "START 21"), "ERROR unsupported board size, only 5 to 20 are supported");
    EXPECT_EQ(reply(brain, "START 20"), "OK");
    EXPECT_EQ(reply(brain, "TURN 0,0"), "1,1");
    brain.send("END\r\n");
    EXPECT_EQ(brain.waitExit(ReplyTimeoutMs), 0);
    EXPECT_FALSE(brain.badEnding) << "every output line must end with CR LF";
}

TEST(EndToEnd, CarriageReturnAloneEndsALineAtOnce) {
    PipedBrain brain;
    // No LF follows until the reply has been read, so a brain that waited for one would run into
    // the time-out here.
    brain.send("START 20\r");
    std::string line;
    ASSERT_TRUE(brain.readReply(line, ReplyTimeoutMs));
    EXPECT_EQ(line, "OK");
    // The LF completes the earlier CR LF pair and must not count as a command of its own; ABOUT
    // then ends with LF alone.
    brain.send("\nABOUT\n");
    ASSERT_TRUE(brain.readReply(line, ReplyTimeoutMs));
    EXPECT_EQ(line.rfind("name=", 0), 0u);
}

TEST(EndToEnd, EndOfInputEndsTheBrain) {
    PipedBrain brain;
    // Input stops inside a BOARD block and in the middle of a line, and the exit status must still
    // be 0.
    brain.send("START 20\r\nBOARD\r\n5,5,1");
    brain.closeInput();
    EXPECT_EQ(brain.waitExit(ReplyTimeoutMs), 0);
}

}  // namespace
