#!/usr/bin/env bash
# Builds and runs tools/fit_outer_states.cpp against the engine's sources on
# DE405's Uranus and Neptune (tools/sample_de405.py; needs Debian's
# casacore-data-jpl-de405 and python3-casacore): the J2000 states printed for
# integrated_orbit.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -std=c++20 -O2 -I"$root" -o "$out/fit" "$root/tools/fit_outer_states.cpp" \
  "$root/engine/precise/integrated_orbit.cpp" "$root/engine/precise/halley_orbit.cpp" \
  "$root/engine/precise/planet_series.cpp" "$root/engine/precise/vector3.cpp" -lerfa -lnova
/usr/bin/python3 "$root/tools/sample_de405.py" > "$out/de405.txt"
"$out/fit" < "$out/de405.txt"
