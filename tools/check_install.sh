#!/bin/sh
# Checks an install of a configured and built tree: the program, its window
# module, the star catalogue, the man page and the desktop entry land under a
# fresh prefix, the program itself links no window library, and
# the installed program, run from another directory, computes an ephemeris and
# plots a star map from its own catalogue.
# Usage: tools/check_install.sh BUILD_DIR
set -eu

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 BUILD_DIR (a configured and built tree)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/orramund-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() {
    echo "check_install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}

for file in bin/orramund share/orramund/ORRAMUND.DAT share/man/man1/orramund.1 \
            share/applications/orramund.desktop share/icons/hicolor/scalable/apps/orramund.svg \
            share/icons/hicolor/48x48/apps/orramund.png share/icons/hicolor/256x256/apps/orramund.png; do
    [ -s "$prefix/$file" ] || fail "$file is not installed under the prefix"
done
[ -x "$prefix/bin/orramund" ] || fail "bin/orramund is not executable"
module=$(find "$prefix" -name orramund-window.so)
[ -n "$module" ] || fail "the window module orramund-window.so is not installed"
# Without a display the program loads its module and only then finds no display.
window_loads() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "$1" --dir "$work" 2>&1 |
        grep -q 'cannot open a window'
}
window_loads "$prefix/bin/orramund" || fail "the installed program does not load its window module $module"
if command -v ldd >/dev/null 2>&1 && ldd "$prefix/bin/orramund" | grep -qiE 'SDL|libX|wayland|asound|pulse'; then
    fail "the program links window or sound libraries: $(ldd "$prefix/bin/orramund" | grep -iE 'SDL|libX|wayland|asound|pulse' | tr '\n' ' ')"
fi
grep -q '^Exec=orramund' "$prefix/share/applications/orramund.desktop" || fail "the desktop entry has no Exec line"
grep -q '^\.TH' "$prefix/share/man/man1/orramund.1" || fail "the man page has no .TH header"

# The Python module, where the build made it: installed under the prefix's
# site-packages, imported from there and computing a moment (not in a build
# with the sanitizers, whose module needs their runtime loaded first).
if [ -d "$build/python/orramund" ] && ! grep -q '^ORRAMUND_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    package=$(find "$prefix" -path '*-packages/orramund/__init__.py' | head -n 1)
    [ -n "$package" ] || fail "the Python module orramund is not installed under the prefix"
    site=$(dirname "$(dirname "$package")")
    ( cd "$work" && PYTHONPATH="$site" "$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' "$build/CMakeCache.txt")" -c \
        'import orramund; assert orramund.sky(date="1987-4-10")["julianDay"] == 2446895.5' ) 2>"$work/python.err" ||
        fail "the installed Python module does not work: $(cat "$work/python.err")"
fi

# From a directory that is neither the build tree nor the prefix.
elsewhere="$work/elsewhere"
mkdir "$elsewhere"
cd "$elsewhere"

"$prefix/bin/orramund" ephemeris --date 1987-4-10 >"$work/ephemeris.json" 2>"$work/ephemeris.err" ||
    fail "the ephemeris command failed: $(cat "$work/ephemeris.err")"
grep -q '"julianDay": 2446895.5' "$work/ephemeris.json" || fail "the ephemeris has not the Julian Day of 10 April 1987"

run="$work/run"
mkdir "$run"
"$prefix/bin/orramund" --headless --today 04-10-1987 --dir "$run" \
    --keys '4{ENTER}{F8}{ENTER}{IDLE 2000}{SHOT s}' 2>"$work/run.err" ||
    fail "the headless star map failed: $(cat "$work/run.err")"
[ -f "$run/s.txt" ] || fail "the headless run wrote no screen dump"
grep -q 'Field WIDTH' "$run/s.txt" || fail "the screen dump is not the star map"
if grep -q 'FILE NOT FOUND' "$run/s.txt"; then
    fail "the installed program did not find its star catalogue"
fi
[ ! -e "$run/ORRAMUND.DAT" ] || fail "the run copied the catalogue into its directory"

# The shipped catalogue is the installed one beside the program (not the build
# tree's), also after the whole prefix has been moved elsewhere.
"$prefix/bin/orramund" --help | grep -qF "$prefix/share/orramund" ||
    fail "the installed program does not take its catalogue from $prefix/share/orramund"
moved="$work/moved"
mv "$prefix" "$moved"
"$moved/bin/orramund" --help | grep -qF "$moved/share/orramund" ||
    fail "a moved install does not find its catalogue beside the program"
window_loads "$moved/bin/orramund" || fail "a moved install does not load its window module"

echo "check_install: ok"
