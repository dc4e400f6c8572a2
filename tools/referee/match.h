// Plays games between two brain processes as a tournament manager does.
#pragma once

#include <string>
#include <vector>

#include "board.h"
#include "judge.h"
#include "process.h"

struct RefereeConfig {
    int size = MaxBoardSize;    // the board, as START announces it
    int turnMs = 1000;          // timeout_turn; 0 = no limit
    int matchMs = 0;            // timeout_match; 0 = no limit
    int firstAllowanceMs = 10000; // for the first answer of each process
    int replyMs = 2000;         // for OK to START
    int endWaitMs = 2000;       // for the exit after END
    int maxMoves = 0;           // moves after the opening; 0 = until five or full
    int rule = 0;               // as INFO rule tells it: 0 freestyle, 1 standard, 4 renju, 8 caro, 9 caro-exact
    bool show = false;
};

struct Player {
    std::string cmd, name;
    BrainProcess proc;
    int matchUsedMs = 0; // this game
};

struct GameRecord {
    std::string opening;
    int blackPlayer = 0;   // index of the player with black
    int openingStones = 0;
    int winner = -1;       // player index, -1 for a draw
    bool failed = false;   // a player broke a rule (the other wins)
    bool foul = false;     // ... by a move that renju forbids to black
    std::string reason;
    RefBoard board;
    std::vector<double> answerMs; // per move after the opening
    double maxMs[2] = {0, 0};
};

// The game's position as the rules judge it.
JudgedBoard judgedBoard(const RefBoard& b);

GameRecord playGame(Player players[2], const Opening& opening, int blackPlayer, const RefereeConfig& cfg);
// Sends END to a running process and checks that it exits with status 0.
bool endPlayer(Player& p, const RefereeConfig& cfg, std::string& how);
