#include "rules/rules.h"

bool winsOnLine(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule, LineStep s) {
    const int32_t other = side == CellOwn ? CellOpponent : CellOwn;
    auto at = [&](int32_t x, int32_t y) { return inPlayingArea(x, y, size) ? board.at(x, y) : CellEdge; };
    // The run of side through m, and the cells just beyond its two ends.
    int32_t back = 1, ahead = 1;
    while (at(m.x - back * s.dx, m.y - back * s.dy) == side) ++back;
    while (at(m.x + ahead * s.dx, m.y + ahead * s.dy) == side) ++ahead;
    const int32_t run = back + ahead - 1;
    // Caro: a five is no win when the other side's stones close both ends;
    // the board's edge closes nothing.
    const bool closed = at(m.x - back * s.dx, m.y - back * s.dy) == other &&
                        at(m.x + ahead * s.dx, m.y + ahead * s.dy) == other;
    switch (rule) {
        case Rule::Freestyle: return run >= 5;
        case Rule::Standard: return run == 5;
        case Rule::Renju: return black ? run == 5 : run >= 5;
        case Rule::Caro: return run >= 6 || (run == 5 && !closed);
        case Rule::CaroExact: return run == 5 && !closed;
    }
    return false;
}

bool winsAt(const Board& board, int32_t size, Move m, int32_t side, bool black, Rule rule) {
    for (const LineStep s : LineSteps)
        if (winsOnLine(board, size, m, side, black, rule, s)) return true;
    return false;
}
