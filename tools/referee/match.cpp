/*
 * Drives one game at a time over the two brains' pipes. playGame sets up the opening, starts both
 * players, then loops through request, timed reply, checks, stone and win test. The referee's
 * board is the record of the position, and an answer reaches it only after the time, form,
 * legality and foul checks. A fault goes through lose, which gives the other player the game and
 * kills the process; startGame launches a new one for the next game.
 */
#include "match.h"

#include <algorithm>
#include <cstdio>

namespace {

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

std::string msText(double ms) {
    char s[32];
    std::snprintf(s, sizeof s, "%.1f ms", ms);
    return s;
}

Clock::time_point after(Clock::time_point t, int ms) { return t + std::chrono::milliseconds(ms); }

bool ignorable(const std::string& line) {
    return line.empty() || line.rfind("MESSAGE", 0) == 0 || line.rfind("DEBUG", 0) == 0;
}

// The next line that is not a diagnostic, or why there is none.
bool awaitReply(Player& p, Clock::time_point deadline, std::string& reply, std::string& error) {
    // The deadline is a fixed point in time, so a stream of MESSAGE lines does not lengthen the
    // wait.
    for (;;) {
        ReadResult r = readLine(p.proc, deadline, reply);
        if (r == ReadResult::Timeout) { error = "no answer in time"; return false; }
        if (r == ReadResult::Closed) {
            std::string how;
            reapBrain(p.proc, 500, how);
            error = "closed its output (" + how + ")";
            return false;
        }
        if (!ignorable(reply)) { p.proc.answered = true; return true; }
    }
}

// START, INFO; respawns a process that is not running.
bool startGame(Player& p, const RefereeConfig& cfg, std::string& error) {
    if (p.proc.pid < 0 && !spawnBrain(p.proc, p.cmd, error)) return false;
    auto t0 = Clock::now();
    // A process that has not answered yet gets the first allowance in place of the usual reply
    // time.
    int wait = p.proc.answered ? cfg.replyMs : cfg.firstAllowanceMs;
    std::string reply;
    if (!sendLine(p.proc, "START " + std::to_string(cfg.size))) { error = "closed its input"; return false; }
    if (!awaitReply(p, after(t0, wait), reply, error)) { error = "START: " + error; return false; }
    if (reply != "OK") { error = "START answered \"" + reply + "\""; return false; }
    p.matchUsedMs = 0;
    // No reply to INFO is awaited, so trouble here shows only as a failed write.
    for (const std::string& info : {"INFO timeout_turn " + std::to_string(cfg.turnMs),
                                    "INFO timeout_match " + std::to_string(cfg.matchMs),
                                    std::string("INFO max_memory 0"), "INFO rule " + std::to_string(cfg.rule)})
        if (!sendLine(p.proc, info)) { error = "closed its input"; return false; }
    return true;
}

bool lose(GameRecord& g, int loser, const std::string& why, Player players[2]) {
    g.winner = 1 - loser;
    g.failed = true;
    g.reason = players[loser].name + " " + why;
    killBrain(players[loser].proc); // out of step now: a fresh process plays on
    return false;
}

} // namespace

JudgedBoard judgedBoard(const RefBoard& b) {
    JudgedBoard j{b.size, std::vector<int>(size_t(b.size * b.size))};
    // Stone's values are 0, 1 and 2 for empty, black and white, the same codes JudgedBoard uses,
    // so they are copied unchanged.
    for (int x = 0; x < b.size; ++x)
        for (int y = 0; y < b.size; ++y) j.cells[size_t(y * b.size + x)] = stoneAt(b, x, y);
    return j;
}

