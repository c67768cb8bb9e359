#!/usr/bin/env bash
# Remakes docs/web/page.png, the README's picture of the web page, in
# headless Chromium. Usage: tools/make_web_picture.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/web/page.png}")
mkdir -p "$(dirname "$out")"
"$root/tools/build-web.sh" "$root/build-web/site" >/dev/null
[[ -d "$root/tests/web/node_modules" ]] || (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
ORRAMUND_WEB_SITE="$root/build-web/site" node "$root/tests/web/make-picture.js" "$out"
echo "$out"
