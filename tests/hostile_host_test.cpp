// The built brain under hosts that are hard on it: tight memory and stack
// limits, and non-blocking standard streams, as some managers and wrappers
// hand them over. Every reply must still arrive, and END still ends it with 0.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "piped_brain.h"
#include "reply_grammar.h"

namespace {

constexpr int TimeoutMs = 30000;

std::string nextReply(PipedBrain& brain) {
    std::string line;
    EXPECT_TRUE(brain.readReply(line, TimeoutMs));
    return line;
}

void endAndExpectExitZero(PipedBrain& brain) {
    brain.send("END\r\n");
    EXPECT_EQ(brain.waitExit(TimeoutMs), 0);
    EXPECT_FALSE(brain.badEnding);
}

// Limits are for the native binary: sanitizers reserve far more address
// space than any limit a tournament sets, and a wrapped brain is not ours.
bool limitsApply() {
#ifdef QUINTET_SANITIZED
    return false;
#else
    return PipedBrain::isBuiltBinary();
#endif
}

TEST(HostileHost, HugeLineUnderAnAddressSpaceLimit) {
    if (!limitsApply()) GTEST_SKIP() << "limits apply to the plain native binary only";
    SpawnOptions limits;
    limits.addressSpaceBytes = 256ull << 20;
    PipedBrain brain(limits);
    brain.send("START 20\r\n");
    EXPECT_EQ(nextReply(brain), "OK");
    const std::string chunk(1u << 20, 'x');
    for (int i = 0; i < 400; ++i) brain.send(chunk);  // one 400 MB line
    brain.send("\r\nABOUT\r\n");
    EXPECT_EQ(nextReply(brain), "UNKNOWN");
    EXPECT_EQ(nextReply(brain), identificationLine());
    endAndExpectExitZero(brain);
}

TEST(HostileHost, PlaysUnderA64KiBStack) {
    if (!limitsApply()) GTEST_SKIP() << "limits apply to the plain native binary only";
    SpawnOptions limits;
    limits.stackBytes = 64u << 10;
    PipedBrain brain(limits);
    brain.send("START 20\r\nINFO timeout_turn 300\r\n");
    EXPECT_EQ(nextReply(brain), "OK");
    brain.send("BEGIN\r\n");
    EXPECT_EQ(nextReply(brain), "10,10");
    for (const char* move : {"10,11", "8,8", "11,9"}) {
        brain.send(std::string("TURN ") + move + "\r\n");
        EXPECT_TRUE(isMoveReply(nextReply(brain)));
    }
    brain.send("START 20\r\nBOARD\r\n9,9,2\r\n9,10,1\r\n8,8,2\r\nDONE\r\n");
    EXPECT_EQ(nextReply(brain), "OK");
    EXPECT_TRUE(isMoveReply(nextReply(brain)));
    endAndExpectExitZero(brain);
}

TEST(HostileHost, NonBlockingInputWaitsForTheFirstCommand) {
    SpawnOptions options;
    options.nonBlockingInput = true;
    PipedBrain brain(options);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    brain.send("START 20\r\n");
    EXPECT_EQ(nextReply(brain), "OK");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    brain.send("ABOUT\r\n");
    EXPECT_EQ(nextReply(brain), identificationLine());
    endAndExpectExitZero(brain);
}

TEST(HostileHost, NonBlockingOutputToASlowReaderLosesNothing) {
    SpawnOptions options;
    options.nonBlockingOutput = true;
    PipedBrain brain(options);
    constexpr int Count = 5000;  // far more than a pipe holds
    std::string abouts;
    for (int i = 0; i < Count; ++i) abouts += "ABOUT\r\n";
    brain.send(abouts);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int got = 0;
    for (std::string line; got < Count && brain.readReply(line, TimeoutMs); ++got)
        ASSERT_EQ(line, identificationLine()) << "after " << got << " replies";
    EXPECT_EQ(got, Count);
    endAndExpectExitZero(brain);
}

}  // namespace
