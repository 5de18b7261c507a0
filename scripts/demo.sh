#!/usr/bin/env bash
# The demo command: installs, builds and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target demo
exec build/default/sim/demo "$@"
