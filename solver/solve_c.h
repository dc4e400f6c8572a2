// The solver behind one C call, for the page's worker (compiled with emcc)
// and any other host: a position in, the result as JSON text out (the JSON of
// solve_json.h, or {"error":"..."} for a bad position or request).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Called about every 4096 nodes with the nodes spent and the attacker moves
// being searched; a non-zero return cancels the solve.
typedef int32_t (*SolverProgress)(void* context, int32_t nodes, int32_t moves);

// size: 5..20. rule: the INFO rule number (0 freestyle, 1 standard, 4 renju,
// 8 caro, 9 caro with exact five). cells: size * size bytes, cells[y * size +
// x] for protocol x,y: 0 empty, 1 black, 2 white. attacker: the colour the
// win is looked for (1 or 2), as if it were to move. kind: 0 VCF, 1 VCT.
// maxMoves: attacker moves, the five included (0: 20). maxNodes: the node
// budget (0: 1,000,000 for VCF, 2,000,000 for VCT). progress may be null.
// The text stays valid until the next call.
const char* solverSolve(int32_t size, int32_t rule, const uint8_t* cells, int32_t attacker, int32_t kind,
                        int32_t maxMoves, int32_t maxNodes, SolverProgress progress, void* context);

#ifdef __cplusplus
}
#endif
