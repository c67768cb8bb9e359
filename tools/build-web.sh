#!/usr/bin/env bash
# Builds the web page: the program compiled to WebAssembly with Debian's
# emscripten, and the page around it, into one static folder.
# Usage: tools/build-web.sh [OUT]   (default: build-web/site)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-web/site}")
work="$root/build-web"
"$root/tools/deps.sh"
# Emscripten's JavaScript optimiser loads acorn from Debian's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Emscripten writes into its cache (a lock file, any library it has to build):
# a private cache in the build folder, its prebuilt files linked, not copied.
export EM_CACHE="$work/em-cache"
if [[ ! -e "$EM_CACHE/sysroot_install.stamp" ]]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$work"
  cp -as /usr/share/emscripten/cache "$EM_CACHE"
fi
emcmake cmake -S "$root" -B "$work/wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/wasm" -j "$(nproc)" --target orramund
mkdir -p "$out"
cp "$work/wasm/app/orramund.js" "$work/wasm/app/orramund.wasm" "$root"/platform/web/page/* "$out/"
echo "web page: $out/index.html"
