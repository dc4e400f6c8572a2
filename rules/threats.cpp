#include "rules/threats.h"

#include "rules/rules.h"

namespace {

struct Judge {
    const Board& board;
    int32_t size, side, other;
    bool black;
    Rule rule;
    Board scratch;  // the board with the stones a question supposes

    // With side's stone on m, the four along s that no single stone of the
    // other side stops.
    bool unstoppable(Move m, LineStep s) {
        std::array<Move, 2> ends;
        const int32_t n = lineCompletions(board, size, m, side, black, rule, s, ends);
        if (n == 0 || (n == 1 && (rule != Rule::Renju || black))) return false;
        scratch.set(m.x, m.y, side);
        bool stands = true;
        if (n == 2) {
            // Caro's five counts no longer once both ends are closed, so
            // each completion must survive a block of the other.
            for (int32_t i = 0; i < 2 && stands; ++i) {
                const Move block = ends[1 - i];
                scratch.set(block.x, block.y, other);
                stands = winsOnLine(scratch, size, ends[i], side, black, rule, s);
                scratch.set(block.x, block.y, CellEmpty);
            }
        } else {
            stands = renjuFoul(scratch, size, ends[0], other) != Foul::None;
        }
        scratch.set(m.x, m.y, CellEmpty);
        return stands;
    }

    Threat at(Move m) {
        if (winsAt(board, size, m, side, black, rule)) return Threat::Four;
        bool straight = false;
        for (const LineStep s : LineSteps) straight = straight || unstoppable(m, s);
        if (!straight) return Threat::None;
        if (rule == Rule::Renju && black && renjuFoul(board, size, m, side) != Foul::None) return Threat::None;
        return Threat::OpenThree;
    }
};

}  // namespace

ThreatMap threatsOf(const Board& board, int32_t size, int32_t side, bool black, Rule rule) {
    ThreatMap map{};
    Judge judge{board, size, side, side == CellOwn ? CellOpponent : CellOwn, black, rule, board};
    for (int32_t x = PlayFirst; x < PlayFirst + size; ++x)
        for (int32_t y = PlayFirst; y < PlayFirst + size; ++y)
            if (board.at(x, y) == CellEmpty) map[Board::index(x, y)] = judge.at({x, y});
    return map;
}