GameRecord playGame(Player players[2], const Opening& opening, int blackPlayer, const RefereeConfig& cfg) {
    GameRecord g;
    g.opening = opening.name;
    g.blackPlayer = blackPlayer;
    g.openingStones = int(opening.stones.size());
    g.board.size = cfg.size;
    for (Move m : opening.stones) placeStone(g.board, m);
    for (int i = 0; i < 2; ++i) {
        std::string error;
        if (!startGame(players[i], cfg, error)) { lose(g, i, error, players); return g; }
    }
    bool asked[2] = {false, false};
    for (;;) {
        Stone colour = sideToMove(g.board);
        int s = colour == Black ? blackPlayer : 1 - blackPlayer;
        Player& p = players[s];
        int timeLeft = cfg.matchMs > 0 ? std::max(0, cfg.matchMs - p.matchUsedMs) : 2147483647;
        bool ok = sendLine(p.proc, "INFO time_left " + std::to_string(timeLeft));
        // A player that joins a position with more than the last move in it
        // gets the whole position; otherwise BEGIN or TURN as usual.
        std::vector<std::string> request;
        // Without an opening, white's first request follows a single stone and is a TURN. After
        // even one opening stone each player first gets BOARD, since neither brain has been told
        // of that stone.
        if (g.board.moves.empty()) request = {"BEGIN"};
        else if (!asked[s] && (g.openingStones > 0 || g.board.moves.size() > 1)) {
            request = {"BOARD"};
            for (auto& line : boardLines(g.board, colour)) request.push_back(line);
            request.push_back("DONE");
        } else {
            Move last = g.board.moves.back();
            request = {"TURN " + std::to_string(last.x) + "," + std::to_string(last.y)};
        }
        asked[s] = true;
        // The clock starts before the request is written, so sending is part of the answer time.
        auto t0 = Clock::now();
        for (auto& line : request) ok = ok && sendLine(p.proc, line);
        if (!ok) { lose(g, s, "closed its input", players); return g; }
        std::string reply, error;
        // With no turn limit the wait is 1 << 30 ms, about twelve days.
        bool got = awaitReply(p, after(t0, cfg.turnMs > 0 ? cfg.turnMs : 1 << 30), reply, error);
        double ms = msSince(t0);
        if (!got) {
            lose(g, s, error + " after " + msText(ms), players);
            return g;
        }
        g.answerMs.push_back(ms);
        g.maxMs[s] = std::max(g.maxMs[s], ms);
        p.matchUsedMs += int(ms);
        // A reply can be read just before the deadline and still measure past it here, so the
        // limit is tested again.
        if (cfg.turnMs > 0 && ms > cfg.turnMs) {
            lose(g, s, "answered late (" + msText(ms) + ")", players);
            return g;
        }
        if (cfg.matchMs > 0 && p.matchUsedMs > cfg.matchMs) {
            lose(g, s, "used up its match time", players);
            return g;
        }
        Move m;
        if (!parseMove(reply, m)) { lose(g, s, "answered \"" + reply + "\"", players); return g; }
        // stoneAt calls a point off the board Empty, so onBoard has to be asked as well.
        if (!onBoard(g.board, m.x, m.y) || stoneAt(g.board, m.x, m.y) != Empty) {
            lose(g, s, "played illegal move " + reply, players);
            return g;
        }
        if (colour == Black) {
            // Judged while the cell is still empty, as blackFoulUnder expects; the win test
            // further down needs the stone in place.
            const std::string foul = blackFoulUnder(judgedBoard(g.board), m.x, m.y, cfg.rule);
            if (!foul.empty()) {
                g.foul = true;
                lose(g, s, "played a foul, " + foul + ", at " + reply, players);
                return g;
            }
        }
        placeStone(g.board, m);
        if (winsUnder(judgedBoard(g.board), m.x, m.y, cfg.rule)) {
            g.winner = s;
            g.reason = p.name + " made five";
            return g;
        }
        // Comes after the win test, because the stone that fills the board may also win.
        if (isFull(g.board)) { g.reason = "board full"; return g; }
        // Opening stones do not count: three of them and a cap of 10 end the game at 13 stones.
        if (cfg.maxMoves > 0 && int(g.board.moves.size()) - g.openingStones >= cfg.maxMoves) {
            g.reason = "move cap";
            return g;
        }
    }
}

bool endPlayer(Player& p, const RefereeConfig& cfg, std::string& how) {
    // A process killed by lose has had its fault counted already, so it is not reported as a
    // second failure.
    if (p.proc.pid < 0) { how = "not running"; return true; }
    sendLine(p.proc, "END");
    return reapBrain(p.proc, cfg.endWaitMs, how);
}
