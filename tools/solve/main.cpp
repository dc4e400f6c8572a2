// quintet-solve: is there a forced win, VCF or VCT, in a position, and what
// is it? Prints the line in both notations, or the bounded "none", with the
// nodes and time spent; --json prints the solver's JSON.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "position_input.h"
#include "rules/rule.h"
#include "solver/notation.h"
#include "solver/solve_json.h"

namespace {

// Goes to standard output for --help, and after the error on standard error for an unknown option
// or a missing value. The defaults are plain text here, so a changed default, such as size 15 in
// main, has to be changed in both places.
const char* Usage =
    "usage: quintet-solve [options] [FILE]\n"
    "The position is FILE (standard input when FILE is - or missing and --moves is not given):\n"
    "a .psq record, BOARD lines (x,y,c with c 1 for the side to move, ended by DONE) or a move list.\n"
    "  --moves LIST     the position as moves from black, in either notation (\"h8 i9\" or \"7,7 8,8\")\n"
    "  --rule R         freestyle (default), standard, renju, caro, caro-exact, or an INFO rule number\n"
    "  --size N         board size for a move list or BOARD lines, 5 to 20 (default 15)\n"
    "  --side S         whose forced win: to-move (default), other, black or white\n"
    "  --vct            look for a VCT (fours and threes) instead of a VCF (fours only)\n"
    "  --max-moves N    attacker moves, the five included (default 20)\n"
    "  --max-nodes N    node budget (default 1,000,000 for a VCF, 2,000,000 for a VCT)\n"
    "  --tree           print every defender reply and its answer, not just the main line\n"
    "  --json           print the result as JSON\n";

// Returns the exit status so that main can refuse input in one statement. Bad input ends with 1; a
// search that ran ends with 0, whether or not it found a win.
int fail(const std::string& why) {
    std::fprintf(stderr, "quintet-solve: %s\n", why.c_str());
    return 1;
}

// Reads a whole number from 1 to most, both included. The digit test keeps out signs and blanks,
// and the limit of 12 characters means std::stoull can neither throw nor overflow. So "007" gives
// 7, while "0", "-1" and "" give nothing.
std::optional<uint64_t> count(const std::string& text, uint64_t most) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const uint64_t n = std::stoull(text);
    if (n < 1 || n > most) return std::nullopt;
    return n;
}

