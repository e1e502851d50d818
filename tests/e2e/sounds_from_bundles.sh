#!/usr/bin/env bash
# The game's sounds come from its bundles:
#   sounds_from_bundles.sh VEMT OUT
# The start-level replay is played twice with the mixer's output written to a
# file (SDL's disk driver):
# 1. on the shipped content: the music and the button click play, and no
#    sound is reported missing;
# 2. on a copy of the content whose music bundle file is gone: the game plays
#    on to level 1 as before (its shot matches the first run's), the log names
#    the missing sound, the music is silent and the click still sounds.
set -euo pipefail
vemt=$1 out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk TZ=UTC
# The headless frames run faster than real time, and the disk device would
# write only as much sound as the run lasts on the clock: a millisecond per
# buffer writes it many times as fast, whatever the machine.
export SDL_DISKAUDIODELAY=1
# shellcheck source=logging_phone.sh
source "$(dirname "$(realpath "$0")")/logging_phone.sh"
packaged="$(cd "$(dirname "$vemt")" && pwd)/packaged"

cat >"$work/start.replay" <<'REPLAY'
waitopen HomeUI 30
wait 2 seconds
tap 360 1105
waitopen MainUI 10
wait 30 frames
shot level1
REPLAY

# play NAME PACKAGED: the replay with the output in NAME.raw and the log in NAME.log.
play() {
  local name=$1
  mkdir -p "$work/$name"
  logging_phone "$work/$name/data"
  VEMT_PACKAGED_DIR=$2 SDL_DISKAUDIOFILE="$work/$name.raw" \
    "$vemt" --headless --replay "$work/start.replay" --shots "$work/$name" --data-dir "$work/$name/data" \
    >"$work/$name.log" 2>&1 || { grep -F "[Replay]" "$work/$name.log" || tail -n 30 "$work/$name.log"; exit 1; }
  cat "$work/$name/data/Log/"*.log >>"$work/$name.log"
}

# loudness FILE: the RMS of the loudest quarter second and how many quarter
# seconds are not silent, over signed 16-bit stereo samples.
loudness() {
  python3 - "$1" <<'PY'
import array, math, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
window = 44100 // 2  # a quarter second of stereo samples
levels = [math.sqrt(sum(s * s for s in samples[i:i + window]) / window)
          for i in range(0, len(samples) - window + 1, window)]
loud = sum(1 for level in levels if level > 50)
print(int(max(levels, default=0)), loud)
PY
}

play shipped "$packaged"
if grep -F "the sound is skipped" "$work/shipped.log"; then
  echo "a shipped sound did not load"
  exit 1
fi
read -r peak loud < <(loudness "$work/shipped.raw")
echo "shipped content: peak RMS $peak, $loud quarter seconds sounding"
[ "$peak" -gt 500 ] && [ "$loud" -ge 8 ] ||
  { echo "the music did not play from its bundle"; exit 1; }

# The bundle list still names the music; its file is gone.
cp -r "$packaged" "$work/packaged"
music=$(awk -F'|' '$1 == "audio/music/bg_music.ogg.ab" { print $2 }' "$work/packaged/Android/vemtres/ABFiles.txt")
[ -n "$music" ] || { echo "the bundle list has no music bundle"; exit 1; }
rm "$work/packaged/Android/vemtres/$music"
play nomusic "$work/packaged"
for line in "audio/music/bg_music.ogg" "the sound is skipped"; do
  grep -qF "$line" "$work/nomusic.log" || { echo "no log line naming the missing music ($line)"; exit 1; }
done
read -r peak loud < <(loudness "$work/nomusic.raw")
echo "without the music: peak RMS $peak, $loud quarter seconds sounding"
[ "$peak" -gt 500 ] && [ "$loud" -le 3 ] ||
  { echo "without its music the game should be silent but for the click"; exit 1; }

# A missing sound changes nothing on the screen.
for run in shipped nomusic; do convert "$work/$run/level1.png" -resize "144x256!" -strip "$work/$run.small.png"; done
count=$(compare -metric AE -fuzz 12% "$work/shipped.small.png" "$work/nomusic.small.png" "$work/level1.diff.png" 2>&1 >/dev/null || true)
if ! [[ "$count" =~ ^[0-9]+$ ]] || [ "$count" -gt 200 ]; then
  mkdir -p "$out"
  cp "$work/shipped/level1.png" "$out/shipped.png"
  cp "$work/nomusic/level1.png" "$out/nomusic.png"
  cp "$work/level1.diff.png" "$out/" 2>/dev/null || true
  echo "level 1 without its music differs from level 1 with it in $count pixels: see $out"
  exit 1
fi
echo "level 1 without its music looks as with it ($count pixels off)"
