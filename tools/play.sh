#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go
# to the game (for example --headless --frames 600 --screenshot out.png).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMT_TESTS=OFF -DVEMT_BENCH=OFF >/dev/null
cmake --build "$root/build" --target vemt
exec "$root/build/vemt" "$@"
