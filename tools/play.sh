#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go
# to the game (for example --headless --frames 600 --screenshot out.png).
# Unless a server is named (--server URL or VEMT_SERVER), the development
# server (tools/devserver) runs beside the game on a free port, keeping its
# accounts under the data folder's devserver/, and stops when the game ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMT_TESTS=OFF -DVEMT_BENCH=OFF >/dev/null
cmake --build "$root/build" --target vemt devserver

args=("$@")
named=""
data=""
for ((i = 0; i < ${#args[@]}; i++)); do
  [ "${args[i]}" = "--server" ] && named=1
  [ "${args[i]}" = "--data-dir" ] && data=${args[i + 1]:-}
done
[ -n "${VEMT_SERVER:-}" ] && named=1
if [ -n "$named" ]; then
  exec "$root/build/vemt" "${args[@]}"
fi

data=${data:-${VEMT_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/vemt}}
mkdir -p "$data/devserver"
port_file=$(mktemp)
rm -f "$port_file"
"$root/build/tools/devserver" --data "$data/devserver" --port-file "$port_file" >"$data/devserver/devserver.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$port_file"' EXIT
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.1; done
if [ -s "$port_file" ]; then
  args+=(--server "http://127.0.0.1:$(cat "$port_file")")
else
  echo "the development server did not start (see $data/devserver/devserver.log); playing without it"
fi
"$root/build/vemt" "${args[@]}"
