// Renju's forbidden moves for black: an overline, two fours at once, or two
// open threes at once, unless the same stone makes an exact five. A three is
// open only if the stone that makes it a straight four may itself be played
// and makes no five of its own (as the managers' referees judge it), so the
// test recurses on the board with the stones it supposes placed.
#include <array>

#include "rules/line_steps.h"
#include "rules/rules.h"

namespace {

// Stones supposed placed at once, and cells tested in one question: far more
// than any real position asks (a three's completion seldom needs a second
// level), so that a crafted board cannot make the test run away. Past either,
// a cell counts as allowed.
constexpr int32_t MaxSupposed = 16;
constexpr int32_t MaxTests = 4096;

// The board as black would see it with the supposed stones on it.
struct View {
    const Board& board;
    int32_t size, black;
    std::array<int32_t, MaxSupposed> supposed{};
    int32_t count = 0;
    int32_t tests = 0;

    bool supposedAt(int32_t index) const {
        for (int32_t i = 0; i < count; ++i)
            if (supposed[i] == index) return true;
        return false;
    }
    bool blackAt(int32_t x, int32_t y) const {
        if (!inPlayingArea(x, y, size)) return false;
        const int32_t index = Board::index(x, y);
        return board.cells[index] == black || supposedAt(index);
    }
    bool emptyAt(int32_t x, int32_t y) const {
        return inPlayingArea(x, y, size) && board.at(x, y) == CellEmpty && !supposedAt(Board::index(x, y));
    }
};

// Black stones in a row through (x, y) along s, (x, y) counted as one.
int32_t runThrough(const View& v, int32_t x, int32_t y, LineStep s) {
    int32_t n = 1;
    for (int32_t k = 1; v.blackAt(x + k * s.dx, y + k * s.dy); ++k) ++n;
    for (int32_t k = 1; v.blackAt(x - k * s.dx, y - k * s.dy); ++k) ++n;
    return n;
}

// The first cell past the run through m, going by sign along s.
Move pastRun(const View& v, Move m, LineStep s, int32_t sign) {
    int32_t k = 1;
    while (v.blackAt(m.x + sign * k * s.dx, m.y + sign * k * s.dy)) ++k;
    return {m.x + sign * k * s.dx, m.y + sign * k * s.dy};
}

bool makesExactFive(const View& v, Move e, LineStep s) { return v.emptyAt(e.x, e.y) && runThrough(v, e.x, e.y, s) == 5; }

// Fours through the black stone on m along s: each empty cell that would make
// exactly five with it, but a straight four (two such cells around four in a
// row) is one four.
int32_t foursThrough(const View& v, Move m, LineStep s) {
    const int32_t cells = makesExactFive(v, pastRun(v, m, s, -1), s) + makesExactFive(v, pastRun(v, m, s, 1), s);
    return cells == 2 && runThrough(v, m.x, m.y, s) == 4 ? 1 : cells;
}

// Four in a row through m along s, each end an empty cell that makes exactly five.
bool straightFour(const View& v, Move m, LineStep s) {
    return runThrough(v, m.x, m.y, s) == 4 && makesExactFive(v, pastRun(v, m, s, -1), s) &&
           makesExactFive(v, pastRun(v, m, s, 1), s);
}

// Exactly five in a row through the black stone on m, in any direction.
bool fiveThrough(const View& v, Move m) {
    for (const LineStep s : LineSteps)
        if (runThrough(v, m.x, m.y, s) == 5) return true;
    return false;
}

Foul foulOf(View& v, Move m);

// The ways a three through the black stone on m along s could become a
// straight four: the cells at the ends of its run where a stone would make
// one and no five elsewhere. The three is open if black may play one.
int32_t straightFourCells(View& v, Move m, LineStep s, std::array<Move, 2>& out) {
    int32_t n = 0;
    for (int32_t sign : {-1, 1}) {
        const Move e = pastRun(v, m, s, sign);
        if (!v.emptyAt(e.x, e.y) || v.count == MaxSupposed) continue;
        v.supposed[v.count++] = Board::index(e.x, e.y);
        if (straightFour(v, m, s) && !fiveThrough(v, e)) out[n++] = e;
        --v.count;
    }
    return n;
}

// Too few black stones near m for any forbidden shape (see foulPossible).
bool plainlyAllowed(const View& v, Move m) {
    std::array<int32_t, 4> within3{}, within4{};
    for (int32_t d = 0; d < 4; ++d) {
        const LineStep s = LineSteps[d];
        for (int32_t k = 1; k <= 4; ++k) {
            const int32_t n = v.blackAt(m.x + k * s.dx, m.y + k * s.dy) + v.blackAt(m.x - k * s.dx, m.y - k * s.dy);
            within4[d] += n;
            if (k <= 3) within3[d] += n;
        }
    }
    return !foulPossible(within3, within4);
}

Foul foulOf(View& v, Move m) {
    if (plainlyAllowed(v, m) || v.count == MaxSupposed || ++v.tests > MaxTests) return Foul::None;
    v.supposed[v.count++] = Board::index(m.x, m.y);
    bool five = false, overline = false;
    for (const LineStep s : LineSteps) {
        const int32_t run = runThrough(v, m.x, m.y, s);
        five |= run == 5;
        overline |= run > 5;
    }
    Foul foul = Foul::None;
    if (!five) {
        std::array<int32_t, 4> fours{};
        for (int32_t d = 0; d < 4; ++d) fours[d] = foursThrough(v, m, LineSteps[d]);
        if (overline) foul = Foul::Overline;
        else if (fours[0] + fours[1] + fours[2] + fours[3] >= 2) foul = Foul::DoubleFour;
        else {
            // A line that holds a four is not also counted as a three. Which
            // ways black may play is asked only of two lines or more.
            std::array<std::array<Move, 2>, 4> ways;
            std::array<int32_t, 4> n{};
            int32_t lines = 0;
            for (int32_t d = 0; d < 4; ++d)
                if (fours[d] == 0) lines += (n[d] = straightFourCells(v, m, LineSteps[d], ways[d])) > 0;
            int32_t threes = 0;
            for (int32_t d = 0; d < 4 && lines >= 2 && threes < 2; ++d)
                for (int32_t i = 0; i < n[d]; ++i)
                    if (foulOf(v, ways[d][i]) == Foul::None) {
                        ++threes;
                        break;
                    }
            if (threes >= 2) foul = Foul::DoubleThree;
        }
    }
    --v.count;
    return foul;
}

}  // namespace

