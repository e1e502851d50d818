#!/usr/bin/env bash
# What the game writes holds no personal data in the clear: a visitor buys
# gold in the developer store (--dev); the next start, signed in to an
# account, signs out in the phone's menu; every line goes to the terminal
# (--verbose). Neither the terminal nor the
# log files ever hold the device id or the purchase's signature, and after
# the sign-out no file of the data folder holds the device id at all.
#   private_lines.sh VEMT
set -euo pipefail
vemt=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TZ=UTC
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
data="$work/data"

cat >"$work/1_buy.replay" <<'EOF'
waitopen HomeUI 60
wait 1 seconds
key F8
waitopen StoreDebugUI 10
wait 20 frames
press 360 490
wait 6 frames
release 362 492
waitopen PaymentPromptUI 10
wait 10 frames
press 360 1010
wait 6 frames
release 361 1012
wait 30 frames
expect text "Delivered"
EOF
cat >"$work/2_sign_out.replay" <<'EOF'
waitopen HomeUI 60
wait 1 seconds
key F7
waitopen PhoneAccountUI 10
wait 10 frames
press 360 630
wait 6 frames
release 361 631
wait 10 frames
press 495 874
wait 6 frames
release 496 875
waitquit 10
EOF

play() {
  local script=$1 terminal=$2
  if ! "$vemt" --headless --dev --verbose --replay "$script" --shots "$work" --data-dir "$data" >"$terminal" 2>&1; then
    tail -n 30 "$terminal"
    echo "replay $(basename "$script") failed"
    exit 1
  fi
}

# A visitor first: its user id is the device id.
mkdir -p "$data/platform"
echo '{"localeLanguageCode": 0}' >"$data/platform/PlatformSettings.json"
play "$work/1_buy.replay" "$work/terminal1.txt"
device=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["deviceId"])' "$data/platform/PlatformInstall.json")
[ -n "$device" ] || { echo "the phone has no device id"; exit 1; }
grep -q "orderSign" "$work/terminal1.txt" || { echo "the purchase's answer was never logged: nothing to check"; exit 1; }

leaks=0
check_clear() {
  local what=$1
  shift
  for file in "$@"; do
    [ -e "$file" ] || continue
    if grep -qF -e "$device" "$file"; then
      echo "$what: the device id stands in the clear in $file:"
      grep -F -e "$device" "$file" | head -n 3
      leaks=1
    fi
    if grep -qE '"?(orderSign|sign|signature)"?\s*[:=]\s*\\*"?sig-' "$file"; then
      echo "$what: a purchase signature stands in the clear in $file:"
      grep -E 'sig-' "$file" | head -n 3
      leaks=1
    fi
  done
}
check_clear "after the purchase" "$work/terminal1.txt" "$data/Log/vemt.log"

# Then signed in to an account, so that the sign-out wipes.
echo '{"localeLanguageCode": 0, "accountUserId": "e2e-private"}' >"$data/platform/PlatformSettings.json"
play "$work/2_sign_out.replay" "$work/terminal2.txt"
check_clear "after the sign-out" "$work/terminal2.txt"
# Nothing the game or the phone keeps in the data folder names the player.
if grep -rlF -e "$device" "$data"; then
  echo "after the sign-out the device id is still kept in the files above"
  leaks=1
fi
[ -e "$data/Log/vemt.log.1" ] && { echo "the previous run's log survived the sign-out"; leaks=1; }
for log in "$data/Log/vemt.log"; do
  mode=$(stat -c %a "$log")
  [ "$mode" = 600 ] || { echo "$log is readable by others (mode $mode)"; leaks=1; }
done
[ "$leaks" = 0 ] && echo "no personal data in the clear, none kept after the sign-out"
exit $leaks
