#!/usr/bin/env bash
# Builds the web page and serves it on 127.0.0.1, printing the address.
# Usage: tools/serve-web.sh [PORT]   (default 8080; 0 picks a free port)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build-web.sh" "$root/build-web/site" >/dev/null
exec node "$root/tools/serve-web.js" "$root/build-web/site" "${1:-8080}"
