#!/usr/bin/env bash
# The test command: installs what is missing, then configures, builds and runs the whole suite
# in the default preset and under AddressSanitizer + UndefinedBehaviorSanitizer.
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
  ctest --preset "$preset" -j "$jobs"
done
