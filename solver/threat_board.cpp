#include "solver/threat_board.h"

#include "rules/line_steps.h"
#include "rules/rules.h"

namespace {

// Random keys a side and a cell, two sets of them (splitmix64, fixed seeds).
struct Keys {
    std::array<std::array<uint64_t, BoardCells>, 2> key{}, check{};
    Keys() {
        uint64_t state = 0x9e3779b97f4a7c15u;
        auto next = [&state] {
            uint64_t z = state += 0x9e3779b97f4a7c15u;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
            return z ^ (z >> 31);
        };
        for (auto* table : {&key, &check})
            for (auto& side : *table)
                for (auto& k : side) k = next();
    }
};

const Keys TheKeys;

constexpr int32_t stepOf(LineStep s) { return s.dx * BoardSide + s.dy; }
constexpr int32_t Outside = 0x88;

// The kind of a window by its counts, -1 for none.
constexpr std::array<int8_t, 256> KindOf = [] {
    std::array<int8_t, 256> table{};
    for (int32_t v = 0; v < 256; ++v) {
        const int32_t a = v & 15, d = v >> 4;
        int32_t kind = -1;
        if (a < 8 && d == 0) kind = a == 2 ? AttackerTwo : a == 3 ? AttackerThree : a == 4 ? AttackerFour : -1;
        if (d < 8 && a == 0) kind = d == 3 ? DefenderThree : d == 4 ? DefenderFour : -1;
        table[v] = static_cast<int8_t>(kind);
    }
    return table;
}();

// Adds unit (a stone of a side, or minus one) to every window through cell.
void countStone(ThreatBoard& tb, int32_t cell, int32_t unit) {
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t step = stepOf(LineSteps[d]);
        auto& counts = tb.windows[d];
        for (int32_t k = 0, start = cell + WindowOffset; k < 5; ++k, start -= step) {
            const int32_t before = counts[start], after = (before + unit) & 255;
            counts[start] = static_cast<uint8_t>(after);
            const int32_t was = KindOf[before], is = KindOf[after];
            if (was == is) continue;
            const int32_t id = d * WindowSpan + start;
            if (was >= 0) tb.kinds[was].remove(id);
            if (is >= 0) tb.kinds[is].add(id);
        }
    }
}

void toggleKeys(ThreatBoard& tb, int32_t cell, int32_t side) {
    const int32_t s = side == Attacker ? 0 : 1;
    tb.key ^= TheKeys.key[s][cell];
    tb.check ^= TheKeys.check[s][cell];
}

int32_t unitOf(int32_t side) { return side == Attacker ? 1 : 16; }

}  // namespace

void resetThreatBoard(ThreatBoard& tb, int32_t size, Rule rule, bool attackerBlack) {
    tb = ThreatBoard{};
    resetBoard(tb.board, size);
    tb.size = size;
    tb.rule = rule;
    tb.attackerBlack = attackerBlack;
    for (int32_t d = 0; d < 4; ++d) {
        const LineStep s = LineSteps[d];
        tb.windows[d].fill(Outside);
        for (int32_t x = PlayFirst; x <= size; ++x)
            for (int32_t y = PlayFirst; y <= size; ++y)
                if (inPlayingArea(x + 4 * s.dx, y + 4 * s.dy, size)) tb.windows[d][cellIndex(x, y) + WindowOffset] = 0;
    }
}

void placeStone(ThreatBoard& tb, int32_t cell, int32_t side) {
    tb.board.cells[cell] = side;
    toggleKeys(tb, cell, side);
    countStone(tb, cell, unitOf(side));
}

void liftStone(ThreatBoard& tb, int32_t cell, int32_t side) {
    countStone(tb, cell, -unitOf(side));
    toggleKeys(tb, cell, side);
    tb.board.cells[cell] = CellEmpty;
}

