#!/usr/bin/env bash
# Plays replay scripts on the built game, headless, one after another on one
# fresh data folder, then compares every shot that has a reference picture.
#   run.sh VEMT REFERENCES OUT SCRIPT...
# Beside the scripts, PlatformSettings.json (the simulated phone's settings)
# and vemt.args (more options of the game) are used when present.
# REFERENCES holds NAME.png for the shots worth checking (scaled to
# $SHOT_SIZE); a shot differs when more than $SHOT_LIMIT pixels are off by
# more than $SHOT_FUZZ. A failing comparison leaves NAME.png (the shot) and
# NAME.diff.png in OUT. tools/renew-shots.sh renews the references.
# With E2E_COVERAGE=1, the objects the run clicked (the game's --clicks) go
# into the file $E2E_CLICKS names, for tools/e2e-coverage.
set -euo pipefail
vemt=$(realpath "$1") references=$(realpath -m "$2") out=$(realpath -m "$3")
shift 3
SHOT_SIZE=${SHOT_SIZE:-144x256}
SHOT_FUZZ=${SHOT_FUZZ:-12%}
SHOT_LIMIT=${SHOT_LIMIT:-200}

work=$(mktemp -d)
save_clicks() {
  [ -n "${E2E_CLICKS:-}" ] && [ "${E2E_COVERAGE:-}" = 1 ] || return 0
  mkdir -p "$(dirname "$E2E_CLICKS")"
  cat "$work/clicks.txt" >"$E2E_CLICKS" 2>/dev/null || true
}
trap 'save_clicks; rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/shots" "$work/elsewhere"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# One drawing thread per game, and no dynamic-TLS record for LeakSanitizer
# (see tools/test.sh).
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# Set clocks are local times: one zone everywhere, so the server's day (UTC+8)
# begins at the same local time on every machine.
export TZ=UTC
# A folder of scripts may set the simulated phone (PlatformSettings.json, the
# language for one), the stored settings the game starts with (prefs.json)
# and the game's options (vemt.args, e.g. --clock).
folder=$(dirname "$1")
if [ -f "$folder/PlatformSettings.json" ]; then
  mkdir -p "$work/data/platform"
  cp "$folder/PlatformSettings.json" "$work/data/platform/"
fi
[ -f "$folder/prefs.json" ] && cp "$folder/prefs.json" "$work/data/"
extra=()
[ -f "$folder/vemt.args" ] && read -ra extra < "$folder/vemt.args"
if [ "${E2E_COVERAGE:-}" = 1 ]; then extra+=(--clicks "$work/clicks.txt"); fi

for script in "$@"; do
  echo "== replay $(basename "$script")"
  # A script may set the day it plays on: a line "# clock YYYY-MM-DD[THH:MM[:SS]]".
  # One that sets none plays today at 10:00, away from midnight, the 00:05
  # ranking and the server's day turn (16:00 here): what the game draws then
  # does not depend on the hour the test runs.
  clock=$(sed -n 's/^# clock //p' "$script" | head -n 1)
  [ -z "$clock" ] && ! printf '%s\n' "${extra[@]}" | grep -qx -- --clock && clock="$(date +%F)T10:00"
  status=0
  # The game finds its files from beside its executable, not from the folder
  # it is started in: it plays from an empty one.
  script=$(realpath "$script")
  (cd "$work/elsewhere" && exec "$vemt" --headless "${extra[@]}" --replay "$script" \
    --shots "$work/shots" --data-dir "$work/data" ${clock:+--clock "$clock"}) >"$work/log" 2>&1 || status=$?
  # The game also writes its log into the data folder.
  cat "$work/data/Log/"*.log >>"$work/log" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then
    # The sanitizer's own line tells tools/test.sh a crash of its tracer at exit.
    grep -F -e "[Replay]" -e "LeakSanitizer has encountered a fatal error" "$work/log" || tail -n 30 "$work/log"
    echo "replay $(basename "$script") failed"
    exit 1
  fi
  grep -F "[Replay]" "$work/log" || true
done

failed=0
for shot in "$work/shots"/*.png; do
  [ -e "$shot" ] || continue
  name=$(basename "$shot" .png)
  convert "$shot" -resize "$SHOT_SIZE!" -strip "$work/$name.small.png"
  if [ -n "${RENEW_SHOTS:-}" ]; then
    mkdir -p "$references"
    cp "$work/$name.small.png" "$references/$name.png"
    echo "renewed $references/$name.png"
    continue
  fi
  reference="$references/$name.png"
  [ -e "$reference" ] || continue
  # compare exits 1 when the pictures differ; the count is what matters.
  count=$(compare -metric AE -fuzz "$SHOT_FUZZ" "$reference" "$work/$name.small.png" "$work/$name.diff.png" 2>&1 >/dev/null || true)
  if ! [[ "$count" =~ ^[0-9]+$ ]] || [ "$count" -gt "$SHOT_LIMIT" ]; then
    mkdir -p "$out"
    cp "$work/$name.small.png" "$out/$name.png"
    [ -e "$work/$name.diff.png" ] && cp "$work/$name.diff.png" "$out/$name.diff.png"
    echo "shot $name differs from its reference in $count pixels (limit $SHOT_LIMIT): see $out/$name.diff.png"
    failed=1
  else
    echo "shot $name matches its reference ($count pixels off)"
  fi
done
exit $failed
