#!/usr/bin/env bash
# Builds everything and runs every test. --sanitize builds with AddressSanitizer
# and UndefinedBehaviorSanitizer in a separate build folder; --thread builds
# with ThreadSanitizer the tests of the threads alone (the table's ring) and
# runs them; the plain run also builds the web page and runs its tests in
# headless Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$root/build-sanitize"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DORRAMUND_SANITIZE=ON -DORRAMUND_BENCH=OFF)
fi
if [[ "${1:-}" == "--thread" ]]; then
  "$root/tools/deps.sh"
  build="$root/build-thread"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORRAMUND_THREAD_SANITIZE=ON \
    -DORRAMUND_BENCH=OFF -DORRAMUND_WINDOW=OFF -DORRAMUND_TERMINAL=OFF -DORRAMUND_WERROR="${ORRAMUND_WERROR:-ON}" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target orr_ring_tests
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$build/tests/orr_ring_tests"
  exit 0
fi
# Warnings are errors here, and so in CI and at every landing;
# ORRAMUND_WERROR=OFF tools/test.sh builds with them shown only.
flags+=(-DORRAMUND_WERROR="${ORRAMUND_WERROR:-ON}")
"$root/tools/deps.sh"
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
if [[ "${1:-}" != "--sanitize" ]]; then
  "$root/tools/test-web.sh" "$build"
fi
