#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, then runs every target at once for
# --seconds N each (default 20), starting from its seed corpus. Fails when any
# target finds a crash, a sanitizer report, a leak, a hang or a broken invariant;
# the input that did it is left in build-fuzz/fuzz-runs/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=20
jobs=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --seconds=*) seconds="${1#*=}"; shift ;;
    --only) jobs+=("$2"); shift 2 ;;
    *) echo "usage: tools/fuzz.sh [--seconds N] [--only TARGET]..." >&2; exit 2 ;;
  esac
done
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz.sh: --seconds needs a whole number" >&2; exit 2; }

"$root/tools/deps.sh" --with-fuzz
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORRAMUND_SANITIZE=ON -DORRAMUND_FUZZ=ON -DORRAMUND_WINDOW=OFF -DORRAMUND_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target orr_fuzz_targets

fuzz_src="$root/tests/fuzz"
if [[ ${#jobs[@]} -eq 0 ]]; then
  for source in "$fuzz_src"/*_fuzz.cpp; do name=$(basename "$source" _fuzz.cpp); jobs+=("$name"); done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
runs="$build/fuzz-runs"
pids=()
for name in "${jobs[@]}"; do
  work="$runs/$name"
  rm -rf "$work/crashes"
  mkdir -p "$work/corpus" "$work/crashes"
  [[ -d "$fuzz_src/corpus/$name" ]] && cp -n "$fuzz_src/corpus/$name"/* "$work/corpus/" 2>/dev/null || true
  flags=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$work/crashes/")
  [[ -f "$fuzz_src/$name.dict" ]] && flags+=(-dict="$fuzz_src/$name.dict")
  # Extra flags of a target (its longest input, for example), one to a line.
  [[ -f "$fuzz_src/$name.options" ]] && mapfile -t -O "${#flags[@]}" flags < "$fuzz_src/$name.options"
  # FUZZ_FLAGS adds libFuzzer flags to every target (say "-fork=2 -ignore_crashes=1" for a long hunt).
  read -r -a extra <<< "${FUZZ_FLAGS:-}"
  flags+=("${extra[@]}")
  (cd "$work" && exec "$build/tests/fuzz/fuzz_$name" "${flags[@]}" "$work/corpus" >"$work/log.txt" 2>&1) &
  pids+=($!)
done

failed=0
for k in "${!jobs[@]}"; do
  name="${jobs[$k]}"
  work="$runs/$name"
  status=0
  wait "${pids[$k]}" || status=$?
  # The last status line: "#<executions> ... cov: <edges> ...", also in fork mode.
  last=$(grep -E '^#[0-9]+' "$work/log.txt" | tail -1 || true)
  runs_done=$(grep -oE '^#[0-9]+' <<< "$last" | tr -d '#' || true)
  coverage=$(grep -oE 'cov: [0-9]+' <<< "$last" || true)
  findings=$(find "$work/crashes" -type f | wc -l)
  printf '%-16s executions %-10s %-10s findings %s\n' "$name" "${runs_done:-?}" "${coverage:-cov: ?}" "$findings"
  if [[ $status -ne 0 || $findings -ne 0 ]]; then
    failed=1
    echo "---- $name failed (status $status); the end of its log:"
    tail -40 "$work/log.txt"
    find "$work/crashes" -type f | head -5 || true
  fi
done
exit $failed
