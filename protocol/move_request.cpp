#include "protocol/move_request.h"

#include <string>

#include "platform/platform.h"
#include "protocol/search_driver.h"
#include "rules/rules.h"

namespace {

void report(GameState& game, const char* text, int32_t number) {
    sendMessage(game, std::string(text) + std::to_string(number));
}

std::string cellText(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

bool playingAreaEmpty(const Board& board, int32_t size) {
    for (int32_t x = PlayFirst; x <= size; ++x)
        for (int32_t y = PlayFirst; y <= size; ++y)
            if (board.at(x, y) != CellEmpty) return false;
    return true;
}

}  // namespace

Move secondMoveReply(Move o, int32_t size) {
    // c is the protocol centre, N / 2; board coordinate c is the line just below it.
    const int32_t c = size / 2;
    if (o.x >= c + 1 && o.y >= c + 1) return {o.x - 1, o.y - 1};
    if (o.x <= c - 1 && o.y <= c - 1) return {o.x + 1, o.y + 1};
    if (o.x >= c + 1 && o.y <= c - 1) return {o.x - 1, o.y + 1};
    if (o.x <= c - 1 && o.y >= c + 1) return {o.x + 1, o.y - 1};
    // On the middle row or column: one step up in both, but never off the
    // board: a coordinate that would leave it steps back inward.
    Move reply{o.x + 1, o.y + 1};
    if (reply.y > size) reply.y = o.y - 1;
    if (reply.x > size) reply.x = o.x - 1;
    return reply;
}

std::string playOpening(GameState& game) {
    const int32_t c = centreOf(game.boardSize);
    game.board.set(c, c, CellOwn);
    return replyText(c, c);
}

std::string replyText(int32_t x, int32_t y) { return cellText(x - 1, y - 1); }

std::string requestMove(GameState& game) {
    report(game, "minmax count: ", game.minimaxCount);
    report(game, "mostinarow count: ", 0);
    report(game, " ScoreBoard Count: ", game.scoreBoardCount);
    report(game, "DbgGen3Count count: ", 0);
    report(game, "DbgGen3_2Count count: ", 0);
    report(game, "PLY: DbgAB_Cutoff count: ", game.maxPlySeen);
    report(game, "Quicksearch count: ", 0);
    game.minimaxCount = 0;
    game.scoreBoardCount = 0;
    game.maxPlySeen = 0;
    report(game, "Move: ", game.moveCount);
    game.moveStartTick = game.platform->tick();
    game.blackSide = ownIsBlack(game.board, game.boardSize) ? CellOwn : CellOpponent;
    // A manager may open an empty game with BOARD and DONE instead of BEGIN:
    // then we are first to play, and the first player opens next to the centre.
    if (playingAreaEmpty(game.board, game.boardSize)) return playOpening(game);
    if (game.moveCount == 2) return playSecondMove(game, game.lastOpponentMove);
    return searchMove(game);
}

std::string playSecondMove(GameState& game, Move opponent) {
    sendMessage(game, "move2 " + cellText(opponent.x, opponent.y));
    Move reply = secondMoveReply(opponent, game.boardSize);
    // Only an odd command sequence gets here with the reply cell taken or off
    // the board; then the move is decided like any other.
    if (!inPlayingArea(reply.x, reply.y, game.boardSize) || game.board.at(reply.x, reply.y) != CellEmpty)
        return searchMove(game);
    sendMessage(game, "move2 " + cellText(reply.x, reply.y));
    game.board.set(reply.x, reply.y, CellOwn);
    return replyText(reply.x, reply.y);
}

std::string chooseMove(GameState& game, const std::vector<Candidate>& rootResults, int32_t count) {
    // The search lists only empty cells, but on a board that never saw START
    // (no border ring) a shape can point past the playing area: such a cell
    // would be an illegal move, so it is never chosen; nor is a foul, nor a move
    // any manager's referee counts as one.
    auto playable = [&](const Candidate& c) {
        return inPlayingArea(c.x, c.y, game.boardSize) && game.board.at(c.x, c.y) == CellEmpty &&
               !ownMoveBarred(game, game.board, {c.x, c.y}, CellOwn);
    };
    int32_t best = -100000;
    for (int32_t i = 1; i <= count; ++i)
        if (playable(rootResults[i]) && rootResults[i].score > best) best = rootResults[i].score;
    Move move{};
    bool found = false;
    for (int32_t i = 1; i <= count && !found; ++i) {
        if (playable(rootResults[i]) && rootResults[i].score == best) {
            move = {rootResults[i].x, rootResults[i].y};
            found = true;
        }
    }
    if (!found) {
        sendMessage(game, "No move to play");
        // Any empty cell that is no foul; a foul only when every empty cell is one.
        std::vector<Move> empty, allowed;
        for (int32_t x = PlayFirst; x <= game.boardSize; ++x)
            for (int32_t y = PlayFirst; y <= game.boardSize; ++y)
                if (game.board.at(x, y) == CellEmpty) {
                    empty.push_back({x, y});
                    if (!ownMoveBarred(game, game.board, {x, y}, CellOwn)) allowed.push_back({x, y});
                }
        if (empty.empty()) return "ERROR the board is full";
        if (!allowed.empty()) empty = allowed;
        int32_t r = game.platform->randomInt(1, static_cast<int32_t>(empty.size()));
        move = empty[r - 1];
    }
    sendMessage(game, "Forced Recursed " + cellText(move.x, move.y));
    game.moveCount = wrapAdd(game.moveCount, 1);
    game.board.set(move.x, move.y, CellOwn);
    return replyText(move.x, move.y);
}
