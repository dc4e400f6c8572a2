#include "platform/console_platform.h"

#include <chrono>
#include <csignal>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#define QUINTET_READ _read
#define QUINTET_WRITE _write
#else
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#define QUINTET_READ ::read
#define QUINTET_WRITE ::write
#endif

ConsolePlatform::ConsolePlatform() : readBuffer(65536), random(std::random_device{}()) {
#ifdef _WIN32
    // Binary mode: CR LF must be neither doubled on output nor folded on input.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
#else
    // A manager that closed our output ends the game; a failed write must not kill us.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

namespace {

#ifdef _WIN32
// A pipe that is still open but has nothing to give (a non-blocking pipe):
// worth waiting for, unlike a closed or failed one.
bool pipeStillOpen(int fd) {
    DWORD waiting = 0;
    return PeekNamedPipe(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), nullptr, 0, nullptr, &waiting, nullptr);
}
#endif

// A read or write that could not go ahead now on a non-blocking descriptor:
// wait until it can, and say whether to try again.
bool waitUntilReady(int fd, bool forWriting) {
#ifdef _WIN32
    // Only a read that failed can get here: retry while the pipe is open.
    // A full non-blocking pipe takes nothing on write and reports no error.
    if (!forWriting && !pipeStillOpen(fd)) return false;
    Sleep(1);
    return true;
#else
    if (errno == EINTR) return true;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd p{fd, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
#endif
}

}  // namespace

bool ConsolePlatform::readLine(std::string& line) {
    while (!splitter.next(line)) {
        if (inputEnded) return splitter.finish(line);
        // read() returns whatever has arrived, so a line is handed on as soon as its terminator is in.
        auto got = QUINTET_READ(0, readBuffer.data(), static_cast<unsigned>(readBuffer.size()));
        if (got > 0) {
            splitter.feed(readBuffer.data(), static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && waitUntilReady(0, false)) continue;
        inputEnded = true;
    }
    return true;
}

void ConsolePlatform::writeLine(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(text);
    out.append("\r\n");
    const char* data = out.data();
    std::size_t left = out.size();
    while (left > 0) {
        auto put = QUINTET_WRITE(1, data, static_cast<unsigned>(left));
#ifdef _WIN32
        if (put == 0 && waitUntilReady(1, true)) continue;
#else
        if (put < 0 && waitUntilReady(1, true)) continue;
#endif
        if (put <= 0) return;  // the manager is gone; nothing more can be said
        data += put;
        left -= static_cast<std::size_t>(put);
    }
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