bool foulPossible(const std::array<int32_t, 4>& within3, const std::array<int32_t, 4>& within4, int32_t fourLine) {
    // An overline, or two fours in one line, holds four of them within four
    // cells; a four three within four cells of its line; an open three two
    // within three, the rest of its straight four. A line that holds a four
    // holds no three.
    int32_t fours = fourLine >= 0, threes = 0;
    for (int32_t d = 0; d < 4; ++d) {
        if (within4[d] >= 4) return true;
        if (d == fourLine) continue;
        fours += within4[d] >= 3;
        threes += within3[d] >= 2;
    }
    return fours >= 2 || threes >= 2;
}

Foul renjuFoul(const Board& board, int32_t size, Move m, int32_t black) {
    if (!inPlayingArea(m.x, m.y, size) || board.at(m.x, m.y) != CellEmpty) return Foul::None;
    View v{board, size, black};
    return foulOf(v, m);
}

bool fiveWithOverline(const Board& board, int32_t size, Move m, int32_t black) {
    bool five = false, overline = false;
    for (const LineStep s : LineSteps) {
        const bool exact = winsOnLine(board, size, m, black, true, Rule::Standard, s);
        five |= exact;
        overline |= !exact && winsOnLine(board, size, m, black, true, Rule::Freestyle, s);
    }
    return five && overline;
}
