#!/usr/bin/env bash
# Builds the web page: the program compiled to WebAssembly with Debian's
# emscripten, and the page around it, into one static folder.
# Usage: tools/build-web.sh [OUT]   (default: build-web/site)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-web/site}")
work="$root/build-web"
"$root/tools/deps.sh"
source "$root/tools/web-env.sh"
emcmake cmake -S "$root" -B "$work/wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/wasm" -j "$(nproc)" --target orramund
mkdir -p "$out"
cp "$work/wasm/app/orramund.js" "$work/wasm/app/orramund.wasm" "$root"/platform/web/page/* "$out/"
echo "web page: $out/index.html"
