// referee: plays whole games between two Gomocup brains over pipes, checks
// every move and every answer time, and exits non-zero on any fault.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <string>

#include "match.h"

namespace {

// Counts failed checks. A failure is printed and the run goes on, so one run shows them all, and
// selfTest turns the count into its exit status.
int selfTestFailures = 0;
#define CHECK(cond) \
    ((cond) ? void(0) : (std::printf("self-test failed: %s (line %d)\n", #cond, __LINE__), void(++selfTestFailures)))

RefBoard boardOf(std::initializer_list<Move> moves) {
    RefBoard b;
    for (Move m : moves) placeStone(b, m);
    return b;
}

// Five or more in a row through the stone on m, as freestyle judges a win.
bool fiveAt(const RefBoard& b, Move m) { return winsUnder(judgedBoard(b), m.x, m.y, 0); }

int selfTest() {
    // Black plays the even moves; white's stones sit far away.
    auto line = [](int n, int x, int y, int dx, int dy) {
        RefBoard b;
        for (int i = 0; i < n; ++i) {
            placeStone(b, {x + i * dx, y + i * dy});
            // White gets one stone fewer, so the last move is black's and is the stone to judge.
            // Rows 19 and 17 in turn keep white from making a line of its own.
            if (i + 1 < n) placeStone(b, {i, 19 - (i % 2) * 2});
        }
        return b;
    };
    // Length, start and step: {5, 15, 5, 1, 0} runs from 15,5 to 19,5 at the right edge. The six
    // counts as a win because freestyle takes longer rows too.
    struct { int n, x, y, dx, dy; bool five; } cases[] = {
        {5, 0, 0, 1, 0, true},  {5, 15, 5, 1, 0, true}, {5, 3, 0, 0, 1, true},
        {5, 0, 0, 1, 1, true},  {5, 4, 10, 1, -1, true}, {5, 10, 14, 1, 1, true},
        {4, 0, 0, 1, 0, false}, {4, 16, 3, 1, 1, false}, {6, 2, 2, 1, 0, true},
    };
    for (auto c : cases) {
        RefBoard b = line(c.n, c.x, c.y, c.dx, c.dy);
        CHECK(fiveAt(b, b.moves.back()) == c.five);
    }
    // Four, a gap, then the stone that fills it: five counted across the gap.
    RefBoard gap = boardOf({{5, 5}, {0, 19}, {6, 5}, {1, 19}, {8, 5}, {2, 19}, {9, 5}, {3, 17}, {7, 5}});
    CHECK(fiveAt(gap, {7, 5}));
    // Five of mixed colours is nothing.
    RefBoard mixed = boardOf({{0, 0}, {4, 0}, {1, 0}, {9, 9}, {2, 0}, {9, 12}, {3, 0}});
    CHECK(!fiveAt(mixed, {3, 0}) && !fiveAt(mixed, {4, 0}));

    // After three opening stones white is to move; its own stone is the second.
    RefBoard three = boardOf({{9, 9}, {10, 9}, {10, 10}});
    CHECK(sideToMove(three) == White);
    auto lines = boardLines(three, White);
    CHECK(lines.size() == 3 && lines[0] == "9,9,2" && lines[1] == "10,9,1" && lines[2] == "10,10,2");
    CHECK(sideToMove(boardOf({{1, 1}, {2, 2}})) == Black);
    CHECK(boardLines(boardOf({{1, 1}, {2, 2}}), Black)[0] == "1,1,1");

    Move m;
    CHECK(parseMove("10,3", m) && m.x == 10 && m.y == 3);
    // A sign or a blank is no digit, and 1234567 is one digit longer than parseMove takes.
    for (const char* bad : {"", "10", "10,", ",3", "10,3,", "a,b", "10 ,3", "-1,3", "1234567,1", "OK"})
        CHECK(!parseMove(bad, m));
    // The form is right though the point is off the board: parseMove leaves the range to onBoard.
    CHECK(parseMove("20,5", m) && !onBoard(RefBoard{}, m.x, m.y));

    // A smaller board ends at its own size, and so does a line along its edge.
    RefBoard small;
    small.size = 15;
    CHECK(onBoard(small, 14, 14) && !onBoard(small, 15, 3) && !onBoard(small, 3, 15));
    for (Move s : {Move{14, 10}, Move{0, 0}, Move{14, 11}, Move{1, 0}, Move{14, 12}, Move{2, 0}, Move{14, 13},
                   Move{3, 0}, Move{14, 14}})
        placeStone(small, s);
    CHECK(fiveAt(small, {14, 14}));
    // These are indexes into the built-in list, so its order matters: 4 is corner, with no
    // coordinate above 4, and 5 is edge, which reaches 19.
    CHECK(fitsBoard(builtinOpenings()[4], 6) && !fitsBoard(builtinOpenings()[5], 15));

    // The fixed seed repeats the same openings on each run. Size 5 has the smallest drawing area,
    // 3 x 3, where taken cells come up most.
    std::mt19937 rng(7);
    for (int size : {20, 15, 6, 5})
        for (int i = 0; i < 200; ++i) {
            RefBoard b;
            b.size = size;
            Opening o = randomOpening(rng, i, size);
            CHECK(fitsBoard(o, size));
            for (Move s : o.stones) {
                CHECK(stoneAt(b, s.x, s.y) == Empty);
                placeStone(b, s);
                CHECK(!fiveAt(b, s));
            }
        }
    // The rules, as the brains are told them: an overline, a closed five, a
    // double three.
    RefBoard six = line(6, 2, 2, 1, 0);
    // Black holds 2,2 to 7,2, six in a row: a win under 0 and 8, none under 1 and 9, which want
    // exactly five.
    CHECK(winsUnder(judgedBoard(six), 7, 2, 0) && !winsUnder(judgedBoard(six), 7, 2, 1));
    CHECK(winsUnder(judgedBoard(six), 7, 2, 8) && !winsUnder(judgedBoard(six), 7, 2, 9));
    // Black's five from 5,5 to 9,5 has white at 4,5 and 10,5. Standard takes it; caro does not
    // when both ends are blocked.
    RefBoard closed = boardOf({{5, 5}, {4, 5}, {6, 5}, {10, 5}, {7, 5}, {0, 0}, {8, 5}, {0, 2}, {9, 5}});
    CHECK(winsUnder(judgedBoard(closed), 9, 5, 1) && !winsUnder(judgedBoard(closed), 9, 5, 8));
    // A stone on 9,7 would join 7,7 and 8,7 in the row and 9,5 and 9,6 in the column, two threes
    // at once. On 9,8 it makes a three in the column alone. The cell asked about is still empty.
    RefBoard threes = boardOf({{7, 7}, {0, 0}, {8, 7}, {0, 2}, {9, 5}, {0, 4}, {9, 6}, {0, 6}});
    CHECK(blackFoulUnder(judgedBoard(threes), 9, 7, 4) == "double three");
    CHECK(blackFoulUnder(judgedBoard(threes), 9, 7, 1).empty() && blackFoulUnder(judgedBoard(threes), 9, 8, 4).empty());
    CHECK(ruleByFlag("caro-exact") && ruleByFlag("caro-exact")->info == 9 && !ruleByFlag("gomoku"));

    std::printf("self-test: %s\n", selfTestFailures ? "FAILED" : "ok");
    return selfTestFailures ? 1 : 0;
}

void usage() {
    std::printf(
        "referee [options]\n"
        "  --brain1 CMD  --brain2 CMD  brain command lines (split at blanks; default: this build's brain)\n"
        "  --games N           games to play (default: every opening with both colours)\n"
        "  --size N            board size, 5 to 20 (default 20); only the openings that fit are played\n"
        "  --opening NAME      play only this built-in opening (empty centre direct indirect corner edge)\n"
        "  --random N          add N random openings (more are added when --games needs them)\n"
        "  --seed S            seed of the random openings (default 1)\n"
        "  --turn MS           timeout_turn (default 1000; 0 = none)\n"
        "  --match MS          timeout_match (default 0 = none)\n"
        "  --first-allowance MS  limit for the first answer of each process (default 10000)\n"
        "  --max-moves N       end a game as a draw after N moves past the opening\n"
        "  --rule NAME         freestyle (default), standard, renju, caro or caro-exact: told to the\n"
        "                      brains with INFO rule, and wins and renju's fouls judged by it\n"
        "  --show              print each final board and its move list\n"
        "  --self-test         check the referee's own rules and exit\n");
}

void printGame(int n, const GameRecord& g, const Player players[2], const RefereeConfig& cfg) {
    std::string result = g.winner < 0 ? "draw" : players[g.winner].name + " wins";
    double worst = std::max(g.maxMs[0], g.maxMs[1]);
    std::printf("game %d  %-9s black=%s  %s%s (%s)  %d moves  max answer %.1f ms",
                n, g.opening.c_str(), players[g.blackPlayer].name.c_str(), g.failed ? "FAIL: " : "",
                result.c_str(), g.reason.c_str(), int(g.board.moves.size()) - g.openingStones, worst);
    // A turn time of 0 means no limit and cannot be divided by.
    if (cfg.turnMs > 0) std::printf(" = %.3f of turn", worst / cfg.turnMs);
    std::printf("\n");
    if (!cfg.show) return;
    std::printf("%s", drawBoard(g.board).c_str());
    for (std::size_t i = 0; i < g.board.moves.size(); ++i) {
        // answerMs starts at the first move after the opening. playGame stores a time before it
        // places the stone, so there is an entry for each played move and perhaps one more for a
        // refused answer.
        int k = int(i) - g.openingStones;
        std::printf("  %3zu. %c %d,%d", i + 1, colourOfMove(i) == Black ? 'X' : 'O', g.board.moves[i].x,
                    g.board.moves[i].y);
        if (k < 0) std::printf("  opening\n");
        else std::printf("  %.1f ms\n", g.answerMs[k]);
    }
}

} // namespace

// The exit status is 0 when all went well, 1 for a failed game, END or self-test, and 2 for bad
// options or a brain that could not be started.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a dead brain shows as a failed write
    RefereeConfig cfg;
    Player players[2] = {{REFEREE_DEFAULT_BRAIN, "brain1", {}, 0}, {"", "brain2", {}, 0}};
    int games = -1, randomCount = 0;
    std::string only;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the argument it returns, so a branch must call it just once and keep the
        // result if it needs it again.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) { std::printf("%s needs a value\n", a.c_str()); std::exit(2); }
            return argv[++i];
        };
        // atoi gives 0 for text that is no number, so --size abc is turned away by the range check
        // below.
        auto number = [&] { return std::atoi(value()); };
        if (a == "--self-test") return selfTest();
        else if (a == "--brain1") players[0].cmd = value();
        else if (a == "--brain2") players[1].cmd = value();
        else if (a == "--games") games = number();
        else if (a == "--random") randomCount = number();
        else if (a == "--opening") only = value();
        else if (a == "--size") cfg.size = number();
        else if (a == "--seed") seed = unsigned(std::strtoul(value(), nullptr, 10));
        else if (a == "--turn") cfg.turnMs = number();
        else if (a == "--match") cfg.matchMs = number();
        else if (a == "--first-allowance") cfg.firstAllowanceMs = number();
        else if (a == "--max-moves") cfg.maxMoves = number();
        else if (a == "--show") cfg.show = true;
        else if (a == "--rule") {
            const char* name = value();
            const RuleChoice* r = ruleByFlag(name);
            if (!r) { std::printf("--rule %s: freestyle, standard, renju, caro or caro-exact\n", name); return 2; }
            cfg.rule = r->info;
        }
        else { usage(); return a == "--help" ? 0 : 2; }
    }
    // RefBoard has room for 20 x 20 cells. At size 4 randomOpening would have four cells for up to
    // six stones and might never finish.
    if (cfg.size < MinBoardSize || cfg.size > MaxBoardSize) {
        std::printf("--size %d: the board size must be %d to %d\n", cfg.size, MinBoardSize, MaxBoardSize);
        return 2;
    }
    // Done after the whole command line is read, so --brain1 counts for both players wherever it
    // stands.
    if (players[1].cmd.empty()) players[1].cmd = players[0].cmd;
    for (Player& p : players) {
        std::string error;
        if (!spawnBrain(p.proc, p.cmd, error)) { std::printf("%s: %s\n", p.name.c_str(), error.c_str()); return 2; }
    }

