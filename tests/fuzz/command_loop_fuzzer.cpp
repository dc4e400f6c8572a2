// libFuzzer target: arbitrary bytes through the line splitter into the
// command loop, with the board and every written line checked after each line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fake_platform.h"
#include "platform/line_splitter.h"
#include "protocol/command_loop.h"
#include "reply_grammar.h"

namespace {

// Small enough that every search stays a few dozen nodes.
constexpr int32_t MaxTurnMs = 50;
// Every clock reading advances the fake clock, so the time guard fires soon.
constexpr int32_t TickStepMs = 3;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// Stones only on the playing area of the game's size, the edge code on every
// other cell up to 21 once a START was taken, and nothing ever in the margin.
void checkBoard(const GameState& game, bool started) {
    const int32_t size = started ? game.boardSize : MaxBoardSize;
    check(size >= MinBoardSize && size <= MaxBoardSize);
    for (int32_t x = 0; x < BoardSide; ++x)
        for (int32_t y = 0; y < BoardSide; ++y) {
            int32_t c = game.board.at(x, y);
            if (inPlayingArea(x, y, size)) check(c == CellEmpty || c == CellOwn || c == CellOpponent);
            else if (x <= 21 && y <= 21) check(c == (started ? CellEdge : CellEmpty));
            else check(c == CellEmpty);
        }
}

// At most one reply per line; every line well formed; a move is on the board as ours.
void checkOutput(const GameState& game, const std::vector<std::string>& output) {
    int replies = 0;
    for (const auto& line : output) {
        check(isValidOutputLine(line));
        if (isMessage(line)) continue;
        ++replies;
        if (isMoveReply(line)) {
            auto comma = line.find(',');
            int32_t x = std::stoi(line.substr(0, comma)) + 1, y = std::stoi(line.substr(comma + 1)) + 1;
            check(inPlayingArea(x, y, game.boardSize) && game.board.at(x, y) == CellOwn);
        }
    }
    check(replies <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TestGame t;
    startUp(*t.game);  // builds the process-wide templates once
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestGame t;
    t.platform->tickStep = TickStepMs;
    GameState& game = *t.game;
    LineSplitter splitter;
    splitter.feed(reinterpret_cast<const char*>(data), size);
    bool started = false;
    std::string line;
    while (splitter.finish(line)) {
        auto& out = t.platform->output;
        out.clear();
        bool goOn = handleLine(game, line);
        if (line.substr(0, 4) == "STAR" && !out.empty() && out[0] == "OK") started = true;
        if (game.msTurnTime > MaxTurnMs) game.msTurnTime = MaxTurnMs;
        checkBoard(game, started);
        checkOutput(game, out);
        if (!goOn) break;
    }
    return 0;
}
