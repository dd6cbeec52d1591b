#!/usr/bin/env bash
# The browser build, with emscripten, in build-web/. For now it holds the
# libraries below the window system and their test suites; the game's page
# comes with the browser's window system and drawing backend.
# Usage: scripts/web.sh --tests [--natif DIR]
#   --tests      builds the suites of text, geometry, core, settings and the
#                platform layer for the browser and runs them under node (ctest);
#                prints how long the build and the run took
#   --natif DIR  a native build folder with tools/textes and tools/pages built,
#                for the build-time tools (default: the native Release build in
#                build/, made as scripts/windows.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
natif=""
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=1 ;;
    --natif) natif=${2:?--natif needs a folder}; shift ;;
    *) tests=0; break ;;
  esac
  shift
done
if [ "$tests" -ne 1 ]; then
  echo "usage: scripts/web.sh --tests [--natif DIR]" >&2
  exit 2
fi
bash scripts/deps.sh web

if [ -z "$natif" ]; then
  natif=$PWD/build
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVLO_TESTS=OFF >/dev/null
  cmake --build build -j2 --target tavlo-textes tavlo-pages
fi

# Debian's emscripten finds the JavaScript parser of its optimiser there.
export NODE_PATH=/usr/share/nodejs
web=build-web
debut=$SECONDS
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_TESTS=ON \
  -DTAVLO_BUILD_NATIF="$natif" >/dev/null
cmake --build "$web" -j2 --target tavlo_web_tests
construction=$(( SECONDS - debut ))

debut=$SECONDS
statut=0
ctest --test-dir "$web" --output-on-failure -j2 || statut=$?
execution=$(( SECONDS - debut ))
echo "Browser build: $(( construction / 60 )) min $(( construction % 60 )) s;" \
     "its tests under node: $(( execution / 60 )) min $(( execution % 60 )) s"
exit "$statut"
