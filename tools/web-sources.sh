#!/usr/bin/env bash
# Fetches the C sources the web page builds itself from Debian's source
# packages (ERFA and libnova, for the precise theory), with `apt-get source`,
# into DIR (default build-web/src). Prints the folder of each, "NAME DIR" a
# line; a package whose source cannot be had is left out with the reason on
# stderr, and the page is then built without the precise theory.
# Usage: tools/web-sources.sh [DIR]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-web/src}")
mkdir -p "$dir"
# The archive's source packages need deb-src lines beside the deb ones; as
# root they are added for the suites the machine already uses.
ensure_deb_src() {
  apt-cache showsrc erfa >/dev/null 2>&1 && [[ -n "$(apt-cache showsrc erfa 2>/dev/null)" ]] && return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "web-sources: no deb-src lines in the apt sources; as root: add 'Types: deb-src' entries and run apt-get update" >&2
    return 1
  fi
  local list=/etc/apt/sources.list.d/debian-src.sources
  [[ -e "$list" ]] || sed -n 's/^Types: deb$/Types: deb-src/; p' /etc/apt/sources.list.d/debian.sources >"$list" 2>/dev/null
  apt-get update -qq >/dev/null 2>&1
  [[ -n "$(apt-cache showsrc erfa 2>/dev/null)" ]]
}
fetch() {  # package, a file its unpacked folder holds
  local package=$1 marker=$2 found
  found=$(ls -d "$dir/$package"-*/ 2>/dev/null | head -1)
  if [[ -z "$found" || ! -e "$found/$marker" ]]; then
    ensure_deb_src || return 1
    (cd "$dir" && apt-get source -qq "$package" >/dev/null 2>&1) || { echo "web-sources: apt-get source $package failed" >&2; return 1; }
    found=$(ls -d "$dir/$package"-*/ 2>/dev/null | head -1)
  fi
  [[ -n "$found" && -e "$found/$marker" ]] || { echo "web-sources: $package: no $marker in its source" >&2; return 1; }
  echo "$package ${found%/}"
}
fetch erfa src/erfa.h
fetch libnova src/libnova/libnova.h
exit 0
