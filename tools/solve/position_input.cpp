/*
 * Turns text in one of three forms into a position with a side to move. Move lists and records are
 * played move by move through Replay, which applies the rules of the game, while BOARD lines carry
 * no order of play and are checked only for cells and stone counts. The first line that is not
 * blank decides which reader gets the text. Bad input is reported through the error field of the
 * result, so callers must look at it before they use the position. Game files are handled on top
 * of the move list reader, by replaying ever longer beginnings of each game.
 */
#include "position_input.h"

#include <sstream>

#include "rules/rules.h"
#include "solver/notation.h"

namespace {

// The loop runs one step past the text, so a last line without a line end is kept and even empty
// text gives one line. Blank lines stay in the list, which keeps an index equal to the line number
// less one. The views point into text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one line end; otherwise each such line would be followed by an empty one
        // and the line numbers in errors would be wrong.
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A whole decimal number of at most six digits, or nothing.
std::optional<int32_t> number(std::string_view s) { return wholeNumber(s, 6); }

// "a,b,c" (count 3) or "a,b" (count 2) of whole numbers.
bool numbers(std::string_view s, int32_t count, int32_t* out) {
    for (int32_t i = 0; i < count; ++i) {
        // The last number takes all that is left, so a surplus field is not dropped: for "1,2,3,4"
        // and count 3 the last piece is "3,4", which is no number.
        const size_t comma = i + 1 < count ? s.find(',') : s.size();
        if (comma == std::string_view::npos) return false;
        const auto n = number(s.substr(0, comma));
        if (!n) return false;
        // Written as the pieces are read, so after a false return the first entries of out may
        // already be changed.
        out[i] = *n;
        // After the last number comma equals s.size(), and removing comma + 1 characters would run
        // past the end of the view; hence the minimum.
        s.remove_prefix(std::min(s.size(), comma + 1));
        if (i + 1 < count && s.empty()) return false;
    }
    return true;
}

InputPosition emptyPosition(int32_t size, Rule rule) {
    InputPosition in;
    in.position.size = size;
    in.position.rule = rule;
    in.position.cells.assign(static_cast<size_t>(size * size), Empty);
    return in;
}

// Plays the moves in turn from black, as a game would: each on an empty
// cell of the board, none after a five, under renju none a foul of black's.
struct Replay {
    // The position is held twice: here by colour with cells from 0, and in board as own and
    // opponent for the rule checks. Both must get every stone.
    InputPosition in;
    Board board{};  // black's stones as CellOwn
    int32_t played = 0;
    bool won = false;

    Replay(int32_t size, Rule rule) : in(emptyPosition(size, rule)) { resetBoard(board, size); }

