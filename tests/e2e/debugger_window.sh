#!/usr/bin/env bash
# The debugger's FPS button held the way a person holds it, in a real window
# (Xvfb), where frames take their real time and the count on the button's
# label changes while it is down: the release still opens the full window,
# whose dark backdrop covers the home screen.
# usage: debugger_window.sh VEMT [OUT]    (OUT keeps the screenshots)
set -u
vemt=$(realpath "$1")
# shellcheck source=window_rig.sh
source "$(dirname "$(realpath "$0")")/window_rig.sh"

# Runs inside the X server.
play() {
  data=$1
  "$vemt" --dev --data-dir "$data" >"$data/terminal.txt" 2>&1 &
  pid=$!
  wait_for "homeui.prefab.ab" 120 || return 1
  local window step
  window=$(game_window) || return 1
  sleep 3 # the home screen's own opening
  import -window root "$data/icon.png"
  # Down on the button, drifting a pixel at a time for about two seconds.
  xdotool mousemove --window "$window" 58 398 mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    sleep 0.25
    xdotool mousemove --window "$window" $((58 + step % 3)) $((398 + step % 2))
  done
  xdotool mouseup 1
  sleep 2
  import -window root "$data/full.png"
  kill -TERM $pid
  wait $pid
}

play_in_window "debugger window" "$@"
before=$(brightness "$data/icon.png") after=$(brightness "$data/full.png")
echo "brightness: home screen $before, after the held press $after"
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b * 0.75) }' || { echo "the full window did not open"; exit 1; }
echo "debugger window: ok"