    std::vector<Opening> openings = builtinOpenings();
    // A named opening that does not fit is an error; without a name, those that do not fit are
    // dropped quietly below.
    if (!only.empty()) {
        std::erase_if(openings, [&](const Opening& o) { return o.name != only; });
        if (openings.empty()) { std::printf("no built-in opening %s\n", only.c_str()); return 2; }
        if (!fitsBoard(openings[0], cfg.size)) {
            std::printf("the opening %s does not fit a %d x %d board\n", only.c_str(), cfg.size, cfg.size);
            return 2;
        }
    }
    std::erase_if(openings, [&](const Opening& o) { return !fitsBoard(o, cfg.size); });
    std::mt19937 rng(seed);
    // Each opening serves two games with colours swapped, so --games 15 needs 8. Without --games
    // the -1 gives 0 here, and the openings in hand plus --random decide: 6 and 2 make 8 openings,
    // 16 games.
    int wanted = std::max(int(openings.size()) + randomCount, (games + 1) / 2);
    for (int i = 0; int(openings.size()) < wanted; ++i) openings.push_back(randomOpening(rng, i, cfg.size));
    if (games < 0) games = 2 * int(openings.size());

    int wins[2] = {0, 0}, draws = 0, failures = 0, fouls = 0;
    double worst = 0;
    for (int n = 0; n < games; ++n) {
        // Games 0 and 1 share opening 0, with player 0 black and then player 1. The index stays in
        // range because games is at most twice the number of openings.
        GameRecord g = playGame(players, openings[n / 2], n % 2, cfg);
        printGame(n + 1, g, players, cfg);
        if (g.winner < 0) ++draws;
        else ++wins[g.winner];
        // A fault also gives the opponent the win, so wins and draws add up to the games, with
        // failures and fouls counted on top.
        failures += g.failed;
        fouls += g.foul;
        worst = std::max({worst, g.maxMs[0], g.maxMs[1]});
    }
    // A process runs on from game to game unless a fault ends it, so END is sent after the last
    // game.
    for (Player& p : players) {
        std::string how;
        if (!endPlayer(p, cfg, how)) {
            std::printf("FAIL: %s after END: %s\n", p.name.c_str(), how.c_str());
            ++failures;
        }
    }
    std::printf("%d games: brain1 %d wins, brain2 %d wins, %d draws, %d failures; largest answer %.1f ms",
                games, wins[0], wins[1], draws, failures, worst);
    if (cfg.turnMs > 0) std::printf(" = %.3f of timeout_turn %d ms", worst / cfg.turnMs, cfg.turnMs);
    std::printf("\n");
    if (cfg.rule != 0) std::printf("INFO rule %d: %d fouls\n", cfg.rule, fouls);
    return failures ? 1 : 0;
}
