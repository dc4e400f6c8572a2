// A Windows manager in miniature: starts the brain over pipes of its own and
// sets them up as a real manager may, with non-blocking ends, slow reading,
// late or no input and ends closed early. Prints what arrived in each mode
// and exits non-zero when any mode fails.
//   pipe-manager.exe [BRAIN.exe]   (default: pbrain-quintet.exe beside it)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStartMs = 60000;  // wine's first start in a fresh prefix takes seconds
constexpr DWORD kReplyMs = 10000;
constexpr int kAboutLines = 3000;
const std::string kStarted = "MESSAGE started!\r\n";
const std::string kAboutStart = "name=\"quintet\"";

struct Pipes {
    bool nowaitStdin = false;
    bool nowaitStdout = false;
};

struct Brain {
    PROCESS_INFORMATION process{};
    HANDLE toBrain = nullptr;    // our end of its standard input
    HANDLE fromBrain = nullptr;  // our end of its standard output
    std::string output;          // everything read so far
    bool outputEnded = false;
};

const char* describe(Pipes p) {
    if (p.nowaitStdin && p.nowaitStdout) return "PIPE_NOWAIT stdin and stdout";
    if (p.nowaitStdin) return "PIPE_NOWAIT stdin";
    if (p.nowaitStdout) return "PIPE_NOWAIT stdout";
    return "blocking pipes";
}

bool setNoWait(HANDLE pipe) {
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    return SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr);
}

void closeHandle(HANDLE& h) {
    if (h) CloseHandle(h);
    h = nullptr;
}

// The brain's ends are set up before it starts: the wait mode belongs to the
// pipe end itself, so the brain inherits it.
bool start(Brain& brain, const std::string& exe, Pipes pipes) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE inRead, inWrite, outRead, outWrite;
    if (!CreatePipe(&inRead, &inWrite, &inherit, 0)) return false;
    // A small buffer, so that slow reading fills it soon.
    if (!CreatePipe(&outRead, &outWrite, &inherit, 4096)) return false;
    SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    bool ok = (!pipes.nowaitStdin || setNoWait(inRead)) && (!pipes.nowaitStdout || setNoWait(outWrite));
    if (!ok) std::printf("  SetNamedPipeHandleState failed: error %lu\n", GetLastError());
    HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                             0, nullptr);
    STARTUPINFOA info{};
    info.cb = sizeof info;
    info.dwFlags = STARTF_USESTDHANDLES;
    info.hStdInput = inRead;
    info.hStdOutput = outWrite;
    info.hStdError = nul;
    std::string command = "\"" + exe + "\"";
    if (ok && !CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &info,
                              &brain.process)) {
        std::printf("  cannot start %s: error %lu\n", exe.c_str(), GetLastError());
        ok = false;
    }
    CloseHandle(inRead);
    CloseHandle(outWrite);
    CloseHandle(nul);
    brain.toBrain = inWrite;
    brain.fromBrain = outRead;
    return ok;
}

// Reads at most `most` bytes of what has arrived, without waiting.
void pump(Brain& brain, DWORD most = 1 << 16) {
    if (!brain.fromBrain || brain.outputEnded) return;
    DWORD waiting = 0;
    if (!PeekNamedPipe(brain.fromBrain, nullptr, 0, nullptr, &waiting, nullptr)) {
        brain.outputEnded = true;
        return;
    }
    if (waiting == 0) return;
    std::vector<char> buffer(waiting < most ? waiting : most);
    DWORD got = 0;
    if (!ReadFile(brain.fromBrain, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
        brain.outputEnded = true;
        return;
    }
    brain.output.append(buffer.data(), got);
}

bool waitForOutput(Brain& brain, const std::string& text, DWORD ms) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(5)) {
        pump(brain);
        if (brain.output.find(text) != std::string::npos) return true;
        if (brain.outputEnded) return false;
    }
    return false;
}

