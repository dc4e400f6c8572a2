#!/usr/bin/env bash
# Installs, with apt-get, what building quintet needs and this machine lacks.
#   tools/install-deps.sh brain      cmake and a C++ compiler
#   tools/install-deps.sh test       the same, GoogleTest and Google Benchmark
#   tools/install-deps.sh web        the same as brain, emscripten and Node (the page)
#   tools/install-deps.sh web-test   the same as web, npm, python3 and chromium (its tests)
set -euo pipefail
mode=${1:-brain}

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v c++ >/dev/null || command -v g++ >/dev/null || need+=(g++)
case $mode in
    brain) ;;
    test)
        [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
        [ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
        ;;
    web | web-test)
        command -v emcc >/dev/null || need+=(emscripten)
        command -v node >/dev/null || need+=(nodejs)
        if [ "$mode" = web-test ]; then
            command -v npm >/dev/null || need+=(npm)
            command -v python3 >/dev/null || need+=(python3)
            command -v chromium >/dev/null || [ -n "${CHROME_PATH:-}" ] || need+=(chromium)
        fi
        ;;
    *) echo "usage: $0 brain|test|web|web-test" >&2; exit 2 ;;
esac
[ ${#need[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=()
elif command -v sudo >/dev/null; then sudo=(sudo)
else
    echo "missing: ${need[*]}; as root, run: apt-get install -y ${need[*]}" >&2
    exit 1
fi
# Another apt run may hold apt's locks (on a fresh cloud machine, often the upgrade run at
# boot): wait for it, up to APT_LOCK_WAIT seconds. apt-get install waits by itself, told so;
# apt-get update does not wait for the package lists' lock, so it is tried again.
lock_wait=${APT_LOCK_WAIT:-900}
update() {
    local err deadline=$((SECONDS + lock_wait)) waiting=
    err=$(mktemp)
    until "${sudo[@]}" apt-get update 2>"$err"; do
        if ! grep -q 'Could not get lock' "$err"; then
            cat "$err" >&2; rm -f "$err"; return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            cat "$err" >&2; rm -f "$err"
            echo "install-deps.sh: apt's lock still held after ${lock_wait} s (APT_LOCK_WAIT=seconds to wait longer)" >&2
            return 1
        fi
        [ -n "$waiting" ] || echo "install-deps.sh: another apt run holds its lock; waiting for it (up to ${lock_wait} s)" >&2
        waiting=1
        sleep 2
    done
    cat "$err" >&2; rm -f "$err"
}
echo "installing ${need[*]}" >&2
update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" install -y "${need[@]}"
