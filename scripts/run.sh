#!/usr/bin/env bash
# Builds the game and starts it on the user's display, in the player's data
# folder ${XDG_DATA_HOME:-$HOME/.local/share}/tavlo (made when absent), where
# it keeps its settings file: never in the source tree.
# Usage: scripts/run.sh            (build directory: build/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVLO_TESTS=OFF >/dev/null
cmake --build build -j2
exec build/src/tavlo "$@"
