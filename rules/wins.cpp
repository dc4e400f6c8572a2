#include "rules/rules.h"

namespace {

// The line through m along s as side would see it with its stones on m and
// on the supposed cells; cells off the playing area read as the edge.
struct SideLine {
    const Board& board;
    int32_t size;
    Move m;
    LineStep s;
    int32_t side;
    std::span<const Move> supposed;

    int32_t at(int32_t k) const {
        const int32_t x = m.x + k * s.dx, y = m.y + k * s.dy;
        if (!inPlayingArea(x, y, size)) return CellEdge;
        if (k == 0) return side;
        for (const Move p : supposed)
            if (p.x == x && p.y == y) return side;
        return board.at(x, y);
    }
};

// The run of side through m: the first cells not side's, back and ahead steps away.
struct Run {
    int32_t back = 1, ahead = 1;
};
Run runOf(const SideLine& line) {
    Run r;
    while (line.at(-r.back) == line.side) ++r.back;
    while (line.at(r.ahead) == line.side) ++r.ahead;
    return r;
}

bool runWins(const SideLine& line, Run r, bool black, Rule rule) {
    const int32_t run = r.back + r.ahead - 1;
    const int32_t other = line.side == CellOwn ? CellOpponent : CellOwn;
    // Caro: a five is no win when the other side's stones close both ends;
    // the board's edge closes nothing.
    const bool closed = line.at(-r.back) == other && line.at(r.ahead) == other;
    switch (rule) {
        case Rule::Freestyle: return run >= 5;
        case Rule::Standard: return run == 5;
        case Rule::Renju: return black ? run == 5 : run >= 5;
        case Rule::Caro: return run >= 6 || (run == 5 && !closed);
        case Rule::CaroExact: return run == 5 && !closed;
    }
    return false;
}

bool within(Run r, LineSpan span) { return r.back - 1 <= span.back && r.ahead - 1 <= span.ahead; }

}  // namespace

bool winsOnLine(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule, LineStep s) {
    return winsOnLineWith(board, size, m, side, black, rule, s, {});
}

bool winsOnLineWith(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule, LineStep s,
                    std::span<const Move> supposed, LineSpan span) {
    const SideLine line{board, size, m, s, side, supposed};
    const Run r = runOf(line);
    return within(r, span) && runWins(line, r, black, rule);
}

int32_t lineCompletions(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule, LineStep s,
                        std::array<Move, 2>& out, LineSpan span) {
    const SideLine line{board, size, m, s, side, {}};
    const Run r = runOf(line);
    int32_t n = 0;
    // A five through m grows from its run, so only the first cell past each
    // end can complete it.
    for (const int32_t k : {-r.back, r.ahead}) {
        const Move e{m.x + k * s.dx, m.y + k * s.dy};
        if (line.at(k) != CellEmpty || k < -span.back || k > span.ahead) continue;
        const Move held[] = {m};
        if (winsOnLineWith(board, size, e, side, black, rule, s, held, {span.back + k, span.ahead - k}))
            out[n++] = e;
    }
    return n;
}

bool winsAt(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule) {
    for (const LineStep s : LineSteps)
        if (winsOnLine(board, size, m, side, black, rule, s)) return true;
    return false;
}
