#include "protocol/game_state.h"

#include <string>

#include "platform/platform.h"

void resetBoard(Board& board) {
    for (int32_t x = PlayFirst; x <= PlayLast; ++x)
        for (int32_t y = PlayFirst; y <= PlayLast; ++y) board.set(x, y, CellEmpty);
    for (int32_t i = 0; i <= 21; ++i) {
        board.set(i, 0, CellEdge);
        board.set(i, 21, CellEdge);
        board.set(0, i, CellEdge);
        board.set(21, i, CellEdge);
    }
}

void sendMessage(GameState& game, std::string_view text) {
    std::string line = "MESSAGE ";
    line.append(text);
    game.platform->writeLine(line);
}
