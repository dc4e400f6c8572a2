#!/usr/bin/env bash
# Builds the Gomocup delivery pbrain-quintet.exe with MinGW-w64 and tests the
# real exe under wine, headless, in a throwaway wine prefix:
#   1. cross build (brain only) with its zip, and a Linux reference build;
#   2. the exe is a 64-bit console program importing only Windows' own DLLs;
#   3. protocol transcripts: exact output bytes and exit status of the exe
#      under wine equal those of the Linux build, for deterministic inputs;
#      then a line-by-line pipe check (CR-only lines, flush, BEGIN pause);
#   4. a Windows manager (pipe_manager.cpp) drives the exe over pipes of its
#      own: non-blocking ends, slow reading, late or no input, ends closed;
#   5. a referee game against the exe, once the referee exists.
# Exits non-zero on any failure. Needs: g++-mingw-w64-x86-64 wine wine64 python3.
# QUINTET_WIN_BUILD / QUINTET_REF_BUILD override the build dirs, QUINTET_REFEREE
# the referee binary.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
win_build=${QUINTET_WIN_BUILD:-$root/build-win}
ref_build=${QUINTET_REF_BUILD:-$root/build-win-ref}
failures=0

step() { printf '== %s\n' "$*"; }
fail() {
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

step "cross build and package: $win_build"
QUINTET_WIN_BUILD=$win_build "$root/tools/windows/package.sh"
exe=$win_build/pbrain-quintet.exe
python3 - "$win_build/pbrain-quintet.zip" "$exe" <<'PY' || fail "the zip does not hold exactly pbrain-quintet.exe"
import sys, zipfile
zip = zipfile.ZipFile(sys.argv[1])
assert zip.namelist() == ["pbrain-quintet.exe"], zip.namelist()
assert zip.read("pbrain-quintet.exe") == open(sys.argv[2], "rb").read()
PY

# Tools stay on here so that the referee is built once it lands.
step "Linux reference build: $ref_build"
cmake -S "$root" -B "$ref_build" -DQUINTET_TESTS=OFF -DQUINTET_BENCH=OFF >/dev/null
cmake --build "$ref_build" -j4
linux=$ref_build/pbrain-quintet

step "exe format and DLL imports"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not a 64-bit PE executable"
grep -q 'Subsystem.*(Windows CUI)' <<<"$headers" || fail "not a console program"
dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
for dll in $dlls; do
    case "${dll,,}" in
    kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll | ntdll.dll | user32.dll | advapi32.dll | \
        bcrypt.dll | shell32.dll | ws2_32.dll) echo "imports $dll" ;;
    *) fail "imports $dll, which is not part of Windows" ;;
    esac
done
[ -n "$dlls" ] || fail "no DLL imports found"
echo "size $(stat -c %s "$exe") bytes"

step "wine prefix"
work=$(mktemp -d "${TMPDIR:-/tmp}/quintet-wine.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
    wineserver -k >/dev/null 2>&1 || true  # the server of our own throwaway prefix
    rm -rf "$work"
}
trap cleanup EXIT
started=$SECONDS
if ! timeout 300 wineboot --init </dev/null >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log" >&2
    echo "FAIL: wineboot --init failed" >&2
    exit 1
fi
echo "wineboot took $((SECONDS - started)) s"

