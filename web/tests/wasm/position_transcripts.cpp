// Writes protocol transcripts of generated positions for the wasm-against-
// native comparison: each position set up with BOARD ... DONE, then answered
// once more after a TURN, on a board of the size given (20 unless said). Both brains must do exactly the same work, so every
// position is first played here on a frozen clock and kept only when its
// searches stay small (no turn can then run out of time, even in the slower
// brain) and the brain finds a move by search (the fallback move is random).
//   position-transcripts <folder> <positions> [size]
// Boards that never saw START (on 20 x 20 only) get a transcript (a process) each.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "position_generator.h"
#include "protocol/command_loop.h"
#include "templates/templates.h"

namespace {

constexpr int32_t PerFile = 25;
constexpr int32_t MaxClockReads = 10000;          // per line: a search of some 5000 nodes
constexpr int32_t TurnTimes[] = {5000, 1000000};  // short-turn and long-turn depth limits

// No input, and a clock that stands still until a search has read it too
// often: then the turn is up at once, and the position is dropped. Remembers
// whether a move was found by search.
struct ScreenPlatform final : Platform {
    int32_t clockReads = 0;
    bool rejected = false;
    bool readLine(std::string&) override { return false; }
    void writeLine(std::string_view text) override {
        if (text == "MESSAGE No move to play" || text.starts_with("ERROR")) rejected = true;
    }
    int32_t tick() override {
        if (++clockReads <= MaxClockReads) return 0;
        rejected = true;
        return 1 << 30;
    }
    void pause(int32_t) override {}
    int32_t randomInt(int32_t lo, int32_t) override { return lo; }
};

std::string stoneLines(const Board& board, int32_t size) {
    std::string own, opponent;
    for (int32_t x = PlayFirst; x <= size; ++x)
        for (int32_t y = PlayFirst; y <= size; ++y) {
            int32_t code = board.at(x, y);
            std::string cell = std::to_string(x - 1) + "," + std::to_string(y - 1);
            if (code == CellOwn) own += cell + ",1\n";
            if (code == CellOpponent) opponent += cell + ",2\n";
        }
    return own + opponent;  // the last opponent stone is its last move
}

std::vector<std::string> positionLines(std::mt19937& rng, PositionKind kind, int32_t turnTime, int32_t size) {
    Board board = generatePosition(rng, kind, size);
    std::string t = kind == PositionKind::NoRing ? "" : "START " + std::to_string(size) + "\n";
    t += "INFO timeout_turn " + std::to_string(turnTime) + "\nINFO timeout_match 0\n";
    t += "BOARD\n" + stoneLines(board, size) + "DONE\n";
    // A stone on a cell that is free now; the brain's own move may take it,
    // and then the brain answers a stone put on an occupied cell.
    std::vector<Move> free;
    for (int32_t x = PlayFirst; x <= size; ++x)
        for (int32_t y = PlayFirst; y <= size; ++y)
            if (board.at(x, y) == CellEmpty) free.push_back({x, y});
    if (!free.empty()) {
        Move m = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
        t += "TURN " + std::to_string(m.x - 1) + "," + std::to_string(m.y - 1) + "\n";
    }
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = t.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(t.substr(at, end - at));
    return lines;
}

// Plays the lines on the game; false when a search grew too big or found no move.
bool playsSmall(GameState& game, ScreenPlatform& platform, const std::vector<std::string>& lines) {
    platform.rejected = false;
    for (const std::string& line : lines) {
        platform.clockReads = 0;
        handleLine(game, line);
        if (platform.rejected) return false;
    }
    return true;
}

std::string transcript(const std::vector<std::vector<std::string>>& positions) {
    std::string t;
    for (const auto& lines : positions)
        for (const auto& line : lines) t += line + "\r\n";
    return t + "END\r\n";
}

bool write(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: position-transcripts <folder> <positions> [size]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int32_t wanted = std::atoi(argv[2]);
    const int32_t size = argc == 4 ? std::atoi(argv[3]) : MaxBoardSize;
    if (size < MinBoardSize || size > MaxBoardSize) {
        std::fprintf(stderr, "position-transcripts: no board of size %s\n", argv[3]);
        return 2;
    }
    const std::string prefix = folder + "/positions_" + (size == MaxBoardSize ? "" : std::to_string(size) + "_");
    templateCount = buildTemplates();
    std::mt19937 rng(20241212);
    ScreenPlatform platform;
    // One game per batch file, as one brain process plays the whole file.
    auto batchGame = std::make_unique<GameState>();
    batchGame->platform = &platform;
    std::vector<std::vector<std::string>> batch;
    int32_t kept = 0, files = 0;
    bool ok = true;
    int32_t i = 0;
    for (; kept < wanted && i < 50 * wanted && ok; ++i) {
        auto kind = static_cast<PositionKind>(i % static_cast<int32_t>(PositionKind::Count));
        if (kind == PositionKind::NoRing && size != MaxBoardSize) continue;
        auto lines = positionLines(rng, kind, TurnTimes[i / 5 % 2], size);
        if (kind == PositionKind::NoRing) {
            auto fresh = std::make_unique<GameState>();
            fresh->platform = &platform;
            if (!playsSmall(*fresh, platform, lines)) continue;
            ok = write(prefix + "no_ring_" + std::to_string(kept) + ".txt", transcript({lines}));
        } else {
            GameState before = *batchGame;
            if (!playsSmall(*batchGame, platform, lines)) {
                *batchGame = before;
                continue;
            }
            batch.push_back(lines);
            if (static_cast<int32_t>(batch.size()) == PerFile) {
                ok = write(prefix + std::to_string(files++) + ".txt", transcript(batch));
                batch.clear();
                batchGame = std::make_unique<GameState>();
                batchGame->platform = &platform;
            }
        }
        ++kept;
    }
    if (ok && !batch.empty()) ok = write(prefix + std::to_string(files) + ".txt", transcript(batch));
    if (!ok) std::fprintf(stderr, "position-transcripts: cannot write in %s\n", folder.c_str());
    std::printf("position-transcripts: %d positions on %d x %d kept of %d generated\n", kept, size, size, i);
    if (kept < wanted) std::fprintf(stderr, "position-transcripts: only %d positions kept\n", kept);
    return ok && kept == wanted ? 0 : 1;
}
