#!/usr/bin/env bash
# Builds the web page: the program compiled to WebAssembly with Debian's
# emscripten, and the page around it (with the project's icons and a service
# worker that keeps this version for use offline), into one static folder.
# Usage: tools/build-web.sh [OUT]   (default: build-web/site)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-web/site}")
work="$root/build-web"
"$root/tools/deps.sh"
source "$root/tools/web-env.sh"
# ERFA and libnova from their Debian sources, for the precise theory.
sources=$("$root/tools/web-sources.sh" "$work/src")
erfa=$(awk '$1 == "erfa" { print $2 }' <<<"$sources")
nova=$(awk '$1 == "libnova" { print $2 }' <<<"$sources")
[[ -n "$erfa" ]] || echo "build-web: no ERFA source: the page is built without the precise theory" >&2
emcmake cmake -S "$root" -B "$work/wasm" -DCMAKE_BUILD_TYPE=Release \
  -DORRAMUND_WEB_ERFA_SOURCE="$erfa" -DORRAMUND_WEB_NOVA_SOURCE="$nova" >/dev/null
cmake --build "$work/wasm" -j "$(nproc)" --target orramund
mkdir -p "$out/icons"
cp "$work/wasm/app/orramund.js" "$work/wasm/app/orramund.wasm" "$root"/platform/web/page/* "$out/"
cp "$root"/data/icons/orramund.svg "$root"/data/icons/icon-{48,128,192,256,512}.png "$out/icons/"
# The service worker names its cache after the page's files, so a new build
# replaces the cached one whole.
digest=$(cd "$out" && cat orramund.js orramund.wasm orramund-page.js orramund.css index.html orramund.webmanifest \
         | sha256sum | cut -c1-16)
sed -i "s/^const version = '[^']*';/const version = '$digest';/" "$out/service-worker.js"
echo "web page: $out/index.html"
