#!/usr/bin/env bash
# Builds the command-loop fuzzer with clang (libFuzzer, ASan, UBSan) and runs it
# for a bounded time, then the solver's input fuzzer for half as long; fails on
# any crash, leak, undefined behaviour or hang.
#   tools/fuzz.sh [SECONDS]     (or FUZZ_SECONDS=...; default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${FUZZ_SECONDS:-60}}
build=${FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUINTET_FUZZ=ON -DQUINTET_TESTS=OFF -DQUINTET_BENCH=OFF -DQUINTET_TOOLS=OFF >/dev/null
cmake --build "$build" -j4 --target command_loop_fuzzer solver_input_fuzzer

# Found inputs go to a scratch corpus so the checked-in seeds stay as written.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$build/fuzz-artifacts"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/command_loop_fuzzer" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -dict=tests/fuzz/protocol.dict -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/" \
    "$work/corpus" tests/corpus

# The solver's position reader and search, for half as long, from its own seeds.
mkdir -p "$work/solver-corpus"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/tests/fuzz/solver_input_fuzzer" \
    -max_total_time="$(( (seconds + 1) / 2 ))" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
    "$work/solver-corpus" tests/corpus_solver
