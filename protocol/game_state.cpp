/*
 * Clears the board by rewriting all of 0..21 whatever the size, so no stone of a larger earlier
 * game survives, and sends tagged messages.
 */
#include "protocol/game_state.h"

#include <string>

#include "platform/platform.h"

void resetBoard(Board& board, int32_t size) {
    for (int32_t x = 0; x <= MaxBoardSize + 1; ++x)
        for (int32_t y = 0; y <= MaxBoardSize + 1; ++y)
            board.set(x, y, inPlayingArea(x, y, size) ? CellEmpty : CellEdge);
}

void sendMessage(GameState& game, std::string_view text) {
    std::string line = "MESSAGE ";
    line.append(text);
    game.platform->writeLine(line);
}
