#!/usr/bin/env bash
# Checks that the tree compiles under clang as well as gcc (the fuzz build is clang's): every
# compile command of the default preset's compile database goes through clang++ -fsyntax-only,
# in parallel, and each failure is shown with clang's message, which names the file and line.
# Only what changed since the last pass is checked again.
#   scripts/check-clang.sh [COMPILE_DATABASE]     (default build/default/compile_commands.json)
# TC_JOBS bounds the parallel jobs, as in the test command. Exits 1 when a file does not compile.
set -euo pipefail
cd "$(dirname "$0")/.."
db=${1:-build/default/compile_commands.json}
out=build/clang-syntax
if [ ! -f "$db" ]; then
  echo "check-clang: no compile database $db (configure the default preset first)" >&2
  exit 2
fi
command -v clang++ >/dev/null || { echo "check-clang: clang++ not found (scripts/install-deps.sh)" >&2; exit 2; }
cmake -DDB="$db" -DOUT="$out" -P scripts/clang-syntax.cmake
if ! ninja -C "$out" -j "${TC_JOBS:-$(nproc)}" -k 0 --quiet; then
  echo "check-clang: the files above do not compile under clang" >&2
  exit 1
fi
