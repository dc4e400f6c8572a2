#!/usr/bin/env bash
# Answer time on a loaded machine: the referee plays brain against brain while
# busy loops keep every core occupied; fails if any answer is later than
# timeout_turn (or illegal). Prints the largest answer as a fraction of it.
#   tools/load_test.sh [TURNS...]          (default: 200 1000 5000)
# Env: BUILD (default build), BRAIN (default the build's brain), LOAD_PROCS
# (default nproc), GAMES and MAX_MOVES to override the per-turn defaults.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
referee=$build/tools/referee/referee
brain=${BRAIN:-$build/pbrain-quintet}
procs=${LOAD_PROCS:-$(nproc)}
turns=("$@")
[ ${#turns[@]} -gt 0 ] || turns=(200 1000 5000)
[ -x "$referee" ] && [ -x "${brain%% *}" ] || { echo "build the referee and the brain in $build first" >&2; exit 2; }

# Games and move caps per turn time keep the whole run near two minutes.
games_for() { case $1 in 200) echo 4 ;; 1000) echo 2 ;; *) echo 1 ;; esac; }
moves_for() { case $1 in 200) echo 30 ;; 1000) echo 20 ;; *) echo 12 ;; esac; }

load=()
stop_load() {
    local p
    for p in "${load[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${load[@]}"; do wait "$p" 2>/dev/null || true; done
    load=()
}
trap stop_load EXIT
for ((i = 0; i < procs; i++)); do
    sh -c 'while :; do :; done' &
    load+=($!)
done
echo "load: $procs busy loops on $(nproc) cores"

status=0
summary=()
for turn in "${turns[@]}"; do
    log=$(mktemp)
    if "$referee" --brain1 "$brain" --brain2 "$brain" --turn "$turn" --match 0 \
        --games "${GAMES:-$(games_for "$turn")}" --max-moves "${MAX_MOVES:-$(moves_for "$turn")}" >"$log" 2>&1; then
        result=ok
    else
        result=FAIL
        status=1
        cat "$log"
    fi
    line=$(grep -o 'largest answer .*' "$log" | tail -1 || true)
    summary+=("timeout_turn $turn ms: $result, ${line:-no summary}")
    rm -f "$log"
done
stop_load
printf '%s\n' "${summary[@]}"
exit $status
