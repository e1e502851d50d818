#!/usr/bin/env bash
# The built game against the development server (tools/devserver), played by
# the level-1 replay with real input:
#   online    the server answers: the account and its saves reach it
#   offline   the server is stopped: the game plays and saves locally
#   garbage   the server answers text that is not JSON: the same
#   back      the server is up again: what was played offline reaches it,
#             and a restart of the server kept everything
# usage: server_sync.sh VEMT DEVSERVER
set -euo pipefail
vemt=$(realpath "$1")
devserver=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
win="$here/../level1_to_restart/1_win_level1.replay"
# shellcheck source=devserver.sh
source "$here/devserver.sh"
play() {
  local name=$1 account=$2
  shift 2
  play_game "$name" "$account" "$account" "$@"
  grep -aF "[Replay]" "$work/$name.log" || true
}
expect_level() {
  local account=$1 want=$2 got
  got=$(stored_level "$account")
  [ "$got" = "$want" ] || { echo "server keeps level $got for $account, expected $want"; exit 1; }
  echo "server keeps level $got for $account"
}

echo "== online"
start_server
play online e2e-online --replay "$win"
grep -aq "saves and server agree" "$work/e2e-online/Log/vemt.log" || { echo "online: the sync did not end"; exit 1; }
# The level won reached the server as the game quit.
expect_level e2e-online 2

echo "== offline"
stop_server
play offline e2e-offline --replay "$win"
grep -aq "playing offline" "$work/e2e-offline/Log/vemt.log" || { echo "offline: the game did not notice"; exit 1; }

echo "== garbage"
start_server "$port"
set_fault garbage
play garbage e2e-garbage --replay "$win"
grep -aq "playing offline" "$work/e2e-garbage/Log/vemt.log" || { echo "garbage: the game did not notice"; exit 1; }
expect_level e2e-garbage none

echo "== back"
set_fault none
stop_server
start_server "$port"
play back e2e-offline --replay "$here/scripts/home_level2.replay"
expect_level e2e-offline 2
play back-online e2e-online --frames 300
expect_level e2e-online 2
echo "all server cases passed"
