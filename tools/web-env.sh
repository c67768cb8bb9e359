# Sourced by the scripts that run Debian's emscripten (tools/build-web.sh,
# bench/run): the settings it needs, with WORK the web build's folder.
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
