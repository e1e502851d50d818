#!/usr/bin/env bash
# A person with a mouse plays the window build: in a real X server (Xvfb) the
# game opens its window, xdotool clicks Start, drags the five plates of the
# tutorial level with the mouse button held, and the settle screen opens.
# Then SIGTERM ends the run with its save. Frames are slow under the
# sanitizer (about ten a second), so every step waits for the game's log.
# usage: mouse_level1.sh VEMT [OUT]    (OUT keeps the screenshots)
set -u
vemt=$(realpath "$1")
# shellcheck source=window_rig.sh
source "$(dirname "$(realpath "$0")")/window_rig.sh"

# A drag with the left button held, in ten steps over about a second.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 step
  xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1
  sleep 0.3
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$window" $((x1 + (x2 - x1) * step / 10)) $((y1 + (y2 - y1) * step / 10))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 3 # the plate lands and its foods move
}

# Runs inside the X server.
play() {
  data=$1
  "$vemt" --data-dir "$data" >"$data/terminal.txt" 2>&1 &
  pid=$!
  wait_for "homeui.prefab.ab" 120 || return 1
  window=$(xdotool search --name '^vemt' 2>/dev/null | head -1)
  [ -n "$window" ] || { echo "no game window"; return 1; }
  sleep 3 # the home screen's own opening
  import -window root "$data/home.png"
  local started=$SECONDS
  xdotool mousemove --window "$window" 360 1105 click 1
  wait_for "guideui.prefab.ab" 60 || return 1
  sleep 2
  import -window root "$data/level1.png"
  drag 129 1030 185 375
  drag 360 1030 300 375
  drag 591 1030 420 465
  drag 129 1030 175 465
  drag 360 1030 300 465
  wait_for "settleui.prefab.ab" 60 || return 1
  sleep 3
  import -window root "$data/settle.png"
  echo "Start to the settle screen by mouse in $((SECONDS - started)) s"
  kill -TERM $pid
  wait $pid
}

play_in_window "mouse play" "$@"
# The level reached is saved by the quit on SIGTERM.
[ -s "$data/LocalFile/Vemt/LevelManager.txt" ] || { echo "no level saved"; exit 1; }
echo "mouse play: ok"