    // shown: the move as the input wrote it.
    bool play(Move m, std::string_view shown) {
        // The order of the tests matters: the range comes before the cell is indexed, and the foul
        // is judged before the stone is set. A refused move changes neither board nor played.
        const int32_t size = in.position.size;
        const std::string number = "move " + std::to_string(played + 1) + ": ";
        const std::string where = number + std::string(shown);
        if (m.x < 0 || m.y < 0 || m.x >= size || m.y >= size)
            return fail(where + " is not a cell of the " + std::to_string(size) + " x " + std::to_string(size) +
                        " board");
        if (won) return fail(where + " is a move after the five");
        auto& cell = in.position.cells[m.y * size + m.x];
        if (cell) return fail(where + " is played twice");
        const bool black = played % 2 == 0;
        // The board counts its playable cells from PlayFirst, the input from 0.
        const Move b{m.x + PlayFirst, m.y + PlayFirst};
        const int32_t code = black ? CellOwn : CellOpponent;
        if (black && in.position.rule == Rule::Renju)
            if (const Foul f = renjuFoul(board, size, b, CellOwn); f != Foul::None)
                return fail(number + "black may not play " + std::string(shown) + " under renju (" +
                            std::string(foulName(f)) + ")");
        board.set(b.x, b.y, code);
        cell = static_cast<uint8_t>(black ? Black : White);
        // The winning move itself is accepted; only a move after it is refused, at the next call.
        won = winsAt(board, size, b, code, black, in.position.rule);
        ++played;
        return true;
    }
    bool fail(std::string why) {
        in.error = std::move(why);
        return false;
    }
    // Black moves first, so an even number of moves, none included, leaves black to move.
    InputPosition done() {
        in.toMove = played % 2 == 0 ? Black : White;
        return in;
    }
};

// Unlike Replay::fail, which keeps the stones played so far, this gives a fresh position with only
// the error set.
InputPosition failure(std::string why) {
    InputPosition in;
    in.error = std::move(why);
    return in;
}

// text in double quotes.
std::string quote(std::string_view text) {
    std::string q(1, '"');
    q += text;
    q += '"';
    return q;
}

std::string lineError(size_t index, std::string why) { return "line " + std::to_string(index + 1) + ": " + why; }

InputPosition readRecord(const std::vector<std::string_view>& raw, int32_t size, bool sizeGiven, Rule rule) {
    struct Line {
        // The place in the raw text, kept because blank lines are dropped here while errors must
        // name the line as the file has it.
        size_t index;
        std::string_view text;
    };
    std::vector<Line> lines;
    for (size_t i = 0; i < raw.size(); ++i)
        if (const auto t = trimmed(raw[i]); !t.empty()) lines.push_back({i, t});
    // There is such a line: this reader is chosen only when the first line that is not blank
    // starts with "Piskvorky".
    const Line head = lines[0];
    // Piskvorky NxN, a:b, c
    int32_t n = 0, m = 0;
    {
        std::string_view h = head.text;
        const std::string_view prefix = "Piskvorky ";
        // In "Piskvorky 20x20, 11:11, 0" the prefix is 10 characters long, x is at 12 and the
        // comma at 15, so the sizes are the pieces 10 to 11 and 13 to 14.
        const size_t x = h.find('x'), comma = h.find(", ");
        bool good = h.substr(0, prefix.size()) == prefix && x != std::string_view::npos && comma != std::string_view::npos &&
                    x < comma;
        if (good) {
            const auto a = number(h.substr(prefix.size(), x - prefix.size())), b = number(h.substr(x + 1, comma - x - 1));
            good = a && b;
            if (good) n = *a, m = *b;
            const std::string_view rest = h.substr(comma + 2);
            // The other three values must be numbers in the right places, but nothing is done with
            // them.
            const size_t colon = rest.find(':'), second = rest.find(", ");
            good = good && colon != std::string_view::npos && second != std::string_view::npos && colon < second &&
                   number(rest.substr(0, colon)) && number(rest.substr(colon + 1, second - colon - 1)) &&
                   number(rest.substr(second + 2));
        }
        if (!good)
            return failure(lineError(head.index, quote(head.text) + " is not a record's first line (Piskvorky 20x20, 11:11, 0)"));
    }
    if (n != m || n < MinBoardSize || n > MaxBoardSize)
        return failure(lineError(head.index, "board size " + std::to_string(n) + "x" + std::to_string(m) +
                                                 " (a record's board is square, 5x5 to 20x20)"));
    // Without --size the record's own size is used, whatever the default is.
    if (sizeGiven && n != size)
        return failure(lineError(head.index, "the record is " + std::to_string(n) + " x " + std::to_string(n) +
                                                 ", not the " + std::to_string(size) + " x " + std::to_string(size) +
                                                 " of --size"));
    Replay replay(n, rule);
    size_t at = 1;
    for (int32_t v[3]; at < lines.size() && numbers(lines[at].text, 3, v); ++at) {
        // Record cells count from 1.
        const Move cell{v[0] - 1, v[1] - 1};
        // The message gets the numbers as the record has them, while cell is one lower: "11,11,0"
        // plays 10,10. A 0 turns into -1, which Replay refuses as off the board.
        if (!replay.play(cell, protocolName({v[0], v[1]})))
            return failure(lineError(lines[at].index, replay.in.error));
    }
    // The moves stopped at the first line that is not three numbers. Nothing after them is
    // accepted too; otherwise exactly three lines must follow, the two names and -1.
    const size_t rest = lines.size() - at;
    if (rest > 0) {
        int32_t v[3];
        // If a move comes later, the line that stopped the loop was a damaged move and not a name,
        // so that line gets the blame.
        for (size_t i = at + 1; i < lines.size(); ++i)
            if (numbers(lines[i].text, 3, v))
                return failure(lineError(lines[at].index, quote(lines[at].text) + " is not a move (x,y,ms)"));
        if (rest < 3) return failure(lineError(lines.back().index, "the record ends before its two names and -1"));
        if (lines[at + 2].text != "-1")
            return failure(lineError(lines[at + 2].index,
                                     quote(lines[at + 2].text) + " where -1 should end the record"));
        if (rest > 3)
            return failure(lineError(lines[at + 3].index,
                                     quote(lines[at + 3].text) + " after the end of the record"));
    }
    return replay.done();
}

InputPosition readBoard(const std::vector<std::string_view>& raw, int32_t size, Rule rule) {
    InputPosition in = emptyPosition(size, rule);
    int32_t own = 0, opponent = 0;
    bool started = false, finished = false;
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string_view t = trimmed(raw[i]);
        if (t.empty()) continue;
        if (finished) return failure(lineError(i, quote(t) + " after DONE"));
        // The BOARD line may be missing. A second one, or one after a stone, is not skipped but
        // fails below as a stone.
        if (t == "BOARD" && !started) {
            started = true;
            continue;
        }
        started = true;
        if (t == "DONE") {
            finished = true;
            continue;
        }
        int32_t v[3];
        if (!numbers(t, 3, v) || (v[2] != 1 && v[2] != 2))
            return failure(lineError(i, quote(t) + " is not a stone (x,y,c with c 1 or 2)"));
        if (v[0] >= size || v[1] >= size)
            return failure(lineError(i, protocolName({v[0], v[1]}) + " is not a cell of the " +
                                            std::to_string(size) + " x " + std::to_string(size) + " board"));
        // Until all lines are read the cells hold the input's 1 and 2, which mean the side to move
        // and the other side, not colours.
        auto& cell = in.position.cells[v[1] * size + v[0]];
        if (cell) return failure(lineError(i, "the cell " + protocolName({v[0], v[1]}) + " holds two stones"));
        cell = static_cast<uint8_t>(v[2]);
        (v[2] == 1 ? own : opponent) += 1;
    }
    if (!finished) return failure("the BOARD lines end without DONE");
    // The side to move (1) is black when both have as many stones.
    if (own != opponent && own + 1 != opponent)
        return failure("the stones fit no game with 1 to move: 1 has " + std::to_string(own) + ", 2 has " +
                       std::to_string(opponent));
    // With 3 stones each, 1 is black and to move; with 3 against 4, 1 is white, since black has
    // played once more.
    const bool ownBlack = own == opponent;
    // Swaps the meaning of 1 and 2 to colours in one pass, possible only now that the counts have
    // told who is black.
    for (auto& c : in.position.cells)
        if (c) c = static_cast<uint8_t>((c == 1) == ownBlack ? Black : White);
    in.toMove = ownBlack ? Black : White;
    return in;
}

}  // namespace

