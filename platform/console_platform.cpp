#include "platform/console_platform.h"

#include <chrono>
#include <csignal>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#endif

ConsolePlatform::ConsolePlatform() : readBuffer(65536), random(std::random_device{}()) {
#ifndef _WIN32
    // A manager that closed our output ends the game; a failed write must not kill us.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

namespace {

#ifdef _WIN32
// Standard input and output go through the handles themselves, not the C
// runtime: its _write reports a full non-blocking pipe as an error, and its
// text mode would change CR LF. Bytes pass through unchanged.

// A pipe that is still open but has nothing to give (a non-blocking pipe):
// worth waiting for, unlike a closed pipe, a file at its end or a console.
bool pipeStillOpen(HANDLE pipe) {
    DWORD waiting = 0;
    return PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr);
}

// Sleeps before another try at a pipe that had nothing to give or no room:
// 1 ms at first, so that a conversation is not held up, then longer while
// nothing moves, so that a long idle spell costs almost no CPU.
struct PipeWait {
    DWORD ms = 1;
    void sleep() {
        Sleep(ms);
        if (ms < 8) ms *= 2;
    }
};

// Whatever has arrived on standard input, at least one byte; 0 once input has ended.
std::size_t readSome(char* buffer, std::size_t size) {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    for (PipeWait wait;; wait.sleep()) {
        DWORD got = 0;
        if (ReadFile(input, buffer, static_cast<DWORD>(size), &got, nullptr) && got > 0) return got;
        if (!pipeStillOpen(input)) return 0;
    }
}

// Writes all of data unless the manager has gone.
void writeAll(const char* data, std::size_t left) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    PipeWait wait;
    while (left > 0) {
        DWORD put = 0;
        if (!WriteFile(output, data, static_cast<DWORD>(left), &put, nullptr)) return;
        // A full non-blocking pipe takes part of the data or none, and reports
        // no error: the rest goes on after it, never dropped.
        if (put == 0) {
            wait.sleep();
            continue;
        }
        wait = PipeWait{};
        data += put;
        left -= put;
    }
}
#else
// A read or write that could not go ahead now on a non-blocking descriptor:
// wait until it can, and say whether to try again.
bool waitUntilReady(int fd, bool forWriting) {
    if (errno == EINTR) return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd p{fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
}

// Whatever has arrived on standard input, at least one byte; 0 once input has ended.
std::size_t readSome(char* buffer, std::size_t size) {
    for (;;) {
        auto got = ::read(0, buffer, size);
        if (got > 0) return static_cast<std::size_t>(got);
        if (got == 0 || !waitUntilReady(0, false)) return 0;
    }
}

// Writes all of data unless the manager has gone.
void writeAll(const char* data, std::size_t left) {
    while (left > 0) {
        auto put = ::write(1, data, left);
        if (put < 0 && waitUntilReady(1, true)) continue;
        if (put <= 0) return;
        data += put;
        left -= static_cast<std::size_t>(put);
    }
}
#endif

}  // namespace

bool ConsolePlatform::readLine(std::string& line) {
    while (!splitter.next(line)) {
        if (inputEnded) return splitter.finish(line);
        // A read returns whatever has arrived, so a line is handed on as soon as its terminator is in.
        std::size_t got = readSome(readBuffer.data(), readBuffer.size());
        if (got > 0)
            splitter.feed(readBuffer.data(), got);
        else
            inputEnded = true;
    }
    return true;
}

void ConsolePlatform::writeLine(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(text);
    out.append("\r\n");
    writeAll(out.data(), out.size());
}

int32_t ConsolePlatform::tick() {
#ifdef _WIN32
    // MinGW's steady_clock falls back to the wall clock, which jumps when the
    // system time is set; the performance counter is monotonic and fine-grained.
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    uint64_t c = static_cast<uint64_t>(count.QuadPart), f = static_cast<uint64_t>(frequency.QuadPart);
    uint64_t ms = c / f * 1000 + c % f * 1000 / f;  // split so that c * 1000 cannot overflow
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
#else
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
#endif
}

// The pause ends early once the manager's next line is waiting: the manager's
// clock for that move already runs, and sleeping through it would make the
// answer late under short turn times.
void ConsolePlatform::pause(int32_t ms) {
    if (ms <= 0 || !splitter.ready.empty() || inputEnded) return;
#ifdef _WIN32
    // A pipe from the manager can be polled for waiting bytes; a console cannot.
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    int32_t start = tick();
    for (int32_t slept = 0; slept < ms;
         slept = static_cast<int32_t>(static_cast<uint32_t>(tick()) - static_cast<uint32_t>(start))) {
        DWORD waiting = 0;
        if (!PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr)) {
            if (GetLastError() != ERROR_BROKEN_PIPE) Sleep(static_cast<DWORD>(ms - slept));
            return;
        }
        if (waiting > 0) return;
        Sleep(1);
    }
#else
    pollfd input{0, POLLIN, 0};
    while (poll(&input, 1, ms) < 0 && errno == EINTR) {
    }
#endif
}

int32_t ConsolePlatform::randomInt(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(random);
}
