/*
 * Runs the brain as a forked child and talks to it through one pipe in each direction. The
 * constructor sets up pipes and process, send writes raw bytes, and readLine cuts the incoming
 * stream into lines, keeping what is left over in pending; readReply filters on top of it. Closing
 * the input gives the child end of file, so the destructor does that before waitExit reaps it.
 */
#include "brain_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace {

std::vector<std::string> brainCommand() {
    std::vector<std::string> words;
    if (const char* command = std::getenv("QUINTET_BRAIN")) {
        std::istringstream in(command);
        for (std::string w; in >> w;) words.push_back(w);
    }
    if (words.empty()) words.push_back(QUINTET_BRAIN_PATH);
    return words;
}

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

BrainProcess::BrainProcess() {
    // Writing to a child that has already exited must fail inside write, where send gives up, and
    // not kill the test process.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    auto words = brainCommand();
    pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // A copy of in[1] left open in the child would keep its own input from reaching end of
        // file after closeInput.
        close(in[0]); close(in[1]); close(out[0]); close(out[1]);
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toBrain = in[1];
    fromBrain = out[0];
}

BrainProcess::~BrainProcess() {
    closeInput();
    if (fromBrain >= 0) close(fromBrain);
    if (pid > 0) waitExit(5000);
}

void BrainProcess::send(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(toBrain, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void BrainProcess::closeInput() {
    if (toBrain >= 0) close(toBrain);
    toBrain = -1;
}

bool BrainProcess::readLine(std::string& line, int timeoutMs) {
    long long deadline = nowMs() + timeoutMs;
    for (;;) {
        std::size_t lf = pending.find('\n');
        if (lf != std::string::npos) {
            // Flags an LF without a CR before it, and also a stray CR earlier in the line: in
            // "a\rb\r\n" lf is 4 and the first CR is at 1, below 3.
            if (lf == 0 || pending[lf - 1] != '\r' || pending.find('\r') < lf - 1) badEnding = true;
            line = pending.substr(0, lf > 0 && pending[lf - 1] == '\r' ? lf - 1 : lf);
            pending.erase(0, lf + 1);
            return true;
        }
        // Checked only after pending was searched, so a line already buffered is returned even
        // with a time-out of 0.
        long long left = deadline - nowMs();
        if (left <= 0) return false;
        pollfd p{fromBrain, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[65536];
        ssize_t n = read(fromBrain, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

bool BrainProcess::readReply(std::string& line, int timeoutMs) {
    // One deadline covers all the skipped lines, so a stream of MESSAGE lines cannot extend the
    // wait.
    long long deadline = nowMs() + timeoutMs;
    while (readLine(line, static_cast<int>(std::max(0LL, deadline - nowMs()))))
        if (line.rfind("MESSAGE ", 0) != 0) return true;
    return false;
}

int BrainProcess::waitExit(int timeoutMs) {
    if (pid <= 0) return -1;
    long long deadline = nowMs() + timeoutMs;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (nowMs() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            pid = -1;
            return -1;
        }
        usleep(2000);
    }
    // Once reaped, the number may be reused by the system; clearing it keeps the destructor from
    // waiting on it or killing it.
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