// Prints one attacker move, then each defender reply two columns further in with its answer below
// it, by recursion. Attacker moves thus stand at columns 0, 4, 8 and so on, and replies at 2, 6,
// 10.
void printTree(const ProofNode& n, int32_t size, int32_t attacker, int32_t indent) {
    const int32_t defender = otherColour(attacker);
    // The width given for the empty string is what prints the indent: %*s pads "" to that many
    // blanks.
    std::printf("%*s%s %s (%s) %s%s\n", indent, "", colourName(attacker), cellName(n.cell, size).c_str(),
                protocolName(n.cell).c_str(), threatName(n.threat), n.unstoppable ? ", no move stops it" : "");
    for (const ProofReply& r : n.replies) {
        std::printf("%*s%s %s (%s)%s\n", indent + 2, "", colourName(defender), cellName(r.cell, size).c_str(),
                    protocolName(r.cell).c_str(), r.any ? ", one of any" : "");
        printTree(r.answer, size, attacker, indent + 4);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Being optional, these tell an empty value from a missing one: --moves "" is a list without
    // moves, not a reason to read standard input.
    std::optional<std::string> moves, file;
    std::string ruleText = "freestyle", side = "to-move";
    int32_t size = 15;
    bool sizeGiven = false, json = false, tree = false;
    SolveRequest request;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option or a file. It is taken as it stands, even when it starts with a dash.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (a == "--json") json = true;
        else if (a == "--tree") tree = true;
        else if (a == "--vct") request.kind = SolveKind::Vct;
        else if (a == "--moves" || a == "--rule" || a == "--size" || a == "--side" || a == "--max-moves" ||
                 a == "--max-nodes") {
            const auto v = value();
            if (!v) return fail(a + " needs a value\n" + Usage);
            if (a == "--moves") moves = *v;
            else if (a == "--rule") ruleText = *v;
            else if (a == "--side") side = *v;
            else if (a == "--size") {
                // The limit of 1000 only bounds the parse; the board's own range is tested next. A
                // 0 already fails in count and gets the same message.
                const auto n = count(*v, 1000);
                if (!n || *n < static_cast<uint64_t>(MinBoardSize) || *n > static_cast<uint64_t>(MaxBoardSize))
                    return fail("board size " + *v + " is outside 5..20");
                size = static_cast<int32_t>(*n);
                sizeGiven = true;
            } else if (a == "--max-moves") {
                const auto n = count(*v, MostMaxMoves);
                if (!n) return fail("--max-moves " + *v + ": attacker moves must be 1 to " + std::to_string(MostMaxMoves));
                request.maxMoves = static_cast<int32_t>(*n);
            } else {
                // The length limit in count is reached before this one: twelve digits go up to
                // 999,999,999,999, and 2^40 is 1,099,511,627,776.
                const auto n = count(*v, uint64_t{1} << 40);
                if (!n) return fail("--max-nodes " + *v + ": the node budget must be a whole number from 1");
                request.maxNodes = *n;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not get here, as its size is 1: it becomes the file below and later
            // means standard input.
            return fail("unknown option " + a + "\n" + Usage);
        } else if (file) {
            return fail("one position at a time: " + *file + " and " + a);
        } else {
            file = a;
        }
    }
    // The rule is looked up and the side checked only after the loop, so the options may come in
    // any order.
    const auto rule = readRule(ruleText);
    if (!rule)
        return fail("unknown rule \"" + ruleText +
                    "\" (freestyle, standard, renju, caro, caro-exact, or an INFO rule number 0 to 15)");
    // The choice of attacker further down takes whatever is not one of the first three words as
    // white, so other words must be refused here.
    if (side != "to-move" && side != "other" && side != "black" && side != "white")
        return fail("--side " + side + ": to-move, other, black or white");
    if (moves && file) return fail("--moves and a file both give a position");

    InputPosition in;
    if (moves) {
        in = readMoveList(*moves, size, *rule);
    } else {
        std::string text;
        if (!file || *file == "-") {
            text.assign(std::istreambuf_iterator<char>(std::cin), {});
        } else {
            // Binary mode hands over the line ends as they are in the file; splitLines copes with
            // LF, CR and CR LF.
            std::ifstream f(*file, std::ios::binary);
            if (!f) return fail("cannot read " + *file);
            text.assign(std::istreambuf_iterator<char>(f), {});
        }
        in = readPositionText(text, size, sizeGiven, *rule);
    }
    // This test has to come before any use of the position, which may be empty or half played when
    // error is set.
    if (!in.error.empty()) return fail(in.error);
    SolvePosition& p = in.position;
    const int32_t other = otherColour(in.toMove);
    // to-move and other depend on the input, black and white do not. After three moves white is to
    // move, so "other" makes black the attacker.
    p.attacker = side == "to-move" ? in.toMove : side == "other" ? other : side == "black" ? Black : White;
    // Checked once the attacker is set, so that the check sees the position just as the solver
    // will get it.
    if (const std::string problem = positionProblem(p); !problem.empty()) return fail(problem);

    Solver solver;
    const SolveResult r = solve(solver, p, request);
    if (json) {
        std::printf("%s\n", resultJson(p, request, r).c_str());
        return 0;
    }
    std::printf("%s (%s) under %s on %d x %d: %s\n", colourName(p.attacker),
                p.attacker == in.toMove ? "to move" : "not to move", std::string(ruleName(p.rule)).c_str(), p.size,
                p.size, r.text.c_str());
    if (r.outcome == SolveOutcome::Found) {
        std::string players, protocol;
        bool any = false;
        // Both notations are built in the same pass, so the two printed lines match move for move,
        // stars included.
        for (const LineMove& m : mainLine(r.tree)) {
            players += (players.empty() ? "" : " ") + cellName(m.cell, p.size) + (m.any ? "*" : "");
            protocol += (protocol.empty() ? "" : " ") + protocolName(m.cell) + (m.any ? "*" : "");
            any |= m.any;
        }
        std::printf("line: %s\nx,y: %s\n", players.c_str(), protocol.c_str());
        if (any) std::printf("*: no defence holds; one of any is shown\n");
        if (tree) printTree(r.tree, p.size, p.attacker, 0);
    } else if (r.outcome == SolveOutcome::None && r.proof) {
        // Proof is tested before the kind of search, so the two branches below see only a "none"
        // without proof. The VCF one can still rule out wins up to the searched length; the last
        // one, left for a VCT, claims no more than how far it looked.
        std::printf("a proof: no such win exists within the bound\n");
    } else if (r.outcome == SolveOutcome::None && request.kind == SolveKind::Vcf) {
        std::printf("not a proof: the budget ran out, after proving no VCF of %d attacker move%s or fewer\n",
                    r.searched, r.searched == 1 ? "" : "s");
    } else if (r.outcome == SolveOutcome::None) {
        std::printf("not a proof: a win the search did not reach may exist (searched through %d attacker moves)\n",
                    r.searched);
    }
    std::printf("%s nodes in %.3f ms\n", groupedNumber(r.nodes).c_str(), r.ms);
    return 0;
}
