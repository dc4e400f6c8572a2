// quintet-solver-bench: the forced-win solver on a fixed set of positions
// from real games (bench/solver_positions.txt), a VCF and a VCT at the
// default bounds for each side of each position (or of every Nth solve,
// --every N): how many found, the median and worst time and nodes, and the
// solver's memory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "position_input.h"
#include "solver/solve.h"

#ifndef SOLVER_POSITIONS
#define SOLVER_POSITIONS "bench/solver_positions.txt"
#endif

namespace {

// The process's peak resident set in KiB, from /proc (0 where there is none).
long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kib = 0;
    while (status >> key)
        if (key == "VmHWM:") {
            status >> kib;
            return kib;
        }
    return 0;
}

struct Tally {
    std::vector<double> ms;
    std::vector<uint64_t> nodes;
    int found = 0, none = 0, proofs = 0, budget = 0;
    std::string worstLabel;
    double worst = 0;
};

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))];
}

void report(const char* kind, const Tally& t) {
    std::vector<double> nodes(t.nodes.begin(), t.nodes.end());
    std::printf("%s: %zu solves, %d found, %d none (%d proved absent, %d out of nodes)\n", kind, t.ms.size(), t.found,
                t.none, t.proofs, t.budget);
    std::printf("  time ms: median %.3f, 90%% %.3f, worst %.3f (%s)\n", percentile(t.ms, 0.5), percentile(t.ms, 0.9),
                t.worst, t.worstLabel.c_str());
    std::printf("  nodes: median %.0f, worst %.0f\n", percentile(nodes, 0.5), percentile(nodes, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = SOLVER_POSITIONS;
    int repeat = 1;
    size_t every = 1;
    bool vcf = true, vct = true, each = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--file") && i + 1 < argc) path = argv[++i];
        else if (!std::strcmp(argv[i], "--repeat") && i + 1 < argc) repeat = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--every") && i + 1 < argc) every = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--vcf-only")) vct = false;
        else if (!std::strcmp(argv[i], "--vct-only")) vcf = false;
        else if (!std::strcmp(argv[i], "--each")) each = true;
        else {
            std::fprintf(stderr,
                         "usage: quintet-solver-bench [--file F] [--repeat N] [--every N] [--vcf-only | --vct-only] [--each]\n");
            return 2;
        }
    }
    std::vector<GamePosition> cases;
    std::ifstream in(path);
    std::string error = "cannot read it";
    if (!in || !readGamePositions(in, cases, error) || cases.empty()) {
        std::fprintf(stderr, "quintet-solver-bench: %s: %s\n", path, error.c_str());
        return 1;
    }
    const long before = peakResidentKiB();
    Solver solver;
    // The table is allocated by the first solve; no position pays for it.
    solve(solver, cases.front().position, {});
    for (const SolveKind kind : {SolveKind::Vcf, SolveKind::Vct}) {
        if ((kind == SolveKind::Vcf && !vcf) || (kind == SolveKind::Vct && !vct)) continue;
        Tally t;
        SolveRequest request;
        request.kind = kind;
        for (size_t i = 0; i < cases.size(); i += every) {
            const GamePosition& c = cases[i];
            double best = 0;
            SolveResult r;
            // The fastest of the repeats: the machine's noise only ever adds.
            for (int k = 0; k < repeat; ++k) {
                r = solve(solver, c.position, request);
                best = k ? std::min(best, r.ms) : r.ms;
            }
            t.ms.push_back(best);
            t.nodes.push_back(r.nodes);
            if (best > t.worst) t.worst = best, t.worstLabel = c.label;
            if (r.outcome == SolveOutcome::Found) ++t.found;
            else ++t.none, t.proofs += r.proof, t.budget += r.nodes >= nodeBudget(request);
            if (each)
                std::printf("%s %s: %s, %llu nodes, %.3f ms\n", kindName(kind), c.label.c_str(), r.text.c_str(),
                            static_cast<unsigned long long>(r.nodes), best);
        }
        report(kindName(kind), t);
    }
    std::printf("memory: the table %zu KiB; the process's peak resident set grew by %ld KiB while solving\n",
                TableEntries * sizeof(TableEntry) / 1024, peakResidentKiB() - before);
    return 0;
}
