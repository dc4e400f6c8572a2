#!/usr/bin/env bash
# The page in headless Chromium against the real wasm brain (build-web/site, made by
# web/build.sh), driven by puppeteer-core. Needs Debian's chromium (or CHROME_PATH) and
# installs the npm packages from the lockfile when they are missing. Screenshots go to
# build-web/screenshots/. SITE_DIR serves another built site instead.
set -euo pipefail
cd "$(dirname "$0")"
[ -f "${SITE_DIR:-../build-web/site}/brain-worker.js" ] || { echo "no built site: run web/build.sh first" >&2; exit 1; }
[ -d node_modules/puppeteer-core ] && [ -d node_modules/axe-core ] || npm ci --no-audit --no-fund
exec node --test --test-concurrency=1 tests/browser/*.test.js
