#!/usr/bin/env bash
# Installs the Debian packages a set needs, only those that are missing.
# Usage: scripts/deps.sh [build|test|bench|windows|web]
#   build  compile the game, its libraries and tools, and make its package (default)
#   test   build, plus what the end-to-end tests drive and look with: a private
#          X server and window manager, a sound server, screenshots, validators;
#          clang with libFuzzer (libclang-rt-14-dev) for the fuzz targets; and the
#          Windows build's compiler, GoogleTest sources, Wine and NSIS; the locale
#          data a French desktop is made from
#   bench  test, plus the peer the start-up benchmark measures against
#   windows  build, plus the Windows cross compiler, NSIS and the icon converter
#   web    build, plus emscripten (with its node) for the browser build, and the
#          headless Chromium and its driver that the browser tests run in
set -euo pipefail

ensemble=${1:-build}
build=(
  g++ cmake make pkg-config dpkg-dev
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  libcairo2-dev libfontconfig-dev libfreetype-dev fonts-liberation2 fonts-dejavu-core
  libgtk-3-dev libx11-dev libpulse-dev librsvg2-bin libxdamage-dev
)
test=(
  g++-mingw-w64-x86-64 googletest wine64 nsis
  xvfb openbox xdotool x11-utils pulseaudio pulseaudio-utils sox imagemagick
  desktop-file-utils appstream libxfixes-dev
  clang libclang-rt-14-dev locales
)
bench=(sgt-puzzles time)
windows=(g++-mingw-w64-x86-64 nsis imagemagick)
web=(emscripten chromium chromium-driver)
case "$ensemble" in
  build) packages=("${build[@]}") ;;
  test) packages=("${build[@]}" "${test[@]}") ;;
  bench) packages=("${build[@]}" "${test[@]}" "${bench[@]}") ;;
  windows) packages=("${build[@]}" "${windows[@]}") ;;
  web) packages=("${build[@]}" "${web[@]}") ;;
  *) echo "usage: scripts/deps.sh [build|test|bench|windows|web]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