# name and input (backslash escapes as in printf %b; \x1a is the byte that
# ends text-mode input on Windows). Only inputs whose whole output is fixed,
# but for search_* ones: they search with clocks generous enough that no turn
# runs out, and the time numbers of their MESSAGE lines are masked.
cases=(
    crlf 'START 20\r\nABOUT\r\nINFO timeout_turn 5000\r\nINFO timeout_match 100000\r\nEND\r\n'
    lf 'START 20\nABOUT\nINFO timeout_turn 5000\nINFO timeout_match 100000\nEND\n'
    cr 'START 20\rABOUT\rINFO timeout_turn 5000\rINFO timeout_match 100000\rEND\r'
    mixed_ends 'START 20\rABOUT\nINFO timeout_turn 5000\r\n\r\rINFO timeout_match 0\n\n\r\nEND'
    last_line_unterminated 'START 20\r\nABOUT'
    no_end 'START 20\nABOUT\n'
    info 'INFO timeout_turn 0\nINFO timeout_turn -5\nINFO timeout_turn $1F\nINFO timeout_turn %101\nINFO timeout_turn +12abc\nINFO timeout_match 0\nINFO timeout_match 99999999999\nINFO max_memory 0\nINFO timeout_turn\nINFO\nEND\n'
    unknown '\x1a\nstart 20\n\nEND \nRESTART\nTAKEBACK 9,9\nPLAY 9,9\n\xff\xfe\x80\x01\n\tEND\nENDX\nABOUT me\nEND\n'
    start_sizes 'START 15\nSTART\nSTART 20\nSTART20\nSTART 20 extra\nEND\n'
    begin 'START 20\nBEGIN\nBEGIN\nABOUT\nEND\n'
    turn_second_9_9 'START 20\r\nTURN 9,9\r\nEND\r\n'
    turn_second_0_0 'START 20\r\nTURN 0,0\r\nEND\r\n'
    turn_second_19_19 'START 20\r\nTURN 19,19\r\nEND\r\n'
    turn_second_15_3 'START 20\r\nTURN 15,3\r\nEND\r\n'
    turn_second_3_15 'START 20\r\nTURN 3,15\r\nEND\r\n'
    turn_second_middle 'START 20\r\nTURN 9,19\r\nEND\r\n'
    turn_second_outside 'START 20\r\nTURN 20,5\r\nTURN -1,0\r\nTURN 9,19\r\nEND\r\n'
    turn_second_15x15_corner 'START 15\r\nTURN 14,14\r\nTURN 15,0\r\nEND\r\n'
    search_15x15 'START 15\r\nINFO timeout_turn 5000\r\nINFO timeout_match 0\r\nBEGIN\r\nTURN 14,14\r\nTURN 15,7\r\nTURN 7,15\r\nTURN 0,14\r\nTURN 14,0\r\nEND\r\n'
    board_done_empty 'START 20\nBOARD\nDONE\nEND\n'
    board_done_next_game 'START 20\nTURN 14,14\nSTART 20\nBOARD\nABOUT\nINFO timeout_turn 7\nRESTART\n9,9,3\n\n20,20,1\nDONE\nEND\n'
)
# A line longer than one read, with CR LF split across reads.
long_line=$(head -c 150000 /dev/zero | tr '\0' 'A')

mask_times() {
    sed -E -i 's/^(MESSAGE (Move Time: |Move Start:- |Iteration complete: ))-?[0-9]+\r$/\1#\r/
        s/^(MESSAGE Node [0-9]+ of [0-9]+ Finished: )-?[0-9]+ms\r$/\1#ms\r/' "$@"
}

step "protocol transcripts: Linux build vs exe under wine"
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    printf '%b' "${cases[i + 1]}" >"$work/${cases[i]}.in"
done
printf 'START 20\r\nINFO %s\r\nABOUT\r\nX%s\r\nEND\r\n' "$long_line" "$long_line" >"$work/long_line.in"
# Every rule INFO rule names, on positions where it changes the answer.
cp "$root/tests/corpus/rules.txt" "$work/search_rules.in"
for input in "$work"/*.in; do
    name=$(basename "$input" .in)
    linux_status=0 wine_status=0
    timeout 30 "$linux" <"$input" >"$work/$name.linux" || linux_status=$?
    timeout 120 wine "$exe" <"$input" >"$work/$name.wine" || wine_status=$?
    if [[ $name == search_* ]]; then
        grep -q TimeUp "$work/$name.linux" "$work/$name.wine" && fail "$name: a turn ran out of time"
        mask_times "$work/$name.linux" "$work/$name.wine"
    fi
    if [ ! -s "$work/$name.linux" ]; then
        fail "$name: the Linux build wrote nothing"
    elif ! cmp -s "$work/$name.linux" "$work/$name.wine"; then
        fail "$name: output differs (Linux, then wine)"
        python3 -c 'import sys
for f in sys.argv[1:]: print(repr(open(f, "rb").read()[:2000]))' "$work/$name.linux" "$work/$name.wine" >&2
    elif [ "$linux_status" != "$wine_status" ]; then
        fail "$name: exit status $linux_status on Linux, $wine_status under wine"
    else
        echo "same: $name ($(wc -l <"$work/$name.linux") lines, exit $wine_status)"
    fi
done

step "pipe check: line by line, input kept open"
python3 "$root/tools/windows/pipe_check.py" "$linux" || fail "pipe check of the Linux build"
python3 "$root/tools/windows/pipe_check.py" wine "$exe" || fail "pipe check of the exe under wine"

step "Windows manager over its own pipes"
cmake --build "$win_build" -j4 --target pipe-manager
timeout 300 wine "$win_build/pipe-manager.exe" </dev/null || fail "the Windows manager's pipe modes"

step "referee game against the exe"
referee=${QUINTET_REFEREE:-$(find "$ref_build" -type f -name referee -perm -u+x -print -quit)}
if [ -n "$referee" ] && [ -x "$referee" ]; then
    # The allowance covers wine's slow start of the exe.
    timeout 600 "$referee" --brain1 "$linux" --brain2 "wine $exe" --turn 1000 --games 2 \
        --first-allowance 30000 </dev/null || fail "referee game against the exe"
else
    echo "notice: no referee binary yet (tools/referee); skipping the referee game"
fi

if [ "$failures" -gt 0 ]; then
    echo "test_wine: $failures failure(s)" >&2
    exit 1
fi
echo "test_wine: all passed"
