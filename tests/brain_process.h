// The built brain as a child process on two pipes, as a manager runs it.
#pragma once

#include <string>
#include <vector>

struct BrainProcess {
    int pid = -1;
    int toBrain = -1;
    int fromBrain = -1;
    std::string pending;  // bytes read but not yet returned as lines

    // The brain is the built binary, or the command in QUINTET_BRAIN (split at
    // blanks, for example "wine pbrain-quintet.exe").
    BrainProcess();
    ~BrainProcess();

    void send(const std::string& bytes);
    void closeInput();
    // Next line ending in CR LF, without it; false on time-out or end of output.
    // A line ending otherwise sets badEnding.
    bool readLine(std::string& line, int timeoutMs);
    // Next line that is not a MESSAGE line.
    bool readReply(std::string& line, int timeoutMs);
    // Exit status, or -1 if the brain did not exit in time (it is then killed).
    int waitExit(int timeoutMs);

    bool badEnding = false;
};
