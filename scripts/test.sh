#!/usr/bin/env bash
# The test command: installs what is missing, then configures, builds and runs the whole suite
# in the default preset and under AddressSanitizer + UndefinedBehaviorSanitizer; after the default
# build, every file of it is compiled once more by clang (scripts/check-clang.sh), so that what
# only the fuzz build's compiler refuses is seen here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The include directions between the rooms (the README's layout section); names any offender.
scripts/check-includes.sh
# TC_JOBS bounds the build and test jobs (several checkouts building at once share one machine).
jobs=${TC_JOBS:-$(nproc)}
for preset in default asan; do
  echo "=== preset $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = default ]; then
    TC_JOBS=$jobs scripts/check-clang.sh build/default/compile_commands.json
  fi
  ctest --preset "$preset" -j "$jobs"
done