bool send(Brain& brain, const std::string& data) {
    DWORD put = 0;
    for (std::size_t at = 0; at < data.size(); at += put)
        if (!WriteFile(brain.toBrain, data.data() + at, static_cast<DWORD>(data.size() - at), &put, nullptr))
            return false;
    return true;
}

// Feeds the brain from a thread of its own, so that a brain stuck on writing
// cannot stall our reading.
struct Feed {
    Brain* brain;
    std::string data;
};

DWORD WINAPI feedThread(void* feed) {
    auto* f = static_cast<Feed*>(feed);
    send(*f->brain, f->data);
    return 0;
}

// Waits for the brain to exit, reading its output meanwhile; -1 when it did
// not exit in time (it is then killed).
long finish(Brain& brain, DWORD ms) {
    DWORD status = 0;
    for (DWORD start = GetTickCount();; pump(brain)) {
        if (WaitForSingleObject(brain.process.hProcess, 5) == WAIT_OBJECT_0) break;
        if (GetTickCount() - start >= ms) {
            TerminateProcess(brain.process.hProcess, 99);
            WaitForSingleObject(brain.process.hProcess, INFINITE);
            status = static_cast<DWORD>(-1);
            break;
        }
    }
    if (status == 0) GetExitCodeProcess(brain.process.hProcess, &status);
    closeHandle(brain.toBrain);
    closeHandle(brain.fromBrain);
    CloseHandle(brain.process.hThread);
    CloseHandle(brain.process.hProcess);
    return static_cast<long>(static_cast<int>(status));
}

// The brain runs on one thread. Wine answers GetProcessTimes for another
// process with a constant, but keeps its threads' times, so take the larger.
long cpuMs(const Brain& brain) {
    FILETIME created, exited, kernel, user;
    auto ms = [&] {
        auto ticks = [](FILETIME t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
        return static_cast<long>((ticks(kernel) + ticks(user)) / 10000);
    };
    if (!GetProcessTimes(brain.process.hProcess, &created, &exited, &kernel, &user)) return -1;
    long process = ms();
    if (!GetThreadTimes(brain.process.hThread, &created, &exited, &kernel, &user)) return -1;
    return std::max(process, ms());
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at));  // cut short: no CR LF
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

bool report(bool passed, const char* format, auto... values) {
    std::printf(passed ? "ok:   " : "FAIL: ");
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);
    return passed;
}

// Every one of many replies arrives whole through a full non-blocking pipe.
bool slowReader(const std::string& exe) {
    Brain brain;
    Pipes pipes{false, true};
    if (!start(brain, exe, pipes)) return report(false, "%s read slowly: no brain", describe(pipes));
    Feed feed{&brain, ""};
    for (int i = 0; i < kAboutLines; ++i) feed.data += "ABOUT\r\n";
    feed.data += "END\r\n";
    HANDLE feeder = CreateThread(nullptr, 0, feedThread, &feed, 0, nullptr);
    waitForOutput(brain, kStarted, kStartMs);
    // About 200 KB/s, far slower than the brain writes.
    for (DWORD start = GetTickCount(); !brain.outputEnded && GetTickCount() - start < 120000; Sleep(5))
        pump(brain, 1024);
    long status = finish(brain, kReplyMs);
    WaitForSingleObject(feeder, kReplyMs);
    CloseHandle(feeder);
    int whole = 0, other = 0;
    std::string about;
    for (const std::string& line : lines(brain.output)) {
        if (line + "\r\n" == kStarted) continue;
        if (about.empty() && line.starts_with(kAboutStart)) about = line;
        if (!about.empty() && line == about)
            ++whole;
        else
            ++other;
    }
    bool ended = brain.output.ends_with("\r\n");
    return report(whole == kAboutLines && other == 0 && ended && status == 0,
                  "%s read slowly: %d of %d ABOUT replies whole, %d other lines, %s, exit %ld", describe(pipes),
                  whole, kAboutLines, other, ended ? "ends with CR LF" : "cut at the end", status);
}

