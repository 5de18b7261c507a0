#!/usr/bin/env bash
# Checks the directions of the includes (see the README's layout section) and names every
# offending include with its file and line; exits 1 when there is one.
#   - every quoted include names its room from the repository root ("client/src/...");
#   - the frame (client/frame, client/frame_config) includes no game header: nothing of
#     client/src but the game-free tools of client/src/g_tools;
#   - client/src/g_tools includes nothing of the frame;
#   - inside the client only the frame object's own file and the entry callbacks, which make the
#     frame object, include its header; windows and services reach it through frame_interface.h.
set -uo pipefail
cd "$(dirname "$0")/.."

failed=0
report() {
  echo "check-includes: $1: $2"
  failed=1
}

# "file:line:included/path" for every quoted include below the given folders.
includes() {
  grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" 2>/dev/null |
    sed -E 's/^([^:]+:[0-9]+):[^"]*"([^"]*)".*/\1:\2/'
}

folders=()
for d in engine host client sim tools tests bench fuzz; do
  [[ -d $d ]] && folders+=("$d")
done

while IFS= read -r hit; do
  where=${hit%:*}
  path=${hit##*:}
  file=${where%:*}
  case $path in
    engine/* | host/* | client/* | sim/* | tools/* | tests/* | bench/* | fuzz/*) ;;
    *) report "$where" "includes \"$path\", which does not name its room from the repository root" ;;
  esac
  case $file in
    client/frame/* | client/frame_config/*)
      case $path in
        client/src/g_tools/*) ;;
        client/src/*) report "$where" "includes \"$path\": the frame includes no game header" ;;
      esac
      ;;
  esac
  case $file in
    client/src/g_tools/*)
      case $path in
        client/frame/* | client/frame_config/*) report "$where" "includes \"$path\": the tools of g_tools know no frame" ;;
      esac
      ;;
  esac
  case $file in
    client/frame/src/frame_layer.cpp | client/frame/src/entry.cpp) ;;
    client/*)
      [[ $path == client/frame/src/frame_layer.h ]] &&
        report "$where" "includes \"$path\": only the frame object's maker does; use client/frame/src/frame_interface.h"
      ;;
  esac
done < <(includes "${folders[@]}")

exit $failed
