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
echo "installing ${need[*]}" >&2
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${need[@]}"
