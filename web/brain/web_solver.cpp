// The solver worker's entry points: the position's cells go into a buffer of
// the worker's, and one call solves it, the host hearing of its progress.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "solver/solve_c.h"

namespace {

uint8_t cells[20 * 20];

}  // namespace

// The host posts the progress on; it cancels by ending the worker, never through the reply.
EM_JS(int32_t, hostSolverProgress, (int32_t nodes, int32_t moves), {
    Module["solverProgress"](nodes, moves);
    return 0;
});

extern "C" {

EMSCRIPTEN_KEEPALIVE uint8_t* solverCells() { return cells; }

// The JSON text of the solve of the position in the cells buffer.
EMSCRIPTEN_KEEPALIVE const char* solverRun(int32_t size, int32_t rule, int32_t attacker, int32_t kind,
                                           int32_t maxMoves, int32_t maxNodes) {
    return solverSolve(size, rule, cells, attacker, kind, maxMoves, maxNodes,
                       [](void*, int32_t nodes, int32_t moves) { return hostSolverProgress(nodes, moves); }, nullptr);
}

}  // extern "C"
