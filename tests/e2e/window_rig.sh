# For the scripts here that play the game in a real X server (sourced).
# They set $data (the game's data folder) and $pid (the running game).
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# A real window: the test runner exports the offscreen video driver.
unset SDL_VIDEODRIVER
# shellcheck source=logging_phone.sh
source "$here/logging_phone.sh"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Waits until the game's log holds PATTERN (case-blind), up to SECONDS.
#   wait_for PATTERN SECONDS
wait_for() {
  local pattern=$1 seconds=$2 i
  for i in $(seq $((seconds * 4))); do
    grep -q -i "$pattern" "$data/Log/vemt.log" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.25
  done
  echo "no $pattern after $seconds s"
  return 1
}

# The game's window id, once it shows.
game_window() {
  local id
  id=$(xdotool search --name '^vemt' 2>/dev/null | head -1)
  [ -n "$id" ] || { echo "no game window" >&2; return 1; }
  echo "$id"
}

# Mean brightness of a screenshot, 0 to 1.
brightness() { convert "$1" -colorspace Gray -format "%[fx:mean]" info:; }

# Plays the sourcing script's play() in an X server of its own, on a fresh
# data folder with a logging phone, and keeps its screenshots in OUT (when
# given). A failed play or a sanitizer report ends the script with a failure;
# otherwise $data is left for the script's own checks. The script runs itself
# again inside the server (xvfb-run starts it through sh, which passes no
# shell functions on): it calls this with its own arguments first thing.
#   play_in_window WHAT VEMT [OUT | --play DATA]
play_in_window() {
  local what=$1 status
  if [ "${3:-}" = "--play" ]; then
    play "$4"
    status=$?
    kill -0 "${pid:-0}" 2>/dev/null && kill -9 "$pid"
    exit $status
  fi
  data=$(mktemp -d)
  trap 'rm -rf "$data"' EXIT
  logging_phone "$data"
  xvfb-run -a -s "-screen 0 720x1280x24" "$(realpath "$0")" "$2" --play "$data"
  status=$?
  [ -n "${3:-}" ] && mkdir -p "$3" && cp "$data"/*.png "$3/" 2>/dev/null
  grep -q -E "AddressSanitizer|LeakSanitizer|runtime error" "$data/terminal.txt" && { echo "sanitizer report"; status=1; }
  if [ $status -ne 0 ]; then
    echo "$what FAILED (status $status)"
    tail -20 "$data/terminal.txt"
    exit 1
  fi
}
