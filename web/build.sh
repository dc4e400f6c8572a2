#!/usr/bin/env bash
# Builds the web forms of the brain into build-web/ (and nothing outside it):
#   build-web/site/                    the static page: web/page/ and brain-worker.js, the whole
#                                      wasm brain as a classic Web Worker, and sw.js, the service
#                                      worker that keeps it for offline play, rules.wasm, the
#                                      brain's rules for the page's judge, and solver-worker.js,
#                                      the forced-win solver as a worker; serve it from anywhere
#   build-web/node/pbrain-quintet.js   the same brain as a Node command-line program
#   build-web/node/quintet-bench.js    the bench's searches under Node
# Needs Debian's emscripten (3.1.6), cmake and node.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web

missing=()
for tool in emcmake emcc cmake node; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "web/build.sh: missing ${missing[*]} (Debian: apt-get install -y emscripten cmake nodejs)" >&2
    exit 1
fi
[ -d web/page ] || { echo "web/build.sh: web/page/ is missing: nothing to build the site from" >&2; exit 1; }

# emscripten's JS optimiser loads acorn, which Debian keeps in its own node module folder.
if [ -z "${NODE_PATH:-}" ]; then
    acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package.json$' || true)
    NODE_PATH=$(dirname "$(dirname "${acorn:-/usr/share/nodejs/acorn/package.json}")")
    export NODE_PATH
fi
[ -f "$NODE_PATH/acorn/package.json" ] || {
    echo "web/build.sh: no acorn in NODE_PATH=$NODE_PATH (Debian: apt-get install -y node-acorn)" >&2
    exit 1
}

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
mkdir -p "$out"
# Configured every time (quick once cached): a build tree from before a target was added
# would not know it, and make cannot regenerate itself for a target it has no rule for.
[ -f "$out/cmake/CMakeCache.txt" ] && generator=()  # the tree keeps the generator it has
emcmake cmake -S . -B "$out/cmake" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DQUINTET_TESTS=OFF -DQUINTET_BENCH=OFF -DQUINTET_TOOLS=OFF >"$out/configure.log" 2>&1 || {
    cat "$out/configure.log" >&2
    exit 1
}
cmake --build "$out/cmake" -j 6 --target brain-worker solver-worker rules-wasm pbrain-quintet-node quintet-bench-node position-transcripts

rm -rf "$out/site" "$out/node"
mkdir -p "$out/site" "$out/node"
cp -R web/page/. "$out/site/"
cp "$out/cmake/web/brain-worker.js" "$out/cmake/web/solver-worker.js" "$out/site/"
cp "$out/cmake/web/rules-wasm.wasm" "$out/site/rules.wasm"
# The service worker's list of files and its version, from what the site now holds.
node web/stamp-service-worker.mjs "$out/site"
# Executable as it stands, for managers that want one program to start.
for program in pbrain-quintet:pbrain-quintet-node quintet-bench:quintet-bench-node; do
    { echo '#!/usr/bin/env node'; cat "$out/cmake/web/${program#*:}.js"; } >"$out/node/${program%%:*}.js"
    chmod +x "$out/node/${program%%:*}.js"
done
echo "built $out/site/ and $out/node/pbrain-quintet.js"
