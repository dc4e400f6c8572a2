// The built brain as a child process on two pipes, as a manager runs it.
#pragma once

#include <string>

#include "process.h"

struct PipedBrain {
    BrainProcess process;
    bool badEnding = false;  // some line did not end with CR LF

    // The brain is the built binary, or the command in QUINTET_BRAIN (split at
    // blanks, for example "wine pbrain-quintet.exe").
    static bool isBuiltBinary();
    explicit PipedBrain(const SpawnOptions& options = {});
    ~PipedBrain();

    void send(const std::string& bytes);
    void closeInput();
    // Next line without its CR LF; false on time-out or end of output.
    bool readLine(std::string& line, int timeoutMs);
    // Next line that is not a MESSAGE line.
    bool readReply(std::string& line, int timeoutMs);
    // 0 when the brain ended with exit status 0 in time, else -1 (it is then killed).
    int waitExit(int timeoutMs);

  private:
    bool lineBefore(Clock::time_point deadline, std::string& line);
};
