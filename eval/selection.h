// From the sorted working list: the moves worth searching and the value of
// the position.
#pragma once

#include <array>
#include <cstdint>

#include "eval/candidates.h"
#include "protocol/game_state.h"

constexpr int32_t selectionWidth = 5;

struct BestScores {
    int32_t own = 0;       // best CellOwn candidate, 0 when there is none
    int32_t opponent = 0;  // best CellOpponent candidate
};

BestScores bestScores(const WorkingList& sorted);

// One entry per cell: a later candidate on a cell already chosen adds nothing
// (its score is never higher, the list being sorted). Returns whether c was
// a new cell.
inline bool admitCandidate(CandidateList& out, const Candidate& c) {
    for (auto e = out.begin() + 1; e != out.end(); ++e)
        if (e->x == c.x && e->y == c.y) {
            if (c.score > e->score) e->score = c.score;
            return false;
        }
    out.push_back(Candidate{c.x, c.y, c.score});
    return true;
}
// What the selection reads of a candidate: its board index and its score.
struct CellScore {
    int32_t cell;
    int32_t score;
};
// admitCandidate for a walk that reads the list highest score first, where a
// later candidate on a chosen cell never raises it: a bit per cell says
// whether the cell is chosen, instead of a walk over the chosen moves.
struct ChosenCells {
    std::array<uint64_t, (BoardCells + 63) / 64> bits{};
    bool operator()(CandidateList& out, const CellScore& c) {
        const uint64_t bit = uint64_t{1} << (c.cell & 63);
        if (bits[c.cell >> 6] & bit) return false;
        bits[c.cell >> 6] |= bit;
        out.push_back(Candidate{c.cell / BoardSide, c.cell % BoardSide, c.score});
        return true;
    }
    bool operator()(CandidateList& out, const Candidate& c) { return (*this)(out, CellScore{c.x * BoardSide + c.y, c.score}); }
};
// Writes the header and the chosen moves (x, y, score only) to out; returns the count.
int32_t selectCandidates(const WorkingList& sorted, CandidateList& out);

// The same walk over candidates 1..n read through at(k), which lets a caller
// sort only as far as the walk reads, each admitted by admit(out, c): at
// gives a Candidate, or a CellScore for ChosenCells.
template <typename At, typename Admit>
int32_t selectCandidatesWith(int32_t n, At at, Admit admit, CandidateList& out) {
    out.assign(1, Candidate{});
    if (n == 0) return 0;
    const int32_t first = at(1).score;
    int32_t anchorScore = 0, count = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const auto& c = at(k);
        const int32_t s = c.score;
        if (s >= LevelFour) {
        } else if (s >= LevelOpenThree) {
            if (first >= LevelFour) break;
        } else if (s >= LevelThree) {
            if (first >= LevelOpenThree && count >= selectionWidth + 2) break;
            if (count >= selectionWidth && s < anchorScore) break;
            if (anchorScore == 0) anchorScore = s;
        } else if (s >= LevelOpenTwo) {
            if (first >= LevelOpenThree) break;
            if (count >= selectionWidth && s < anchorScore) break;
            if (anchorScore == 0) anchorScore = s;
        } else {
            if (count >= selectionWidth) break;
        }
        count += admit(out, c);
    }
    out[0].score = count;
    return count;
}
template <typename At>
int32_t selectCandidatesFrom(int32_t n, At at, CandidateList& out) {
    return selectCandidatesWith(n, at, admitCandidate, out);
}
// From CellOwn's point of view; on equal threats the side to move is favoured.
int32_t positionValue(const BestScores& best, int32_t side);
