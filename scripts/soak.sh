#!/usr/bin/env bash
# Random play through the window double, long: a seeded stream of events
# (1 000 000 unless given) with the game's invariants checked after each,
# under the sanitizers. Prints the events run, boxes, beeps and restarts.
# Usage: scripts/soak.sh [EVENTS] [SEED]      (build folder: build-test/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_SANITIZE=ON -DTAVLO_TESTS=ON -DTAVLO_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target shell_soak

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TAVLO_SOAK_EVENTS=${1:-1000000} TAVLO_SOAK_SEED=${2:-17}
debut=$SECONDS
"$build/tests/shell/shell_soak" --gtest_brief=1
echo "soak: $TAVLO_SOAK_EVENTS events in $((SECONDS - debut)) s"
