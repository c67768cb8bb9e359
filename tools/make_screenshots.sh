#!/usr/bin/env bash
# Makes the README's pictures: headless sessions of the program in display
# mode 4, each screen saved with {SHOT} and written to docs/screens/ as a
# person's screenshot is saved (4:3 in square pixels, by the screenshot
# key's own code: tools/screenshot_of_shot).
# Usage: tools/make_screenshots.sh [BUILD_DIR [OUT_DIR]]
#   (default: build, docs/screens; the tests make them into a folder of their
#   own and compare them with the README's)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program="$build/app/orramund"
square="$build/tools/screenshot_of_shot"
[[ -x "$program" && -x "$square" ]] || { echo "build the program first: tools/test.sh" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${2:-$root/docs/screens}
mkdir -p "$out"

# One session: a name for the folder and the key script; every {SHOT x} of the
# script becomes docs/screens/x.png.
session() {
  local dir="$work/$1"; mkdir -p "$dir"
  "$program" --headless --dir "$dir" --shot-dir "$dir" --today 04-10-1987 --keys "$2"
  local shot
  for shot in "$dir"/*.png; do
    "$square" "$shot" "$out/$(basename "$shot")"
  done
}

session select '{SHOT selection}4{ENTER}{SHOT main-menu}{F10}'
printf '4\r\n' > "$work/cfg"
for s in date pages views stars; do mkdir -p "$work/$s"; cp "$work/cfg" "$work/$s/ORRAMUND.CFG"; done
session date '{F2}1987{ENTER}4{ENTER}10{ENTER}21{ENTER}50{ENTER}15{ENTER}E{ENTER}{SHOT date-entry}{F10}'
session pages '{F3}{SHOT heliocentric}{F4}{SHOT geocentric-1}{F4}{SHOT geocentric-2}{F1}{SHOT help-geocentric-2}x{F10}'
session views '{F5}{SHOT solar-system}Oh{SHOT solar-system-halley}{F7}{SHOT jupiter-moons}{F6}{SHOT sky-sun}m{SHOT sky-moon}{F10}'
session stars '{F8}{ENTER}{IDLE 2000}{SHOT star-map}{F10}'
echo "pictures written to $out"
