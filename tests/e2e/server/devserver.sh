# The development server for the scripts beside this one (sourced):
# a work folder removed at the end, the server started on a port (a free one
# by default) and stopped, and what it stores of an account.
#   needs: $devserver (the built tools/devserver)
work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# shellcheck source=../logging_phone.sh
source "$(dirname "${BASH_SOURCE[0]}")/../logging_phone.sh"

start_server() {
  rm -f "$work/port"
  "$devserver" --data "$work/server" --port "${1:-0}" --port-file "$work/port" --control >>"$work/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
  [ -s "$work/port" ] || { echo "the server did not start"; cat "$work/server.log"; exit 1; }
  port=$(cat "$work/port")
}
stop_server() {
  kill "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}
# Sets the server's fault mode (see tools/devserver/FaultMode.h).
set_fault() {
  python3 -c "import urllib.request as u; u.urlopen(u.Request('http://127.0.0.1:$port/dev/fault?mode=$1', data=b''))"
}
# Plays the game (needs: $vemt) on a data folder against the server, the phone
# signed in to an account; the game's log goes to $work/NAME.log.
# usage: play_game NAME FOLDER ACCOUNT [GAME OPTIONS...]
play_game() {
  local name=$1 folder=$2 account=$3
  shift 3
  [ -e "$work/$folder" ] || logging_phone "$work/$folder"
  if ! "$vemt" --headless --data-dir "$work/$folder" --server "http://127.0.0.1:$port" --account "$account" \
      --shots "$work/shots" "$@" >"$work/$name.log" 2>&1; then
    grep -aF "[Replay]" "$work/$name.log" || tail -n 30 "$work/$name.log"
    echo "$name: the game failed"
    exit 1
  fi
}
# The stored level of an account, or "none".
stored_level() {
  python3 - "$port" "$1" <<'PY'
import json, sys, urllib.request, urllib.error
try:
    account = json.load(urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/dev/account?userId={sys.argv[2]}"))
    print(json.loads(account["data"]["LevelManager"]["text"])["level"])
except (urllib.error.HTTPError, KeyError):
    print("none")
PY
}
