#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and headless runs need,
# only those that are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev libx11-dev
  libepoxy-dev libglm-dev libharfbuzz-dev libfreetype-dev
  nlohmann-json3-dev libcurl4-openssl-dev libzip-dev libexpat1-dev
  libimgui-dev libcpp-httplib-dev libssl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libegl-mesa0 libegl1 libgl1-mesa-dri
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  python3 imagemagick
  xvfb xauth xdotool
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