InputPosition readMoveList(std::string_view text, int32_t size, Rule rule) {
    Replay replay(size, rule);
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        size_t end = i;
        while (end < text.size() && !isSpace(text[end])) ++end;
        // Only blanks were left, so the list ends here; an empty list gives the empty board with
        // black to move.
        if (end == i) break;
        const std::string_view token = text.substr(i, end - i);
        i = end;
        const auto m = readCellName(token, size);
        if (!m) {
            int32_t v[2];
            // Picks the message: on a 15 x 15 board "18,3" has the form of a cell but lies
            // outside, while "foo" is no cell at all.
            const bool shaped = numbers(token, 2, v) || (token.size() <= 3 && readCellName(token, MaxBoardSize));
            return failure("move " + std::to_string(replay.played + 1) + ": " + quote(token) + " is not " +
                           (shaped ? "a cell of the " + std::to_string(size) + " x " + std::to_string(size) + " board"
                                   : "a cell (h8 or 7,7)"));
        }
        // play has already put the reason in replay.in.
        if (!replay.play(*m, token)) return replay.in;
    }
    return replay.done();
}

InputPosition readPositionText(std::string_view text, int32_t size, bool sizeGiven, Rule rule) {
    const std::vector<std::string_view> lines = splitLines(text);
    std::string_view first;
    for (const auto l : lines)
        if (!(first = trimmed(l)).empty()) break;
    // Compared without the blank after the word, so a damaged first line still reaches readRecord
    // and gets its exact error.
    if (first.substr(0, 9) == "Piskvorky") return readRecord(lines, size, sizeGiven, rule);
    int32_t v[3];
    // Three numbers mean BOARD lines without their header; "7,7" has only two and goes on to the
    // move list.
    if (first == "BOARD" || numbers(first, 3, v)) return readBoard(lines, size, rule);
    return readMoveList(text, size, rule);
}

std::optional<Rule> readRule(std::string_view name) {
    if (name == "freestyle") return Rule::Freestyle;
    if (name == "standard") return Rule::Standard;
    if (name == "renju") return Rule::Renju;
    if (name == "caro") return Rule::Caro;
    if (name == "caro-exact") return Rule::CaroExact;
    // INFO rule numbers, as a manager sends them: the rule bits 1, 4 and 8,
    // and bit 2, a continuous game, which names no rule of its own.
    if (const auto n = number(name); n && *n <= 15) return ruleFromInfo(*n);
    return std::nullopt;
}

bool readGamePositions(std::istream& in, std::vector<GamePosition>& out, std::string& error) {
    std::string line;
    // n counts blank and comment lines too, so the game number in a label is its line in the file.
    for (int32_t n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string ruleText, move;
        int32_t size = 0;
        // A missing or unreadable size leaves 0, which the range test below refuses.
        words >> ruleText >> size;
        std::vector<std::string> moves;
        while (words >> move) moves.push_back(move);
        const auto rule = readRule(ruleText);
        if (!rule || size < MinBoardSize || size > MaxBoardSize) {
            error = "line " + std::to_string(n) + ": not a game (rule, size, moves)";
            return false;
        }
        std::string prefix;
        // Stops one short of the last move: five moves give the positions after 1 to 4 moves, and
        // a game of one move gives none.
        for (size_t k = 0; k + 1 < moves.size(); ++k) {
            prefix += moves[k] + " ";
            InputPosition p = readMoveList(prefix, size, *rule);
            // Every longer beginning contains this one, so the game ends here without an error,
            // and the positions already listed stay.
            if (!p.error.empty() || !positionProblem(p.position).empty()) break;
            const std::string label = ruleText + " game " + std::to_string(n) + " move " + std::to_string(k + 1);
            for (const int32_t side : {p.toMove, otherColour(p.toMove)}) {
                p.position.attacker = side;
                out.push_back({label + (side == p.toMove ? " to move" : " other"), p.position});
            }
        }
    }
    return true;
}
