# For the scripts here that read the game's log (sourced): a player's phone
# keeps a release build's log off, so they play on a phone whose settings
# turn it on.
#   logging_phone DATA [MEMBERS]   (more settings as JSON members, e.g. '"localeLanguageCode": 0')
logging_phone() {
  mkdir -p "$1/platform"
  echo "{\"supportLog\": true${2:+, $2}}" >"$1/platform/PlatformSettings.json"
}
