#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (clang among them: the test command
# compiles the tree with it too); `install-deps.sh fuzz` adds what the fuzz build needs (libFuzzer
# and the sanitizer runtimes, the symbolizer for readable reports). Idempotent: when everything is
# present it only checks and returns.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev nlohmann-json3-dev
  libssl-dev libcpp-httplib-dev libcairo2-dev libpango1.0-dev zlib1g-dev fonts-noto-cjk tzdata clang
)
if [ "${1:-}" = fuzz ]; then
  pkgs+=(libclang-rt-14-dev llvm)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
