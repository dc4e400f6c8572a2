#!/usr/bin/env bash
# Cross builds pbrain-quintet.exe with MinGW-w64 and packs it as Gomocup takes
# a brain: a zip holding the exe alone, at its top level.
#   tools/windows/package.sh   ->  build-win/pbrain-quintet.exe, build-win/pbrain-quintet.zip
# QUINTET_WIN_BUILD overrides the build dir. Needs g++-mingw-w64-x86-64.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
win_build=${QUINTET_WIN_BUILD:-$root/build-win}

cmake -S "$root" -B "$win_build" --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
    -DQUINTET_TESTS=OFF -DQUINTET_BENCH=OFF -DQUINTET_TOOLS=OFF >/dev/null
cmake --build "$win_build" -j4 --target pbrain-quintet
rm -f "$win_build/pbrain-quintet.zip"
(cd "$win_build" && cmake -E tar cf pbrain-quintet.zip --format=zip pbrain-quintet.exe)
echo "$win_build/pbrain-quintet.zip"
