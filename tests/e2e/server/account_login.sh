#!/usr/bin/env bash
# The game's login procedure played against the development server
# (tools/devserver) by the level-1 replay with real input:
#   visitor   no account on the phone: the device's guest reaches the server,
#             named by the server (the device id is no account name)
#   account   the phone signed in to "e2e-ann": that account holds the level
#   phone     a visitor signs in in the phone's own account menu: the login
#             goes on under the phone's account; deleting that account there
#             unregisters it on the server and wipes the game's data
#   dead      the server gone: a clear log line, and the saves stay
# usage: account_login.sh VEMT DEVSERVER
set -euo pipefail
vemt=$(realpath "$1")
devserver=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
win="$here/../level1_to_restart/1_win_level1.replay"
home="$here/scripts/home_level2.replay"
# shellcheck source=devserver.sh
source "$here/devserver.sh"
start_server

play() {
  local name=$1 folder=$2
  shift 2
  [ -e "$work/$folder" ] || logging_phone "$work/$folder"
  if ! "$vemt" --headless --data-dir "$work/$folder" --shots "$work/shots" "$@" >"$work/$name.log" 2>&1; then
    grep -aF "[Replay]" "$work/$name.log" || tail -n 30 "$work/$name.log"
    echo "$name: the game failed"
    exit 1
  fi
}
# One line per account in the server's store: its name and its device.
accounts() {
  python3 - "$work/server/devserver.db" <<'PY'
import sqlite3, sys
for user, device in sqlite3.connect(sys.argv[1]).execute("SELECT userId, deviceId FROM accounts ORDER BY uid"):
    print(user, device)
PY
}

echo "== visitor"
play visitor visitor --server "http://127.0.0.1:$port" --replay "$win"
log="$work/visitor/Log/vemt.log"
grep -aq "Login: guest of this device" "$log" || { echo "visitor: no guest login"; exit 1; }
grep -aq "saves and server agree" "$log" || { echo "visitor: the sync did not end"; exit 1; }
read -r guest device <<<"$(accounts)"
[ "$(accounts | wc -l)" = 1 ] && [[ "$guest" =~ ^guest-[0-9a-f]{16}$ ]] ||
  { echo "visitor: the server holds [$(accounts)], not one guest"; exit 1; }
[ -n "$device" ] && [ "$device" != "$guest" ] || { echo "visitor: the guest is named by its device"; exit 1; }
[ "$(stored_level "$guest")" = 2 ] || { echo "visitor: the won level did not reach the server"; exit 1; }
echo "the guest $guest holds level 2"

echo "== account"
play account account --server "http://127.0.0.1:$port" --account e2e-ann --replay "$win"
grep -aq "Login: platform account" "$work/account/Log/vemt.log" || { echo "account: no account login"; exit 1; }
[ "$(stored_level e2e-ann)" = 2 ] || { echo "account: e2e-ann does not hold level 2"; exit 1; }
echo "e2e-ann holds level 2"

echo "== phone"
play phone_sign_in phone --server "http://127.0.0.1:$port" --replay "$here/scripts/sign_in_on_phone.replay"
grep -aq "Login: platform account" "$work/phone/Log/vemt.log" || { echo "phone: no login under the signed-in account"; exit 1; }
accounts | grep -q "^vemt-player " || { echo "phone: the server holds [$(accounts)], not vemt-player"; exit 1; }
play phone_delete phone --server "http://127.0.0.1:$port" --replay "$here/scripts/delete_on_phone.replay"
state=$(python3 -c 'import sqlite3, sys; print(*sqlite3.connect(sys.argv[1]).execute("SELECT state FROM accounts WHERE userId = ?", (sys.argv[2],)).fetchone())' "$work/server/devserver.db" vemt-player)
[ "$state" = 1 ] || { echo "phone: vemt-player is not unregistered (state [$state])"; exit 1; }
left=$(find "$work/phone/LocalFile/Vemt" -type f 2>/dev/null)
[ -z "$left" ] || { echo "phone: the deleted account's saves are still there: $left"; exit 1; }
echo "vemt-player signed in on the phone, then unregistered and wiped"

echo "== dead"
stop_server
play dead account --server "http://127.0.0.1:$port" --account e2e-ann --replay "$home"
grep -aq "Server: the server cannot be reached; playing offline" "$work/account/Log/vemt.log" ||
  { echo "dead: no line says the game plays offline"; exit 1; }
echo "all login cases passed"
