#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# As root it runs apt-get; otherwise it prints the exact command and stops.
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev nlohmann-json3-dev libcli11-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)
packages+=(libx11-dev x11-utils)  # the window: is a window manager there; its full-screen test reads xwininfo
packages+=(desktop-file-utils)  # the desktop entry's check
packages+=(python3)  # tools/compare_builds.py, the differential check of two builds, and its test
# The web page (tools/build-web.sh) and its browser tests: Debian's emscripten,
# the acorn parser its optimiser loads, Chromium, and Node with npm for
# puppeteer-core. (Node from elsewhere brings its own npm.)
packages+=(emscripten node-acorn chromium nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
packages+=(libchafa-dev libtermkey-dev tmux)  # the terminal front end and its tests
packages+=(liberfa-dev)  # the precise theory: the IAU's ERFA routines
# The Python module (pybind11) and its tests: numpy, pytest, the Dask recipe.
packages+=(python3-dev pybind11-dev python3-numpy python3-pytest python3-dask python3-distributed)
packages+=(libnova-dev)  # the precise theory's planets: libnova's VSOP87
packages+=(libboost-dev)  # the precise theory's Pluto and comet: Boost.Odeint
packages+=(libcctz-dev tzdata)  # the user's clock: IANA zones from the system's tzdata
if [[ "${1:-}" == "--with-fuzz" ]]; then packages+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Missing packages. Run as root:"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi
