#!/usr/bin/env bash
# Every way out of the game ends the frame loop and leaves a complete save,
# with no crash on the way out (run on the sanitizer build, a crash or a leak
# fails the exit status). One X server per case:
#   wmclose   the window manager's close button (WM_DELETE_WINDOW)
#   dialog    Escape, then "Quit" on the phone's exit prompt
#   destroy   the window destroyed under the game by another client
#   kill      the game's X connection killed (the X error path)
# usage: exit_paths.sh VEMT WMCLOSE [CASE ...]
set -u
vemt=$(realpath "$1")
wmclose=$(realpath "$2")
shift 2
# shellcheck source=window_rig.sh
source "$(dirname "$(realpath "$0")")/window_rig.sh"

# Runs inside the case's X server: starts the game, waits for its home screen,
# takes the way out and waits for the process to end.
play() {
  local way=$1 data=$2
  case $way in
    destroy | kill) export LSAN_OPTIONS="${LSAN_OPTIONS//lsan.supp/lsan-lost-x.supp}" ;;
  esac
  "$vemt" --data-dir "$data" >"$data/terminal.txt" 2>&1 &
  local pid=$! window="" i
  for i in $(seq 240); do
    grep -q "homeui.prefab.ab" "$data/Log/vemt.log" 2>/dev/null && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
  done
  window=$(xdotool search --name '^vemt' 2>/dev/null | head -1)
  [ -n "$window" ] || { echo "no game window"; kill $pid; return 1; }
  sleep 3 # the home screen's own opening
  touch "$data/.before-exit"
  sleep 1
  case $way in
    wmclose) "$wmclose" "$window" ;;
    dialog)
      xdotool key --window "$window" Escape
      sleep 3
      import -window root "$data/prompt.png"
      # "Quit", the prompt's left button (a press held across frames).
      xdotool mousemove --window "$window" 220 752 mousedown 1
      sleep 0.3
      xdotool mouseup 1 ;;
    destroy) xdotool windowclose "$window" ;;
    kill) xdotool windowkill "$window" ;;
  esac
  for i in $(seq 240); do kill -0 $pid 2>/dev/null || break; sleep 0.5; done
  if kill -0 $pid 2>/dev/null; then echo "the game did not end"; kill -9 $pid; return 1; fi
  wait $pid
}

# The script runs itself again inside each X server (xvfb-run starts it
# through sh, which passes no shell functions on).
if [ "${1:-}" = "--play" ]; then
  play "$2" "$3"
  exit $?
fi

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(wmclose dialog destroy kill)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for way in "${cases[@]}"; do
  data="$work/$way"
  logging_phone "$data"
  xvfb-run -a -s "-screen 0 720x1280x24" "$(realpath "$0")" "$vemt" "$wmclose" --play "$way" "$data"
  status=$?
  problems=()
  [ $status -eq 0 ] || problems+=("exit status $status")
  grep -q -E "AddressSanitizer|LeakSanitizer|runtime error|double free" "$data/terminal.txt" && problems+=("sanitizer report")
  # The quit-time save ran: every save file is whole and written after the way out began.
  for save in LocalFile/UserData/UserData.txt LocalFile/Vemt/LevelManager.txt LocalFile/Vemt/ItemManager.txt \
      LocalFile/Vemt/PropManager.txt platform/PlatformInstall.json; do
    [ -s "$data/$save" ] || { problems+=("no $save"); continue; }
    [ "$data/$save" -nt "$data/.before-exit" ] || problems+=("$save not saved at quit")
  done
  if [ ${#problems[@]} -eq 0 ]; then
    echo "exit path $way: ok"
  else
    echo "exit path $way: FAILED (${problems[*]})"
    tail -20 "$data/terminal.txt"
    failed=1
  fi
  [ -n "${VEMT_E2E_KEEP:-}" ] && cp -r "$data" "$VEMT_E2E_KEEP/$way"
done
exit $failed
