#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   --sanitize   address + undefined-behaviour sanitizer build (what CI runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DVEMT_SANITIZE=ON)
fi
# tools/play.sh configures the same folder without tests: switch them back on.
flags+=(-DVEMT_TESTS=ON)
"$root/tools/deps.sh"
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300 --no-tests=error