// Calls f(first cell, step) for the windows of the set until it returns true;
// returns whether it did.
template <typename F>
bool anyWindow(const WindowSet& set, F f) {
    for (uint64_t used = set.used; used; used &= used - 1) {
        const int32_t w = __builtin_ctzll(used);
        for (uint64_t bits = set.words[w]; bits; bits &= bits - 1) {
            const int32_t id = w * 64 + __builtin_ctzll(bits);
            const int32_t d = id / WindowSpan;
            if (f(id - d * WindowSpan - WindowOffset, stepOf(LineSteps[d]))) return true;
        }
    }
    return false;
}

void cellsOfKind(const ThreatBoard& tb, WindowKind kind, CellList& out, uint8_t* counts) {
    out.count = 0;
    CellSet seen;
    anyWindow(tb.kinds[kind], [&](int32_t start, int32_t step) {
        for (int32_t k = 0, cell = start; k < 5; ++k, cell += step) {
            if (!emptyAt(tb, cell)) continue;
            if (!seen.has(cell)) {
                seen.add(cell);
                out.add(cell);
                if (counts) counts[cell] = 0;
            }
            if (counts) ++counts[cell];
        }
        return false;
    });
}

bool winsWith(const ThreatBoard& tb, int32_t cell, int32_t side) {
    return winsAt(tb.board, tb.size, cellMove(cell), side, isBlack(tb, side), tb.rule);
}

bool mayPlay(const ThreatBoard& tb, int32_t cell, int32_t side) {
    return tb.rule != Rule::Renju || !isBlack(tb, side) ||
           renjuFoul(tb.board, tb.size, cellMove(cell), side) == Foul::None;
}

// The empty cell of a window with four stones of one side.
int32_t gapOf(const ThreatBoard& tb, int32_t start, int32_t step) {
    while (!emptyAt(tb, start)) start += step;
    return start;
}

const WindowSet& foursOf(const ThreatBoard& tb, int32_t side) {
    return tb.kinds[side == Attacker ? AttackerFour : DefenderFour];
}

// A five needs four stones of its side in one window with the cell, and no
// stone of the other side: only the empty cell of such a window is asked.
void winningCells(const ThreatBoard& tb, int32_t side, CellList& out) {
    out.count = 0;
    anyWindow(foursOf(tb, side), [&](int32_t start, int32_t step) {
        const int32_t cell = gapOf(tb, start, step);
        if (!out.has(cell) && winsWith(tb, cell, side)) out.add(cell);
        return false;
    });
}

bool hasWinningCell(const ThreatBoard& tb, int32_t side) {
    return anyWindow(foursOf(tb, side),
                     [&](int32_t start, int32_t step) { return winsWith(tb, gapOf(tb, start, step), side); });
}

// A stone stops a win on w by taking w, or, where a five closed at both
// ends by the other side's stones does not win (caro), by closing it: taking
// the cell just past an end of the run of side's stones through w, on a line
// where w wins. No other rule reads the other side's stones when it judges a
// five, and no other cell changes what caro reads.
void stoppingCells(ThreatBoard& tb, const CellList& wins, int32_t side, CellList& out) {
    out.count = 0;
    if (wins.count == 0) return;
    const int32_t blocker = otherSide(side);
    auto tryCell = [&](int32_t cell) {
        if (!emptyAt(tb, cell) || out.has(cell) || !mayPlay(tb, cell, blocker)) return;
        tb.board.cells[cell] = blocker;
        bool stops = true;
        for (const int16_t w : wins)
            if (w != cell && winsWith(tb, w, side)) {
                stops = false;
                break;
            }
        tb.board.cells[cell] = CellEmpty;
        if (stops) out.add(cell);
    };
    const int32_t first = wins.cells[0];
    tryCell(first);
    if (!judgesClosedEnds(tb.rule)) return;
    const Move m = cellMove(first);
    for (const LineStep s : LineSteps) {
        if (!winsOnLine(tb.board, tb.size, m, side, isBlack(tb, side), tb.rule, s)) continue;
        for (int32_t sign : {-1, 1}) {
            int32_t x = m.x + sign * s.dx, y = m.y + sign * s.dy;
            while (inPlayingArea(x, y, tb.size) && tb.board.at(x, y) == side) x += sign * s.dx, y += sign * s.dy;
            if (inPlayingArea(x, y, tb.size)) tryCell(cellIndex(x, y));
        }
    }
}
