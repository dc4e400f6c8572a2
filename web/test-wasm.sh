#!/usr/bin/env bash
# The wasm brain against the native one. Runs after web/build.sh and the native build:
#   web/test-wasm.sh [native brain]   (default $QUINTET_NATIVE_BRAIN, else build/pbrain-quintet)
# - the protocol transcripts (tests/corpus/), what the native end-to-end tests feed, and a few
#   hundred generated positions (on 20 x 20, 15 x 15 and 6 x 6), through both brains: the same
#   output but for time numbers;
# - the worker form against the native brain, line by line;
# - the page's solver worker against quintet-solve (beside the native brain): the same JSON
#   on a sample of the solver bench's positions;
# - the Node form over pipes kept open, and on descriptors that answer EAGAIN;
# - the bench of page games: each offered setting plays differently from the others;
# - the bench under Node: the same signature as the native bench. Its speed against the
#   native bench and the size of the site are printed as figures, never checked.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-${QUINTET_NATIVE_BRAIN:-build/pbrain-quintet}}
out=build-web
brain=$out/node/pbrain-quintet.js
[ -x "$native" ] || { echo "web/test-wasm.sh: no native brain at $native (build it first)" >&2; exit 1; }
[ -f "$brain" ] && [ -f "$out/site/brain-worker.js" ] || { echo "web/test-wasm.sh: run web/build.sh first" >&2; exit 1; }
command -v python3 >/dev/null || { echo "web/test-wasm.sh: needs python3" >&2; exit 1; }

positions=$out/tests/positions
rm -rf "$positions"
mkdir -p "$positions"
node "$out/cmake/web/position-transcripts.js" "$positions" 300
for size in 15 6; do node "$out/cmake/web/position-transcripts.js" "$positions" 100 "$size"; done
node web/tests/wasm/compare.mjs "$native" "$brain" tests/corpus/*.txt web/tests/wasm/board_sizes/*.txt "$positions"/*.txt
node web/tests/wasm/worker_check.mjs "$native" "$out/site/brain-worker.js"
solve_tool=$(dirname "$native")/tools/solve/quintet-solve
if [ -x "$solve_tool" ]; then
    node web/tests/wasm/solver_check.mjs "$solve_tool" "$out/site/solver-worker.js" bench/solver_positions.txt
else
    echo "no quintet-solve at $solve_tool: the solver worker's check skipped"
fi
python3 tools/windows/pipe_check.py node "$brain"
python3 web/tests/wasm/nonblocking_check.py node "$brain"
# The bench of page games: the page's controller against the scripted player, on the wasm
# brain, once for each offered setting; they must play differently.
for size in 20 15; do BENCH_SIZE=$size node web/tests/bench/page-games.mjs node "$brain"; done

# The bench: the signature must be the native one. Five runs of each, taken in turn; the
# median of the five wasm/native ratios of search time is the speed figure.
native_bench=$(dirname "$native")/bench/quintet-bench
signature() { sed -n 's/^brain *\(nodes .* roots [0-9a-f]*\) .*/\1/p'; }
seconds() { sed -n 's/^brain .* \([0-9.]*\) s .*/\1/p'; }
if [ -x "$native_bench" ]; then
    ratios=()
    for _ in 1 2 3 4 5; do
        w=$(node "$out/node/quintet-bench.js" --fast-only)
        n=$("$native_bench" --fast-only)
        [ "$(signature <<<"$w")" = "$(signature <<<"$n")" ] || {
            printf 'bench signature differs:\n  wasm:   %s\n  native: %s\n' "$w" "$n" >&2
            exit 1
        }
        ratios+=("$(awk -v w="$(seconds <<<"$w")" -v n="$(seconds <<<"$n")" 'BEGIN { print w / n }')")
    done
    echo "bench signature identical ($(signature <<<"$n"))"
    printf '%s\n' "${ratios[@]}" | sort -g | awk '{ r[NR] = $1 } END {
        printf "speed: the wasm search takes %.2fx the native search time on the bench (median of %d pairs, %.2f to %.2f)\n", r[3], NR, r[1], r[NR] }'
else
    echo "no native bench at $native_bench: signature and speed ratio skipped"
fi
size=$(find "$out/site" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
packed=$(find "$out/site" -type f -exec cat {} + | gzip -9 | wc -c)
echo "site: $size bytes in $(find "$out/site" -type f | wc -l) files ($packed gzipped), brain-worker.js $(stat -c %s "$out/site/brain-worker.js"), solver-worker.js $(stat -c %s "$out/site/solver-worker.js")"
