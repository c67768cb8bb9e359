#!/usr/bin/env bash
# Builds and runs tools/fit_pluto_state.cpp against the engine's sources: the
# J2000 state of Pluto fitted to its series, printed for integrated_orbit.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O2 -I"$root" -o "$out/fit" "$root/tools/fit_pluto_state.cpp" \
  "$root/engine/precise/integrated_orbit.cpp" "$root/engine/precise/halley_orbit.cpp" \
  "$root/engine/precise/pluto_series.cpp" "$root/engine/precise/planet_series.cpp" \
  "$root/engine/precise/vector3.cpp" -lerfa -lnova
"$out/fit"
