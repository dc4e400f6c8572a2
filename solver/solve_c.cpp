/*
 * Wraps solve in one C function for hosts that pass plain numbers and pointers. Arguments are
 * copied into a position and a request, checked, and answered with JSON text for either a result
 * or an error. The solver's table and the text live on between calls, so calls must not overlap.
 */
#include "solver/solve_c.h"

#include <string>

#include "solver/solve.h"
#include "solver/solve_json.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
// Keeps the function in the linked output although no C++ code calls it.
#define SOLVER_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define SOLVER_EXPORT
#endif

extern "C" SOLVER_EXPORT const char* solverSolve(int32_t size, int32_t rule, const uint8_t* cells, int32_t attacker,
                                                 int32_t kind, int32_t maxMoves, int32_t maxNodes,
                                                 SolverProgress progress, void* context) {
    // Static, so the table is reused by later calls and the returned pointer outlives this one.
    static Solver solver;
    static std::string text;
    SolvePosition position;
    position.size = size;
    position.rule = ruleFromInfo(rule);
    position.attacker = attacker;
    SolveRequest request;
    request.kind = kind == 1 ? SolveKind::Vct : SolveKind::Vcf;
    request.maxMoves = maxMoves ? maxMoves : DefaultMaxMoves;
    request.maxNodes = maxNodes > 0 ? static_cast<uint64_t>(maxNodes) : 0;
    std::string problem;
    // The size is settled first because it decides how many bytes are read from cells. For a bad
    // size positionProblem returns before it looks at the cells, still empty here.
    if (size < MinBoardSize || size > MaxBoardSize) problem = positionProblem(position);
    else if (!cells) problem = "no cells";
    else if (kind != 0 && kind != 1) problem = "the kind must be VCF (0) or VCT (1)";
    else if (maxNodes < 0) problem = "the node budget must be 0 (the default) or more";
    else if (problem = requestProblem(request); problem.empty()) {
        position.cells.assign(cells, cells + size * size);
        problem = positionProblem(position);
    }
    if (!problem.empty()) return (text = errorJson(problem)).c_str();
    SolveHook hook;
    if (progress)
        hook = [progress, context](uint64_t nodes, int32_t moves) {
            // The count is 64 bits wide but the callback takes 32, so larger counts are held at
            // INT32_MAX.
            return progress(context, static_cast<int32_t>(nodes > INT32_MAX ? INT32_MAX : nodes), moves) != 0;
        };
    const SolveResult result = solve(solver, position, request, hook);
    return (text = resultJson(position, request, result)).c_str();
}
