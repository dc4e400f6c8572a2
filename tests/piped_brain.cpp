/*
 * Starts the brain in the constructor, passes bytes and lines through its pipes, and kills it in
 * the destructor. Both public readers go through lineBefore, which turns every result but a line
 * into false.
 */
#include "piped_brain.h"

#include <csignal>
#include <cstdlib>

namespace {

Clock::time_point after(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

}  // namespace

bool PipedBrain::isBuiltBinary() {
    const char* command = std::getenv("QUINTET_BRAIN");
    return !command || !*command;
}

PipedBrain::PipedBrain(const SpawnOptions& options) {
    // Without this, writing to a brain that has already exited would end the test program by
    // signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::string error;
    spawnBrain(process, isBuiltBinary() ? QUINTET_BRAIN_PATH : std::getenv("QUINTET_BRAIN"), error, options);
}

PipedBrain::~PipedBrain() { killBrain(process); }

void PipedBrain::send(const std::string& bytes) { sendBytes(process, bytes); }

void PipedBrain::closeInput() { ::closeInput(process); }

bool PipedBrain::lineBefore(Clock::time_point deadline, std::string& line) {
    bool crlf = false;
    if (::readLine(process, deadline, line, &crlf) != ReadResult::Line) return false;
    // Nothing here clears the flag, so one bad line marks the whole session.
    if (!crlf || line.find('\r') != std::string::npos) badEnding = true;
    return true;
}

bool PipedBrain::readLine(std::string& line, int timeoutMs) { return lineBefore(after(timeoutMs), line); }

bool PipedBrain::readReply(std::string& line, int timeoutMs) {
    // One deadline covers the whole call, so a stream of MESSAGE lines cannot stretch the wait.
    const auto deadline = after(timeoutMs);
    while (lineBefore(deadline, line))
        if (line.rfind("MESSAGE ", 0) != 0) return true;
    return false;
}

int PipedBrain::waitExit(int timeoutMs) {
    std::string how;
    return reapBrain(process, timeoutMs, how) ? 0 : -1;
}