// Nothing to read for a while, then a line in two pieces.
bool lateInput(const std::string& exe) {
    Brain brain;
    Pipes pipes{true, false};
    if (!start(brain, exe, pipes)) return report(false, "%s, late first line: no brain", describe(pipes));
    bool started = waitForOutput(brain, kStarted, kStartMs);
    Sleep(1000);
    send(brain, "ABO");
    Sleep(300);
    send(brain, "UT\r\n");
    bool answered = started && waitForOutput(brain, kAboutStart, kReplyMs);
    send(brain, "END\r\n");
    long status = finish(brain, kReplyMs);
    return report(answered && status == 0, "%s, first line after 1 s, sent in two pieces: %s, exit %ld",
                  describe(pipes), answered ? "answered" : "not answered", status);
}

// An idle brain waiting on a non-blocking pipe must not spin.
bool idleInput(const std::string& exe) {
    Brain brain;
    Pipes pipes{true, false};
    if (!start(brain, exe, pipes)) return report(false, "%s, idle: no brain", describe(pipes));
    bool started = waitForOutput(brain, kStarted, kStartMs);
    long before = cpuMs(brain);
    Sleep(5000);
    long spent = cpuMs(brain) - before;
    send(brain, "ABOUT\r\nEND\r\n");
    bool answered = started && waitForOutput(brain, kAboutStart, kReplyMs);
    long status = finish(brain, kReplyMs);
    return report(before >= 0 && spent < 500 && answered && status == 0,
                  "%s, idle 5 s: %ld ms of CPU, then ABOUT %s, exit %ld", describe(pipes), spent,
                  answered ? "answered" : "not answered", status);
}

// The manager closing the brain's input ends the brain as END does.
bool inputClosed(const std::string& exe, Pipes pipes) {
    Brain brain;
    if (!start(brain, exe, pipes)) return report(false, "%s, stdin closed: no brain", describe(pipes));
    bool started = waitForOutput(brain, kStarted, kStartMs);
    send(brain, "ABOUT\r\n");
    bool answered = started && waitForOutput(brain, kAboutStart, kReplyMs);
    closeHandle(brain.toBrain);
    long status = finish(brain, kReplyMs);
    return report(answered && status == 0, "%s, ABOUT then stdin closed: %s, exit %ld", describe(pipes),
                  answered ? "answered" : "not answered", status);
}

// A manager that stopped reading is gone: the replies it would get are
// dropped, and the brain still reads on to END.
bool outputClosed(const std::string& exe, Pipes pipes) {
    Brain brain;
    if (!start(brain, exe, pipes)) return report(false, "%s, stdout closed: no brain", describe(pipes));
    bool started = waitForOutput(brain, kStarted, kStartMs);
    closeHandle(brain.fromBrain);
    Sleep(500);
    send(brain, "ABOUT\r\nABOUT\r\nSTART 20\r\nEND\r\n");
    long status = finish(brain, kReplyMs);
    return report(started && status == 0, "%s, stdout closed while idle, then ABOUT, START, END: exit %ld",
                  describe(pipes), status);
}

}  // namespace

int main(int argc, char** argv) {
    std::string exe;
    if (argc > 1) {
        exe = argv[1];
    } else {
        char self[MAX_PATH];
        DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
        exe = std::string(self, n);
        exe = exe.substr(0, exe.find_last_of("\\/") + 1) + "pbrain-quintet.exe";
    }
    bool passed = slowReader(exe);
    passed &= lateInput(exe);
    passed &= idleInput(exe);
    for (Pipes pipes : {Pipes{false, false}, Pipes{true, false}}) passed &= inputClosed(exe, pipes);
    for (Pipes pipes : {Pipes{false, false}, Pipes{false, true}}) passed &= outputClosed(exe, pipes);
    std::printf(passed ? "pipe manager: all passed\n" : "pipe manager: failures\n");
    return passed ? 0 : 1;
}
