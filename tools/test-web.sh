#!/usr/bin/env bash
# Builds the web page and runs its browser tests: headless Chromium, driven by
# puppeteer-core, against the native program of BUILD (default: build).
# Usage: tools/test-web.sh [BUILD]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
"$root/tools/build-web.sh" "$root/build-web/site" >/dev/null
# The engine's precise places as the page computes them, run by node.
work="$root/build-web"
source "$root/tools/web-env.sh"
cmake --build "$root/build-web/wasm" -j "$(nproc)" --target orr_precise_places >/dev/null
# The lock file pins puppeteer-core; node_modules is made again from it.
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
export ORRAMUND_BINARY="$build/app/orramund" ORRAMUND_WEB_SITE="$root/build-web/site"
export ORRAMUND_WEB_PLACES="$root/build-web/wasm/tests/web/places/orr_precise_places.js"
node --test "$root/tests/web/"*.test.js
