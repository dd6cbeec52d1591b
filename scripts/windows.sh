#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows (MinGW-w64, Release, one static
# .exe) and makes its zip and its NSIS installer with CPack. The build-time
# tools come from the native Release build in build/ (as scripts/run.sh).
# Usage: scripts/windows.sh        (build directory: build-windows/; prints the two packages)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh windows

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVLO_TESTS=OFF >/dev/null
cmake --build build -j2 --target tavlo-textes tavlo-pages

windows=build-windows
cmake -S . -B "$windows" --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DTAVLO_TESTS=OFF -DTAVLO_BUILD_NATIF="$PWD/build" >/dev/null
cmake --build "$windows" -j2 --target tavlo_jeu
x86_64-w64-mingw32-strip "$windows/src/TAVLO-demo117.exe"
(cd "$windows" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
ls "$PWD/$windows"/TAVLO-*-win64.zip "$PWD/$windows"/TAVLO-*-win64.exe
