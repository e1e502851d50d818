#!/usr/bin/env bash
# Builds the libFuzzer targets and the libraries they link with clang, the
# fuzzer's coverage and the address and undefined-behaviour sanitizers, then
# runs each target for a bounded time. A crash, a sanitizer
# report or a broken invariant fails the run and leaves the input in the
# artifact folder printed at the end.
#   tools/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
#   tools/fuzz.sh --build-only [JOBS]     (builds the targets, runs nothing)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_only=
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
seconds=${1:-20}
build="$root/build-fuzz"
# -O1 with line tables: what libFuzzer asks for; the reports still name file
# and line.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVEMT_FUZZ=ON -DVEMT_TESTS=OFF -DVEMT_BENCH=OFF >/dev/null
targets=(JsonNodeFuzz ConfigTableFuzz BundleListFuzz PlatformAnswerFuzz)
source "$root/tools/build-jobs.sh"
# Nothing but the targets: the rest of the tree (the game, the tools, the
# packaged content) is the sanitizer build's.
jobs=$(build_jobs 1024)
[ -n "$build_only" ] && jobs=${1:-$jobs}
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
[ -z "$build_only" ] || exit 0

work=$(mktemp -d)
mkdir -p "$work/artifacts"
# Runs one target on its own corpus; its log goes to $work/TARGET.log.
fuzz() {
  local target=$1 corpus="$work/$1"
  mkdir -p "$corpus"
  # Seeds: the target's own samples, and the authored tables for the readers
  # of JSON.
  [ -d "$root/fuzz/corpus/$target" ] && cp "$root/fuzz/corpus/$target"/* "$corpus/"
  case $target in JsonNodeFuzz|ConfigTableFuzz) cp "$root"/content/config/*.json "$corpus/" ;; esac
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/$target-" -print_final_stats=1 "$corpus" 2>"$work/$target.log"
}
# Each target runs in one thread: all of them at once, a core each.
echo "fuzzing ${targets[*]} for ${seconds}s"
pids=()
for target in "${targets[@]}"; do
  fuzz "$target" &
  pids+=($!)
done
failed=
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -E "stat::number_of_executed_units" "$work/$target.log" || true)"
  else
    tail -40 "$work/$target.log"
    echo "fuzz target $target failed; inputs in $work/artifacts" >&2
    failed=1
  fi
done
[ -z "$failed" ] || exit 1
rm -rf "$work"
echo "fuzz targets ran ${seconds}s each without a finding"
