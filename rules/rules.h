// What wins under each rule, and under renju which moves black may not play.
// The one home of the rules: the search, the protocol, the referee and the
// page all ask here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "protocol/game_state.h"
#include "rules/line_steps.h"
#include "rules/rule.h"

// Whether a stone of code side on m wins under rule, judged on the four
// lines through m as if m held it, whatever it holds now. black: the stone is
// the first player's. Only cells of the size x size playing area count.
bool winsAt(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule);
// The same, on the one line through m along s.
bool winsOnLine(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule, LineStep s);

// Where on a line a five must lie to count: from back steps behind the cell
// asked about to ahead steps ahead of it. The whole line by default.
struct LineSpan {
    int32_t back = BoardSide, ahead = BoardSide;
};
// winsOnLine with stones of side also supposed on the supposed cells
// (whatever they hold now), counting only a winning run within span.
bool winsOnLineWith(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule, LineStep s,
                    std::span<const Move> supposed, LineSpan span = {});
// The completions of the four that a stone of side on m makes along s
// (whatever m holds now): the empty cells where side then wins with a run
// through m, counting only runs within span of m. Fills out with them in
// line order and returns how many: at most one beyond each end of m's run.
int32_t lineCompletions(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule, LineStep s,
                        std::array<Move, 2>& out, LineSpan span = {});

enum class Foul : int32_t { None, DoubleThree, DoubleFour, Overline };

// Under renju, why black (the stones of code black) may not play the empty
// cell m, or None when it may: an exact five is always allowed.
Foul renjuFoul(const Board& board, int32_t size, Move m, int32_t black);

// Whether a forbidden shape fits at a cell with this many black stones near
// it on each of its four lines (in the order of LineSteps), counted within
// three cells and within four on both sides, and, when fourLine is one of
// them, with a four known to run through it on that line: renjuFoul is None
// wherever it does not.
bool foulPossible(const std::array<int32_t, 4>& within3, const std::array<int32_t, 4>& within4, int32_t fourLine = -1);

// Whether side, to move in game, may not play m: only black, only under renju.
inline bool forbiddenToMove(const GameState& game, const Board& board, Move m, int32_t side) {
    return game.rule == Rule::Renju && side == game.blackSide &&
           renjuFoul(board, game.boardSize, m, side) != Foul::None;
}

// Whether black's stone on m makes exactly five in one line and six or more
// in another at once: the Gomocup judge and Rapfi count it a win (the five),
// c-gomoku-cli's referee an overline, a foul.
bool fiveWithOverline(const Board& board, int32_t size, Move m, int32_t black);

// Whether the brain, to move as side, keeps off m: a foul, or a move that one
// of the managers' referees would count as one, since the manager decides.
inline bool ownMoveBarred(const GameState& game, const Board& board, Move m, int32_t side) {
    return forbiddenToMove(game, board, m, side) ||
           (game.rule == Rule::Renju && side == game.blackSide && fiveWithOverline(board, game.boardSize, m, side));
}

// "double three", "double four", "overline"; "" for None.
std::string_view foulName(Foul foul);

// The first player is black: the side to move is black when both sides have
// as many stones on the board.
bool ownIsBlack(const Board& board, int32_t size);

// A front's own position, cells[y * size + x] 0 for empty or a colour, on a
// brain board with the stones of colour own as CellOwn.
template <typename Cell>
Board boardOfColours(const Cell* cells, int32_t size, int32_t own) {
    Board board{};
    resetBoard(board, size);
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x)
            if (const int32_t c = cells[y * size + x])
                board.set(x + PlayFirst, y + PlayFirst, c == own ? CellOwn : CellOpponent);
    return board;
}
