#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite,
# then cross-builds the Windows program's libraries and runs their suites under Wine.
# Usage: scripts/test.sh            (build directory: build-test/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_SANITIZE=ON -DTAVLO_TESTS=ON -DTAVLO_BENCH=ON >/dev/null
cmake --build "$build" -j2

linux=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build" --output-on-failure -j2 || linux=$?

# ---- Windows --------------------------------------------------------------
# The MinGW-w64 cross build (build-windows-test/, its text tool taken from the
# build above) and its suites under Wine, on a private X server with a
# throwaway Wine prefix (tests/windows/sous-wine.sh).
debut=$SECONDS
windows=build-windows-test
cmake -S . -B "$windows" --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVLO_TESTS=ON -DTAVLO_BUILD_NATIF="$PWD/$build" >/dev/null
cmake --build "$windows" -j2
win=0
tests/windows/sous-wine.sh ctest --test-dir "$windows" --output-on-failure -j2 || win=$?
echo "Windows build and tests: $(( (SECONDS - debut) / 60 )) min $(( (SECONDS - debut) % 60 )) s"

[ "$linux" -eq 0 ] || { echo "Linux tests failed" >&2; exit "$linux"; }
[ "$win" -eq 0 ] || { echo "Windows tests failed" >&2; exit "$win"; }
