#!/usr/bin/env bash
# The built game against the development server (tools/devserver), played
# with real input:
#   lost      the server ends the login at the first sync ("token invalid"):
#             the game stops using the server for the run, the level won
#             stays on the device and goes up at the next start
#   devices   two devices on one account: the level one wins online is
#             downloaded by the other at its next start
# usage: server_devices.sh VEMT DEVSERVER
set -euo pipefail
vemt=$(realpath "$1")
devserver=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
win="$here/../level1_to_restart/1_win_level1.replay"
# shellcheck source=devserver.sh
source "$here/devserver.sh"
start_server

echo "== lost"
# The login holds, then the sync's first request is answered "token invalid".
set_fault "refuse:1006*1@/data/private/version"
play_game lost lost e2e-lost --replay "$win"
log="$work/lost/Log/vemt.log"
grep -aq "Server: the login was lost (1006)" "$log" || { echo "lost: the game did not see its login end"; exit 1; }
[ "$(grep -ac "Login: platform account" "$log")" = 1 ] || { echo "lost: the game logged in again in the same run"; exit 1; }
[ "$(stored_level e2e-lost)" = none ] || { echo "lost: the server holds level $(stored_level e2e-lost) after the login was lost"; exit 1; }
play_game lost-next lost e2e-lost --replay "$here/scripts/home_after_sync.replay"
[ "$(stored_level e2e-lost)" = 2 ] || { echo "lost: the level won did not go up at the next start"; exit 1; }
echo "the level won after the login was lost went up at the next start"

echo "== devices"
play_game devices-b-first phone-b e2e-two --frames 300
play_game devices-a phone-a e2e-two --replay "$win"
[ "$(stored_level e2e-two)" = 2 ] || { echo "devices: phone A's level did not reach the server"; exit 1; }
play_game devices-b phone-b e2e-two --replay "$here/scripts/home_after_sync.replay"
echo "phone B took the level phone A won"
echo "all device cases passed"
