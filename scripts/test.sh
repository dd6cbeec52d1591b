#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite,
# then builds the fuzz targets with clang and runs each over its corpus and for a few seconds.
# Usage: scripts/test.sh            (build directories: build-test/, build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_SANITIZE=ON -DTAVLO_TESTS=ON -DTAVLO_BENCH=ON >/dev/null
cmake --build "$build" -j2

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j2

# The fuzz smoke: only the libraries below the window system, and the targets.
fuzz=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_FUZZ=ON \
  -DTAVLO_TESTS=OFF -DTAVLO_BENCH=OFF >/dev/null
cmake --build "$fuzz" -j2 --target tavlo_fuzz
exec ctest --test-dir "$fuzz" --output-on-failure -j2
