// Temporary stand-in until the position evaluation lands: no candidates, value 0.
#include "eval/evaluate.h"

int32_t evaluatePosition(GameState& game, const Board&, CandidateList& out, int32_t) {
    game.scoreBoardCount = wrapAdd(game.scoreBoardCount, 1);
    out.assign(1, Candidate{});
    return 0;
}
