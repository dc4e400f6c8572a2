/*
 * Runs a brain as a child process on two pipes. spawnBrain stores the pid and the parent's two
 * pipe ends in a BrainProcess, sendBytes and readLine then talk through them, and reapBrain or
 * killBrain collects the child and closes what is left. A pid or descriptor of -1 means there is
 * none, which lets the closing functions run in any state. Bytes read beyond one line wait in
 * pending for the next readLine.
 */
#include "process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Resetting to -1 makes a second call harmless; otherwise it could close an unrelated file that
// had since been given the same number.
void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

std::string describeStatus(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
    return "ended oddly";
}

// posix_spawn cannot set resource limits, so a limited brain is forked and
// limits itself before exec.
pid_t forkWithLimits(char* const* argv, int in, int out, const SpawnOptions& o) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    auto limit = [](int resource, unsigned long long bytes) {
        // Zero keeps the limit inherited from the referee.
        if (bytes == 0) return;
        rlimit r{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(resource, &r);
    };
    limit(RLIMIT_AS, o.addressSpaceBytes);
    limit(RLIMIT_STACK, o.stackBytes);
    // The copies made by dup2 lack the close-on-exec flag, so 0 and 1 survive the exec while the
    // original pipe ends close.
    dup2(in, 0);
    dup2(out, 1);
    execvp(argv[0], argv);
    // Reached only when execvp fails. The child must not run the parent's exit handlers or flush
    // its copied buffers, hence _exit. On this path the failure shows up as exit status 127, not
    // as an error from spawnBrain.
    _exit(127);
}

void setNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

} // namespace

bool spawnBrain(BrainProcess& p, const std::string& cmd, std::string& error, const SpawnOptions& options) {
    std::vector<std::string> words;
    // Runs of blanks give no empty words: "a  b" yields "a" at 0, nothing at 2 and "b" at 3.
    // Quotes have no special meaning.
    for (std::size_t i = 0; i < cmd.size();) {
        std::size_t j = cmd.find(' ', i);
        if (j == std::string::npos) j = cmd.size();
        if (j > i) words.push_back(cmd.substr(i, j - i));
        i = j + 1;
    }
    if (words.empty()) { error = "empty brain command"; return false; }
    std::vector<char*> argv;
    // These pointers reach into words, which must stay unchanged until the child has started.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // Close-on-exec keeps one brain from inheriting the other's pipes.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) { error = strerror(errno); return false; }
    if (pipe2(out, O_CLOEXEC) != 0) { error = strerror(errno); close(in[0]); close(in[1]); return false; }
    // The flag belongs to the brain's ends alone: ours are other open files.
    if (options.nonBlockingInput) setNonBlocking(in[0]);
    if (options.nonBlockingOutput) setNonBlocking(out[1]);
    int rc = 0;
    if (options.addressSpaceBytes || options.stackBytes) {
        p.pid = forkWithLimits(argv.data(), in[0], out[1], options);
        // Saved at once, before the close calls below can change errno. posix_spawnp returns its
        // error number instead.
        if (p.pid < 0) rc = errno;
    } else {
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        rc = posix_spawnp(&p.pid, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
    }
    // If the parent kept out[1] open, readLine would never see the end of output when the brain
    // exits.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        p.pid = -1;
        error = "cannot start " + words[0] + ": " + strerror(rc);
        return false;
    }
    p.toBrain = in[1];
    p.fromBrain = out[0];
    p.pending.clear();
    p.answered = false;
    return true;
}

bool sendBytes(BrainProcess& p, const std::string& data) {
    // write may take only part of the data, so the loop goes on from what was accepted.
    for (std::size_t done = 0; done < data.size();) {
        ssize_t n = write(p.toBrain, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

bool sendLine(BrainProcess& p, const std::string& text) { return sendBytes(p, text + "\r\n"); }

void closeInput(BrainProcess& p) { closeFd(p.toBrain); }

ReadResult readLine(BrainProcess& p, Clock::time_point deadline, std::string& line, bool* crlf) {
    for (;;) {
        // Buffered lines come first, so a complete line is returned even after the deadline or
        // once the pipe has closed.
        std::size_t nl = p.pending.find('\n');
        if (nl != std::string::npos) {
            line = p.pending.substr(0, nl);
            const bool endsCrLf = !line.empty() && line.back() == '\r';
            if (endsCrLf) line.pop_back();
            if (crlf) *crlf = endsCrLf;
            p.pending.erase(0, nl + 1);
            return ReadResult::Line;
        }
        if (p.fromBrain < 0) return ReadResult::Closed;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 0) return ReadResult::Timeout;
        pollfd pfd{p.fromBrain, POLLIN, 0};
        // left is cut to whole milliseconds, so one is added to keep poll from spinning on a zero
        // timeout: 3.7 ms left gives 3 and waits 4. The cap keeps the value within int.
        int r = poll(&pfd, 1, int(std::min<long long>(left + 1, 1 << 30)));
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) continue; // the deadline check above decides
        char buf[4096];
        ssize_t n = read(p.fromBrain, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) { closeFd(p.fromBrain); return ReadResult::Closed; }
        p.pending.append(buf, std::size_t(n));
    }
}

bool reapBrain(BrainProcess& p, int waitMs, std::string& how) {
    if (p.pid < 0) { how = "not running"; closeFd(p.toBrain); closeFd(p.fromBrain); return false; }
    int status = 0;
    auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    pid_t r;
    // The status is asked for before the clock is read, so even a waitMs of 0 checks once.
    while ((r = waitpid(p.pid, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    bool ok;
    if (r == p.pid) {
        how = describeStatus(status);
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
        kill(p.pid, SIGKILL);
        // SIGKILL cannot be ignored, so this blocking wait ends soon and leaves no zombie.
        waitpid(p.pid, &status, 0);
        how = "still running " + std::to_string(waitMs) + " ms after END, killed";
        ok = false;
    }
    // Once collected, the pid may be reused by the system, so it must not be signalled again.
    p.pid = -1;
    closeFd(p.toBrain);
    closeFd(p.fromBrain);
    return ok;
}

void killBrain(BrainProcess& p) {
    if (p.pid >= 0) {
        kill(p.pid, SIGKILL);
        waitpid(p.pid, nullptr, 0);
    }
    p.pid = -1;
    closeFd(p.toBrain);
    closeFd(p.fromBrain);
}
