#!/usr/bin/env bash
# The page's own logic (game rules, undo and its BOARD replay, shared-game addresses,
# report lines) under Node's built-in test runner, against a stand-in brain. The rules are
# the brain's own, from build-web/site/rules.wasm, and the solver's tests ask the page's own
# solver worker, build-web/site/solver-worker.js: web/build.sh makes them when one is missing.
set -euo pipefail
cd "$(dirname "$0")"
site=${SITE_DIR:-../build-web/site}
[ -f "$site/rules.wasm" ] && [ -f "$site/solver-worker.js" ] || ./build.sh
exec node --test tests/page/*.test.js
