#!/usr/bin/env bash
# The page's own logic (game rules, undo and its BOARD replay, shared-game addresses,
# report lines) under Node's built-in test runner, against a stand-in brain. The rules are
# the brain's own, from build-web/site/rules.wasm: web/build.sh makes it when it is missing.
set -euo pipefail
cd "$(dirname "$0")"
[ -f "${SITE_DIR:-../build-web/site}/rules.wasm" ] || ./build.sh
exec node --test tests/page/*.test.js
