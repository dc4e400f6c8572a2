#!/usr/bin/env bash
# Plays long games against the brain and samples its resident memory after
# every move; fails if memory grows after the first moves.
#   tools/memory_test.sh [BRAIN] [TURN_MS] [GAMES] [MOVES] [SLACK_KB]
set -euo pipefail
brain=${1:-build/pbrain-quintet}
turn_ms=${2:-100}
games=${3:-3}
moves=${4:-180}      # opponent moves per game; 1 + 2 * 180 cells of 400
slack_kb=${5:-1024}  # allowed growth after the warm-up
warmup=10

coproc BRAIN { exec "$brain"; }
pid=$BRAIN_PID
trap 'kill "$pid" 2>/dev/null || true' EXIT

send() { printf '%s\r\n' "$1" >&"${BRAIN[1]}"; }
reply() {  # next line that is not a MESSAGE, CR removed
    local line
    while IFS= read -r -t 60 line <&"${BRAIN[0]}"; do
        line=${line%$'\r'}
        [[ $line == MESSAGE* ]] || { printf '%s' "$line"; return 0; }
    done
    echo "no reply from the brain" >&2
    exit 1
}
status_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }

send "INFO timeout_turn $turn_ms"
send "INFO timeout_match 0"
base_kb= max_kb=0 samples=0 seed=12345
for ((g = 1; g <= games; g++)); do
    send "START 20"; [[ $(reply) == OK ]] || { echo "START refused" >&2; exit 1; }
    declare -A taken=()
    send BEGIN; taken[$(reply)]=1
    for ((m = 1; m <= moves; m++)); do
        # The opponent plays a pseudo-random empty cell.
        while :; do
            seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
            cell="$(( seed % 20 )),$(( (seed / 20) % 20 ))"
            [[ -z ${taken[$cell]:-} ]] && break
        done
        taken[$cell]=1
        send "TURN $cell"
        own=$(reply)
        [[ $own =~ ^[0-9]+,[0-9]+$ && -z ${taken[$own]:-} ]] || { echo "bad move '$own' after $cell" >&2; exit 1; }
        taken[$own]=1
        rss=$(status_kb VmRSS)
        samples=$((samples + 1))
        [[ $samples == "$warmup" ]] && base_kb=$rss
        [[ -n $base_kb && $rss -gt $max_kb ]] && max_kb=$rss
        [[ $m == 1 && $g == 1 ]] && first_kb=$rss
    done
    unset taken
    echo "game $g: $moves moves, VmRSS ${rss} kB"
done
hwm=$(status_kb VmHWM)
send END
wait "$pid" || { echo "brain exited non-zero" >&2; exit 1; }
trap - EXIT
growth=$((max_kb - base_kb))
echo "VmRSS after move 1: ${first_kb} kB, after move $warmup: ${base_kb} kB, largest after that: ${max_kb} kB (growth ${growth} kB), last: ${rss} kB; VmHWM ${hwm} kB"
if ((growth > slack_kb)); then
    echo "FAIL: resident memory grew by ${growth} kB (> ${slack_kb} kB) over ${samples} moves" >&2
    exit 1
fi
