#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   --sanitize   address + undefined-behaviour sanitizer build (what CI runs;
#                a skipped test fails it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  # No benchmarks there: timings under the sanitizers mean nothing, and
  # their links were a third of the folder.
  flags=(-DCMAKE_BUILD_TYPE=Debug -DVEMT_SANITIZE=ON -DVEMT_BENCH=OFF)
fi
# tools/play.sh configures the same folder without tests: switch them back on.
flags+=(-DVEMT_TESTS=ON)
"$root/tools/deps.sh"
source "$root/tools/build-jobs.sh"
# A test file takes up to 1.5 GB to compile, a link of the whole stack up to
# 2.5 GB: no more of either than the memory there is holds.
flags+=(-DVEMT_LINK_JOBS="$(build_jobs 2560)")
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
started=$SECONDS
cmake --build "$build" -j "$(build_jobs 1536)"
echo "== build took $((SECONDS - started)) s"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Mesa's software renderer draws in the calling thread: the tests already run
# side by side, and 55 replays of 32 threads each swamped the machine.
export LP_NUM_THREADS=0
# LeakSanitizer's record of dynamic TLS comes out wrong on this glibc: at
# exit its tracer scanned a made-up range and crashed ("DTLS 18 at
# 0x1e74-0x1800002f76"). Without the __tls_get_addr hook it scans static TLS
# only.
export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
junit="$build/Testing/last-run.xml"
# Every replay logs what it clicked; once all tests pass, every button of
# every screen must have been tapped by one (or be listed, with the reason,
# in tools/e2e-coverage/unreached.txt).
export E2E_COVERAGE=1
clicks="$build/e2e-clicks"
rm -rf "$clicks"
all_buttons_tapped() {
  python3 "$root/tools/e2e-coverage/e2e_coverage.py" --check "$clicks" | tail -n 1
}
run_tests() {
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300 \
    --no-tests=error --test-output-truncation middle --output-junit "$junit" "$@"
}
# CI has the fonts and the GL context a test may skip without: there a
# skipped test fails the run. A developer's machine may lack them.
skips_fail=
[ "${1:-}" = "--sanitize" ] && skips_fail=1
skipped=
finish() {
  all_buttons_tapped || exit
  [ -n "$skipped" ] || exit 0
  if [ -n "$skips_fail" ]; then
    printf 'These tests were skipped, which fails this run:\n%s\n' "$skipped"
    exit 1
  fi
  printf 'Skipped here (CI fails on these):\n%s\n' "$skipped"
  exit 0
}
status=0
started=$SECONDS
run_tests || status=$?
echo "== tests took $((SECONDS - started)) s"
# The reruns write a report of the rerun tests only: the skips are read from the first.
skipped=$("$root/tools/skipped-tests.sh" "$junit")
if [ "$status" -eq 0 ]; then finish; fi
# On a loaded machine LeakSanitizer's own thread-stopping tracer now and then
# crashes at exit after a test or a replay has passed ("LeakSanitizer has
# encountered a fatal error"). Such tests, and only those, run again, at most
# twice; any other failure stands. A folder of replays counts from its last
# replay.
tracer_crashes_only() {
  local verdicts
  verdicts=$(awk '
    /<testcase / { match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7)
                   failed = ($0 ~ /status="fail"/); tracer = 0; passed = 0 }
    /^== replay / { tracer = 0; passed = 0 }
    /LeakSanitizer has encountered a fatal error/ { tracer = 1 }
    /\[  PASSED  \]|\[Replay\] all [0-9]+ steps passed/ { passed = 1 }
    /<\/testcase>/ { if (failed) print ((tracer && passed) ? "retry" : "fail"), name }
  ' "$junit")
  if [ -z "$verdicts" ] || grep -q '^fail ' <<<"$verdicts"; then return 1; fi
  echo "LeakSanitizer's tracer crashed after these tests passed; running them again:"
  sed 's/^retry /  /' <<<"$verdicts"
}
for _ in 1 2; do
  tracer_crashes_only || exit 1
  # Every failure is one of these, so ctest's own list of failures is the list
  # to run; test names hold regex characters ("GetParam() = 3") that -R would
  # misread.
  if run_tests --rerun-failed; then finish; fi
done
exit 1
