// The brain's rules for the page's own judge of a game: what wins, under
// renju which cells black may not play, and the threats on the board. A small
// wasm of its own, called synchronously from the page, so the page judges
// with the brain's own code.
// The page writes its cells (y * size + x, 0 empty, 1 black, 2 white) into
// the buffer rulesCells gives, then asks.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string_view>

#include "rules/rules.h"
#include "rules/threats.h"

namespace {

uint8_t cells[MaxBoardSize * MaxBoardSize];
uint8_t fouls[MaxBoardSize * MaxBoardSize];
uint8_t threats[MaxBoardSize * MaxBoardSize];
char foulText[32];

// The page's cells on a brain board, with colour `own` as CellOwn.
Board boardOf(int32_t size, int32_t own) { return boardOfColours(cells, size, own); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE uint8_t* rulesCells() { return cells; }
EMSCRIPTEN_KEEPALIVE uint8_t* rulesFouls() { return fouls; }
EMSCRIPTEN_KEEPALIVE uint8_t* rulesThreatCells() { return threats; }

// The lines through the stone on x,y that win under rule (INFO rule's
// number), one bit a line in the order of LineSteps: across, down, and the
// two diagonals.
EMSCRIPTEN_KEEPALIVE int32_t rulesWinningLines(int32_t size, int32_t x, int32_t y, int32_t info) {
    const int32_t colour = cells[y * size + x];
    if (!colour) return 0;
    const Board board = boardOf(size, colour);
    const Rule rule = ruleFromInfo(info);
    int32_t found = 0;
    for (int32_t d = 0; d < 4; ++d)
        found |= winsOnLine(board, size, {x + PlayFirst, y + PlayFirst}, CellOwn, colour == 1, rule, LineSteps[d]) << d;
    return found;
}

// Fills rulesFouls with renju's foul for black on every empty cell (0 where
// black may play); returns how many cells are forbidden.
EMSCRIPTEN_KEEPALIVE int32_t rulesRenjuFouls(int32_t size) {
    const Board board = boardOf(size, 1);
    int32_t count = 0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            Foul f = Foul::None;
            if (!cells[y * size + x]) f = renjuFoul(board, size, Move{x + PlayFirst, y + PlayFirst}, CellOwn);
            fouls[y * size + x] = static_cast<uint8_t>(f);
            count += f != Foul::None;
        }
    return count;
}

// Renju's foul for black on the empty cell x,y, as a code of rulesFouls.
EMSCRIPTEN_KEEPALIVE int32_t rulesRenjuFoulAt(int32_t size, int32_t x, int32_t y) {
    if (cells[y * size + x]) return 0;
    return static_cast<int32_t>(renjuFoul(boardOf(size, 1), size, Move{x + PlayFirst, y + PlayFirst}, CellOwn));
}

// Fills rulesThreatCells with both sides' threats on every cell under rule:
// black's Threat code in the low two bits, white's in the next two (1 an open
// three, 2 a four); returns how many cells hold one.
EMSCRIPTEN_KEEPALIVE int32_t rulesThreats(int32_t size, int32_t info) {
    const Board board = boardOf(size, 1);
    const Rule rule = ruleFromInfo(info);
    const ThreatMap black = threatsOf(board, size, CellOwn, true, rule);
    const ThreatMap white = threatsOf(board, size, CellOpponent, false, rule);
    int32_t count = 0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const int32_t at = Board::index(x + PlayFirst, y + PlayFirst);
            const auto code = static_cast<uint8_t>(static_cast<int32_t>(black[at]) | static_cast<int32_t>(white[at]) << 2);
            threats[y * size + x] = code;
            count += code != 0;
        }
    return count;
}

// The name of a foul code of rulesFouls, as a C string.
EMSCRIPTEN_KEEPALIVE const char* rulesFoulName(int32_t code) {
    const std::string_view name = foulName(static_cast<Foul>(code));
    const std::size_t n = name.copy(foulText, sizeof foulText - 1);
    foulText[n] = '\0';
    return foulText;
}

}  // extern "C"
