/*
 * Turns each input line into changes of the GameState and a reply. handleLine picks a handler by
 * the line's first characters; the handler reads its fields, updates board and counters, and
 * leaves the choice of a move to playOpening or requestMove. BOARD sets boardMode, and until DONE
 * clears it, lines that match no command are read as stones. Protocol coordinates start at 0 and
 * board coordinates at 1, so 7,7 becomes cell 8,8.
 */
#include "protocol/command_loop.h"

#include <string>

#include "platform/platform.h"
#include "protocol/fields.h"
#include "protocol/move_request.h"
#include "templates/templates.h"

namespace {

constexpr int32_t BeginPauseMs = 100;

void reply(GameState& game, std::string_view text) { game.platform->writeLine(text); }

void startGame(GameState& game, std::string_view line) {
    // Boards below 5 x 5 hold no five; above 20 x 20 do not fit the array.
    // Accepting such a size would be a lie, so it is refused and changes nothing.
    std::string_view field = fieldOf(line, ' ', 2);
    // A bare START means 20 x 20, but a field without digits reads as 0 and is refused below.
    const int32_t size = field.empty() ? MaxBoardSize : readNumber(field);
    if (size < MinBoardSize || size > MaxBoardSize) {
        reply(game, "ERROR unsupported board size, only 5 to 20 are supported");
        return;
    }
    reply(game, "OK");
    // Starts at 1 so that an opponent's first TURN makes it 2, which requestMove answers with
    // playSecondMove. After BEGIN it is already 2, so that TURN makes 3 and is searched.
    game.moveCount = 1;
    game.matchTimeUsed = 0;  // the match clock is per game, and one process may play many
    game.boardSize = size;
    resetBoard(game.board, size);
    sendMessage(game, "Total Templates: " + std::to_string(templateCount));
}

void begin(GameState& game) {
    reply(game, playOpening(game));
    game.moveCount = wrapAdd(game.moveCount, 1);
    // Comes after the reply, so the pause cannot delay the move.
    game.platform->pause(BeginPauseMs);
}

void turn(GameState& game, std::string_view line) {
    std::string_view coords = fieldOf(line, ' ', 2);
    int32_t x = wrapAdd(readNumber(fieldOf(coords, ',', 1)), 1);
    int32_t y = wrapAdd(readNumber(fieldOf(coords, ',', 2)), 1);
    // Tested before any state changes, so a refused move leaves board and counters as they were.
    if (!inPlayingArea(x, y, game.boardSize)) {
        reply(game, "ERROR move outside the board");
        return;
    }
    game.lastOpponentMove = {x, y};
    game.moveCount = wrapAdd(game.moveCount, 1);
    game.board.set(x, y, CellOpponent);
    game.turnStartTick = game.platform->tick();
    reply(game, requestMove(game));
}

void info(GameState& game, std::string_view line) {
    std::string_view key = fieldOf(line, ' ', 2);
    if (key == "timeout_turn") {
        game.msTurnTime = readNumber(fieldOf(line, ' ', 3));
        sendMessage(game, "msTurnTime: " + std::to_string(game.msTurnTime));
    } else if (key == "timeout_match") {
        game.matchTime = readNumber(fieldOf(line, ' ', 3));
        // In the protocol 0 means no match limit, so a large value replaces it; a missing number
        // also reads as 0.
        if (game.matchTime == 0) game.matchTime = 10000000;
        sendMessage(game, "timeout_match: " + std::to_string(game.matchTime));
    } else if (key == "rule") {
        game.rule = ruleFromInfo(readNumber(fieldOf(line, ' ', 3)));
        // Freestyle says nothing, so that its output stays as it always was.
        if (game.rule != Rule::Freestyle) sendMessage(game, "rule: " + std::string(ruleName(game.rule)));
    }
}

void done(GameState& game) {
    game.boardMode = 0;
    game.turnStartTick = game.platform->tick();
    // On an empty board this gives 2 after START, yet requestMove tests for emptiness before its
    // second-move case. With one stone listed it gives 3, so the position is searched.
    game.moveCount = wrapAdd(game.moveCount, 1);
    reply(game, requestMove(game));
}

void stoneLine(GameState& game, std::string_view line) {
    int32_t x = wrapAdd(readNumber(fieldOf(line, ',', 1)), 1);
    int32_t y = wrapAdd(readNumber(fieldOf(line, ',', 2)), 1);
    int32_t owner = readNumber(fieldOf(line, ',', 3));
    if (owner != 1 && owner != 2) return;
    if (!inPlayingArea(x, y, game.boardSize)) return;  // never write onto the ring or outside the board
    game.moveCount = wrapAdd(game.moveCount, 1);
    if (owner == 2) {
        game.board.set(x, y, CellOpponent);
        // The last opponent stone listed stays here, and searchMove starts from it.
        game.lastOpponentMove = {x, y};
    } else {
        game.board.set(x, y, CellOwn);
    }
}

}  // namespace

std::string_view identificationLine() {
    return "name=\"quintet\", version=\"" QUINTET_VERSION "\", author=\"quintet developers\"";
}

void startUp(GameState& game) {
    templateCount = buildTemplates();
    sendMessage(game, "started!");
}

bool handleLine(GameState& game, std::string_view line) {
    // A shorter line is taken whole, so END matches only a line of exactly those three characters,
    // while longer commands match by prefix.
    std::string_view key = line.substr(0, 4);
    if (key == "STAR") startGame(game, line);
    else if (key == "BEGI") begin(game);
    else if (key == "TURN") turn(game, line);
    else if (key == "INFO") info(game, line);
    else if (key == "BOAR") game.boardMode = 1;
    else if (key == "DONE") done(game);
    else if (key == "END") return false;
    else if (key == "ABOU") reply(game, identificationLine());
    else if (game.boardMode == 1) stoneLine(game, line);
    else reply(game, "UNKNOWN");
    return true;
}

void runCommandLoop(GameState& game) {
    std::string line;
    // End of input ends the brain as END does.
    while (game.platform->readLine(line))
        if (!handleLine(game, line)) return;
}
