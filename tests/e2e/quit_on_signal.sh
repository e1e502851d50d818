#!/usr/bin/env bash
# SIGINT and SIGTERM quit a headless run the way closing the window does:
# the frame loop ends, the quit-time save is written once, and the process
# exits on its own.
#   quit_on_signal.sh VEMT
set -euo pipefail
vemt=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# shellcheck source=logging_phone.sh
source "$(dirname "$(realpath "$0")")/logging_phone.sh"
# The shot tells the test the home screen is up; the long wait keeps the
# game running until the signal comes.
printf 'waitopen HomeUI 60\nshot ready\nwait 100000 frames\n' >"$work/idle.replay"

for signal in INT TERM; do
  rm -rf "$work/data" "$work/shots"
  logging_phone "$work/data"
  "$vemt" --headless --verbose --replay "$work/idle.replay" --shots "$work/shots" --data-dir "$work/data" >"$work/log" 2>&1 &
  game=$!
  for _ in $(seq 600); do
    [ -e "$work/shots/ready.png" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  [ -e "$work/shots/ready.png" ] || { tail -n 30 "$work/log"; echo "SIG$signal: the game never reached the home screen"; exit 1; }
  kill -s "$signal" "$game"
  status=0
  wait "$game" || status=$?
  # The replay never got to its end: that, and nothing else, fails the run.
  if [ "$status" -ne 1 ] || ! grep -qF "the run ended before the script did" "$work/log"; then
    tail -n 30 "$work/log"
    echo "SIG$signal: the game did not quit cleanly (status $status)"
    exit 1
  fi
  saves=$(grep -cF "ItemManager.txt" "$work/log" || true)
  if [ "$saves" -ne 1 ]; then
    grep -F "ItemManager.txt" "$work/log" || true
    echo "SIG$signal: ItemManager.txt saved $saves times, not once"
    exit 1
  fi
  echo "SIG$signal: quit cleanly with one save"
done
