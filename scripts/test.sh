#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole suite;
# builds the fuzz targets with clang and runs each over its corpus and for a few seconds; then
# cross-builds the Windows program and runs its suites and end-to-end tests under Wine; builds the
# browser suites with emscripten and runs them under node.
# Usage: scripts/test.sh            (build directories: build-test/, build-fuzz/, build-windows-test/,
#                                    build-web/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_SANITIZE=ON -DTAVLO_TESTS=ON -DTAVLO_BENCH=ON >/dev/null
cmake --build "$build" -j2

linux=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build" --output-on-failure -j2 || linux=$?

# ---- Fuzz smoke -----------------------------------------------------------
# Only the libraries below the window system, and the targets.
fuzz=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_FUZZ=ON \
  -DTAVLO_TESTS=OFF -DTAVLO_BENCH=OFF >/dev/null
cmake --build "$fuzz" -j2 --target tavlo_fuzz
fumee=0
ctest --test-dir "$fuzz" --output-on-failure -j2 || fumee=$?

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

# ---- Browser -----------------------------------------------------------------
# The emscripten build of the libraries below the window system (build-web/,
# its text tool taken from the native build above) and their suites under node;
# it installs its own set (scripts/deps.sh web) and prints its times.
debut=$SECONDS
web=0
bash scripts/web.sh --tests --natif "$PWD/$build" || web=$?
echo "Browser build and tests: $(( (SECONDS - debut) / 60 )) min $(( (SECONDS - debut) % 60 )) s"

[ "$linux" -eq 0 ] || { echo "Linux tests failed" >&2; exit "$linux"; }
[ "$fumee" -eq 0 ] || { echo "Fuzz smoke failed" >&2; exit "$fumee"; }
[ "$win" -eq 0 ] || { echo "Windows tests failed" >&2; exit "$win"; }
[ "$web" -eq 0 ] || { echo "Browser tests failed" >&2; exit "$web"; }
