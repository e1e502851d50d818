#!/usr/bin/env bash
# The game on the new loader, patched from a local file server:
#   newres_patch.sh VEMT CONTENTBUILD FILESERVE SOURCE_DIR GENERATED_DIR
# 1. a second version of the content with one text changed is built as a
#    server folder; the game starts with --new-res, updates and shows it;
#    a phone whose CDN domain points at the server does the same without
#    an address on the command line;
# 2. with the server gone the next start still shows the update;
# 3. a fresh phone whose server hands out a corrupt file starts on the
#    shipped text and keeps no partial file.
set -euo pipefail
vemt=$1 contentbuild=$2 devserver=$3 source=$4 generated=$5
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# shellcheck source=logging_phone.sh
source "$(dirname "$(realpath "$0")")/logging_phone.sh"

# The CDN folder of the package: <files>/<app package name>/<install version>/.
cdn="$work/files/com.vemt.sortparty/1.0.0"
cp -r "$source/content" "$work/content"
python3 - "$work/content/config/LanguageConfig.json" <<'PY'
import json, sys
path = sys.argv[1]
table = json.load(open(path, encoding="utf-8"))
rows = table["Datas"] if isinstance(table, dict) else table
for row in rows:
    if row.get("id") == "HomeUI_Begin":
        row["en"] = "Play patched"
json.dump(table, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
PY
"$contentbuild" --content "$work/content" --generated "$generated" --out "$work/v2" \
  --package-version 2 --patch-out "$cdn" >/dev/null

start_server() {
  rm -f "$work/port"
  mkdir -p "$work/server"
  "$devserver" --data "$work/server" --files "$work/files" --port-file "$work/port" >/dev/null &
  server=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
  [ -s "$work/port" ] || { echo "file server did not start"; exit 1; }
}
stop_server() {
  kill "$server"
  wait "$server" 2>/dev/null || true
  server=
}

# play DATA TEXT [STEPS]: starts the game on the new loader, expects TEXT on
# the home screen, then plays the further replay steps.
play() {
  local data=$1 text=$2 steps=${3:-}
  cat >"$work/home.replay" <<REPLAY
waitopen HomeUI 90
expect text "$text"
shot home
$steps
REPLAY
  mkdir -p "$work/shots"
  # PHONE_CDN=1: no address after --new-res; the phone's CDN domain leads.
  local address=()
  [ -n "${PHONE_CDN:-}" ] || address=("http://127.0.0.1:$(cat "$work/port" 2>/dev/null || echo 9)/files")
  if ! "$vemt" --headless --language en --new-res "${address[@]}" \
      --replay "$work/home.replay" --shots "$work/shots" --data-dir "$data" >"$work/log" 2>&1; then
    grep -F "[Replay]" "$work/log" || tail -n 30 "$work/log"
    echo "the game did not show \"$text\""
    exit 1
  fi
  grep -F "[Replay]" "$work/log" || true
}

no_partial_files() {
  if find "$1" -name '*.download' | grep -q .; then
    echo "partial downloads left in $1:"; find "$1" -name '*.download'; exit 1
  fi
}

echo "== patched from the server"
start_server
logging_phone "$work/phone"
# Level 1 opens: its board, templates and foods come through the new loader too.
play "$work/phone" "Play patched" "tap 360 1105
waitopen MainUI 20
expect closed HomeUI
wait 30 frames
shot level1"
grep -q "BoardAssets:" "$work/phone/Log/vemt.log" && { echo "board assets failed to load"; exit 1; }
grep -q "热更进度" "$work/phone/Log/vemt.log" || { echo "no download progress in the log"; exit 1; }
# Only the changed bundle travels: the build gives unchanged bundles the same bytes.
fetched=$(grep -o "下载 [^ ]*" "$work/phone/Log/vemt.log" | sort -u)
[ "$fetched" = "下载 data/config.ab" ] || { echo "fetched more than the changed bundle:"; echo "$fetched"; exit 1; }
no_partial_files "$work/phone"

echo "== patched from the phone's CDN domain"
# <CDN host>/<team folder>/<Release or Test>/<game>/<platform>/<app package>/<install version>/
phonecdn="$work/files/dev-3/Release/Vemt/Android/com.vemt.sortparty/1.0.0"
mkdir -p "$(dirname "$phonecdn")"
cp -r "$cdn" "$phonecdn"
logging_phone "$work/byphone" "\"cdnDomains\": {\"cdn-xjp\": \"http://127.0.0.1:$(cat "$work/port")/files\"}"
PHONE_CDN=1 play "$work/byphone" "Play patched"
grep -qF "GetHostServerURL==http://127.0.0.1:$(cat "$work/port")/files/dev-3/Release/Vemt/Android/com.vemt.sortparty/1.0.0" \
  "$work/byphone/Log/vemt.log" || { echo "the loader did not build its address on the phone's CDN"; exit 1; }
no_partial_files "$work/byphone"

echo "== the server is gone: the last update stays"
stop_server
play "$work/phone" "Play patched"

echo "== a corrupt file: the shipped content stays"
config=$(python3 -c "import json,sys; m=json.load(open(sys.argv[1])); print(next(f['md5'] for f in m['files'] if f['bundle']=='data/config.ab'))" "$cdn/PackageManifest_2.json")
printf 'broken' | dd of="$cdn/$config" bs=1 seek=100 conv=notrunc 2>/dev/null
start_server
play "$work/other" "Play"
grep -q "Play patched" "$work/log" && { echo "the corrupt update was used"; exit 1; }
no_partial_files "$work/other"
echo "new loader patch run passed"
