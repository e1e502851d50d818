#!/usr/bin/env bash
# A level save the game cannot play (level 0, -1, one past any table) or
# with a damaged key name: the start still reaches a sound home screen and
# its level, the saved file is kept beside itself as ".bad", and what the
# next save writes is a level of the table.
#   damaged_level_save.sh VEMT XXTEA_TOOL
set -euo pipefail
vemt=$1
xxtea=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
# shellcheck source=logging_phone.sh
source "$(dirname "$(realpath "$0")")/logging_phone.sh"
cat >"$work/start.replay" <<'REPLAY'
waitopen HomeUI 60
wait 20 frames
press 360 1105
wait 8 frames
release 362 1107
waitopen MainUI 20
REPLAY

play() { # data folder, log
  "$vemt" --headless --verbose --replay "$work/start.replay" --shots "$work/shots" --data-dir "$1" >"$2" 2>&1 || {
    tail -n 30 "$2"
    return 1
  }
}

cases=(
  '{"level":0,"configLevel":0,"goldNum":12345}'
  '{"level":-1,"configLevel":-1,"goldNum":12345}'
  '{"level":2147483647,"configLevel":47,"goldNum":12345}'
  '{"Level":7,"configLevel":7,"goldNum":12345}'
)
for record in "${cases[@]}"; do
  data="$work/data"
  rm -rf "$data"
  logging_phone "$data"
  play "$data" "$work/first.log" || { echo "the first start failed"; exit 1; }
  save="$data/LocalFile/Vemt/LevelManager.txt"
  printf '%s' "$record" >"$work/record.json"
  "$xxtea" encrypt gamedata "$work/record.json" "$save"
  play "$data" "$work/log" || { echo "$record: the start did not reach the level"; exit 1; }
  [ "$("$xxtea" decrypt gamedata "$save.bad")" = "$record" ] || { echo "$record: not kept as .bad"; exit 1; }
  level=$("$xxtea" decrypt gamedata "$save" | python3 -c 'import json,sys; print(json.load(sys.stdin)["level"])')
  if [ "$level" -lt 1 ] || [ "$level" -gt 1000000 ]; then
    echo "$record: saved level $level is no level of the table"
    exit 1
  fi
  grep -q "LevelManager: the saved level" "$work/log" || grep -q "unknown key \"Level\"" "$work/log" || {
    echo "$record: no error line"
    exit 1
  }
  echo "$record: level $level, the damaged save kept aside"
done
