#!/usr/bin/env bash
# Fuzzes one target of fuzz/ with libFuzzer, on one core:
#   scripts/fuzz.sh TARGET [SECONDS]     (default 600 s; without TARGET, lists the targets)
# The checked-in corpus fuzz/corpus/TARGET seeds the run; what the run finds new goes to
# build/fuzz/runs/TARGET/new and a crashing input to build/fuzz/runs/TARGET/crashes/, for the one
# who mends it to add to the checked-in corpus with the mend.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS]; targets:"
  ls fuzz/corpus
  exit 2
fi
target=$1
seconds=${2:-600}
if [ ! -d "fuzz/corpus/$target" ]; then
  echo "no fuzz target '$target'" >&2
  exit 2
fi
scripts/install-deps.sh fuzz
# Several runs may start at once: they build one after the other.
mkdir -p build
(
  flock 9
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${TC_JOBS:-4}" --target "fuzz_$target"
) 9>build/fuzz.lock
runs="build/fuzz/runs/$target"
mkdir -p "$runs/new" "$runs/crashes"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
exec "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 \
  -print_final_stats=1 -artifact_prefix="$runs/crashes/" "$runs/new" "fuzz/corpus/$target"
