#!/bin/sh
# Whether a linked file carries the code of one static library and none of
# the code of others, nor any of CLI11: the Python module holds the engine's
# functions and none of the command line's, the shell's or the platform's.
# A function is a library's when the library defines it as a global function.
# Prints each function found where it must not be; exits 1 then, or when the
# file holds none of the first library's functions (a stripped file proves
# nothing).
# Usage: check_symbols.sh FILE PRESENT_LIBRARY ABSENT_LIBRARY...
set -eu
file=$1 present=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The functions a file defines, global or local, by their demangled names.
nm -C --defined-only "$file" | sed -n 's/^[0-9a-f]* [TtWw] //p' | sort -u >"$work/file"
libraryFunctions() { nm -C --defined-only "$1" | sed -n 's/^[0-9a-f]* T //p' | sort -u; }
libraryFunctions "$present" | comm -12 - "$work/file" >"$work/present"
if [ ! -s "$work/present" ]; then
  echo "$file: none of the functions of $present (stripped, or not linked)"
  exit 1
fi
status=0
for library in "$@"; do
  libraryFunctions "$library" | comm -12 - "$work/file" >"$work/found"
  if [ -s "$work/found" ]; then
    echo "$file: $(wc -l <"$work/found") functions of $library, such as:"
    head -5 "$work/found"
    status=1
  fi
done
if grep -q 'CLI::' "$work/file"; then
  echo "$file: CLI11's code, such as:"
  grep 'CLI::' "$work/file" | head -5
  status=1
fi
exit $status
