#!/usr/bin/env bash
# Instructions per call of the table benchmarks' measured steps, counted by valgrind's callgrind,
# which counts the same for the same binary and inputs whatever else the machine is doing:
#
#   bench/callgrind.sh [BUILD_DIR]        (default build/default)
#
# Each benchmark runs under callgrind in a process of its own; the script reads the inclusive
# instruction count of every call to the functions of its measured steps from the callgrind files
# (the fresh-process steps are counted in the child that ran them) and prints instructions per call.
# The callgrind files stay in $TMPDIR/tc_callgrind for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
bin="$build/bench/bench_running_table"
[ -x "$bin" ] || { echo "no $bin: build the default preset first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out="${TMPDIR:-/tmp}/tc_callgrind"
rm -rf "$out"
mkdir -p "$out"

# benchmark filter | the functions whose calls are counted, each the start of its name up to its
# parameters (lambdas inside it are not counted), separated by ";"
runs=(
  "other_discard_through_host|(anonymous namespace)::other_discards("
  "own_draw_and_discard_through_host|(anonymous namespace)::own_draws_and_discards("
  "other_discard_layout_half|(anonymous namespace)::left_discards("
  "table_frame_still|(anonymous namespace)::table_frame("
  "table_frame_busy|(anonymous namespace)::table_frame("
  "first_start|(anonymous namespace)::start_frame(;(anonymous namespace)::start_table_view(;(anonymous namespace)::start_layout_object("
  "first_start_with_game|(anonymous namespace)::start_with_game(;client::frame_layer::init(;client::game_layer::init(;client::table_3d_layout::init(;client::cards_3d_layout::init("
  "first_picture|(anonymous namespace)::first_draw(;(anonymous namespace)::second_draw(;(anonymous namespace)::write_picture("
  "decode_hand_cards|client::S_HandCards::decode("
  "decode_game_finish|client::S_GameFinish::decode("
)

# Sums, over the callgrind files given, the calls to the functions whose name starts with $1 (and
# holds no lambda) and their inclusive instructions (the cost line after each "calls=" line).
count_calls() {
  local pattern=$1
  shift
  awk -v pat="$pattern" '
    function name_of(spec,   id, rest) {
      if (match(spec, /^\([0-9]+\)/)) {
        id = substr(spec, 2, RLENGTH - 2)
        rest = substr(spec, RLENGTH + 1)
        sub(/^ /, "", rest)
        if (rest != "") names[FILENAME ":" id] = rest
        return names[FILENAME ":" id]
      }
      return spec
    }
    /^fn=/ { name_of(substr($0, 4)); next }
    /^cfn=/ { callee = name_of(substr($0, 5)); next }
    /^calls=/ { split(substr($0, 7), c, " "); pending = index(callee, pat) == 1 && index(callee, "{lambda") == 0 ? c[1] : -1; next }
    pending >= 0 && /^[0-9+*-]/ { calls += pending; ir += $2; pending = -1; next }
    END { printf "%.0f %.0f\n", calls, ir }
  ' "$@"
}

printf "%-24s %-24s %8s %18s\n" "benchmark" "function" "calls" "instructions/call"
for run in "${runs[@]}"; do
  IFS='|' read -r filter fns <<<"$run"
  dir="$out/$filter"
  mkdir -p "$dir"
  valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out.%p" \
    "$bin" --benchmark_filter="^$filter(/|$)" --benchmark_min_time=0.2 >/dev/null 2>"$dir/valgrind.log" || {
    echo "$filter: valgrind failed, see $dir/valgrind.log" >&2
    continue
  }
  IFS=';' read -r -a fn_list <<<"$fns"
  for fn in "${fn_list[@]}"; do
    read -r calls ir < <(count_calls "$fn" "$dir"/callgrind.out.*)
    short=${fn#"(anonymous namespace)::"}
    short=${short#"client::"}
    short=${short%"("}
    if [ "$calls" -gt 0 ]; then
      printf "%-24s %-24s %8d %18d\n" "$filter" "$short" "$calls" $((ir / calls))
    else
      printf "%-24s %-24s %8s %18s\n" "$filter" "$short" "0" "-"
    fi
  done
done
