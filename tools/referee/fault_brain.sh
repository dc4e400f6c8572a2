#!/bin/sh
# A brain that breaks one rule, to check that the referee catches it.
# Usage: fault_brain.sh MODE; it plays legal moves along the top rows first.
mode=$1
n=0
used=""
reply() { printf '%s\r\n' "$1"; }
move() {
    n=$((n + 1))
    case $mode in
        offboard) [ $n -ge 3 ] && { reply "20,5"; return; } ;;
        occupied) [ $n -ge 3 ] && { reply "$last"; return; } ;;
        garbage) [ $n -ge 3 ] && { reply "10 10"; return; } ;;
        late) [ $n -ge 3 ] && sleep 0.5 ;;
        crash) [ $n -ge 3 ] && kill -SEGV $$ ;;
    esac
    reply "MESSAGE thinking"
    # The next cell along the top rows that neither side has taken.
    while :; do
        cell="$((n % 20)),$((n / 20))"
        case $used in *"|$cell|"*) n=$((n + 1)) ;; *) break ;; esac
    done
    used="$used|$cell|"
    reply "$cell"
}
while IFS= read -r line; do
    line=$(printf '%s' "$line" | tr -d '\r')
    case $line in
        START*) [ "$mode" = refuse ] && reply "ERROR no thanks" || reply OK ;;
        BEGIN|DONE) move ;;
        TURN*) last=${line#TURN }; used="$used|$last|"; move ;;
        END) [ "$mode" = badexit ] && exit 3; exit 0 ;;
    esac
done
