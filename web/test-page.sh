#!/usr/bin/env bash
# The page's own logic (game rules, undo and its BOARD replay, shared-game addresses,
# report lines) under Node's built-in test runner, against a stand-in brain.
set -euo pipefail
cd "$(dirname "$0")"
exec node --test tests/page/*.test.js
