// A brain as a child process on two pipes: spawn, write a line, read a line
// with a deadline, and collect its exit status.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

using Clock = std::chrono::steady_clock;

struct BrainProcess {
    pid_t pid = -1;
    int toBrain = -1;    // brain's standard input
    int fromBrain = -1;  // brain's standard output
    std::string pending; // bytes read past the last complete line
    bool answered = false; // the process has answered at least once
};

enum class ReadResult { Line, Timeout, Closed };

// How a brain is started beyond its command: resource limits (0: none) and
// non-blocking standard streams, as some managers and wrappers hand them over.
struct SpawnOptions {
    unsigned long long addressSpaceBytes = 0;
    unsigned long long stackBytes = 0;
    bool nonBlockingInput = false;
    bool nonBlockingOutput = false;
};

// cmd is split at blanks; the first word is looked up in PATH.
bool spawnBrain(BrainProcess& p, const std::string& cmd, std::string& error, const SpawnOptions& options = {});
bool sendBytes(BrainProcess& p, const std::string& bytes);
bool sendLine(BrainProcess& p, const std::string& text); // appends CR LF
void closeInput(BrainProcess& p);
// Next line without its CR LF (LF alone also ends a line); crlf, when given,
// tells whether the line ended with CR LF.
ReadResult readLine(BrainProcess& p, Clock::time_point deadline, std::string& line, bool* crlf = nullptr);
// Waits up to waitMs for the process to end (killing it after that) and
// describes how it ended; returns true only for exit status 0. The brain's
// input stays open while it is waited for, so that only END can end it.
bool reapBrain(BrainProcess& p, int waitMs, std::string& how);
void killBrain(BrainProcess& p);
