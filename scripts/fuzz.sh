#!/usr/bin/env bash
# Runs every fuzz target long: each for a number of executions (1 000 000
# unless given) from its seed corpus, and prints per target the executions,
# the coverage reached, the speed and the findings (inputs that broke a
# property or crashed, kept in the work folder).
# Usage: scripts/fuzz.sh [-n EXECUTIONS] [-t SECONDS] [-j PARALLEL] [TARGET...]
#   -t stops a target after that many seconds even short of its executions
#   targets: reglages etatjeu definition chemin bmp textes code (default: all)
#   build folder: build-fuzz/ (clang); work folder: build-fuzz/longue/
set -euo pipefail
cd "$(dirname "$0")/.."
executions=1000000
paralleles=1
secondes=0
while getopts "n:t:j:" o; do
  case "$o" in
    n) executions=$OPTARG ;;
    t) secondes=$OPTARG ;;
    j) paralleles=$OPTARG ;;
    *) echo "usage: scripts/fuzz.sh [-n EXECUTIONS] [-t SECONDS] [-j PARALLEL] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
cibles=("$@")
[ ${#cibles[@]} -eq 0 ] && cibles=(reglages etatjeu definition chemin bmp textes code)

bash scripts/deps.sh test
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_FUZZ=ON \
  -DTAVLO_TESTS=OFF -DTAVLO_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target tavlo_fuzz

# The longest input each target takes, as its smoke test has it.
maxlen() { sed -n "s/^tavlo_cible_fuzz($1 MAXLEN \([0-9]*\).*/\1/p" fuzz/CMakeLists.txt; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:malloc_context_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
travail=$build/longue
lance() {
  local c=$1 d=$travail/$1
  rm -rf "$d"
  mkdir -p "$d/corpus"
  cp fuzz/corpus/"$c"/* "$d/corpus/" 2>/dev/null || true
  local debut=$SECONDS
  set +e
  "$build/fuzz/fuzz_$c" -seed=1 -runs="$executions" -max_total_time="$secondes" -max_len="$(maxlen "$c")" -print_final_stats=1 \
    -artifact_prefix="$d/" "$d/corpus" >"$d/journal" 2>&1
  echo $? >"$d/code"
  echo $((SECONDS - debut)) >"$d/secondes"
  set -e
}
for c in "${cibles[@]}"; do
  [ -n "$(maxlen "$c")" ] || { echo "error: no fuzz target $c" >&2; exit 2; }
  lance "$c" &
  while [ "$(jobs -rp | wc -l)" -ge "$paralleles" ]; do wait -n; done
done
wait

trouvailles=0
printf '%-11s %12s %8s %8s %10s %9s  %s\n' target executions cov ft exec/s findings result
for c in "${cibles[@]}"; do
  d=$travail/$c
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$d/journal" | tail -1)
  ligne=$(grep -E '^#[0-9]+' "$d/journal" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$ligne")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$ligne")
  s=$(cat "$d/secondes")
  vitesse=$(( ${runs:-0} / (s > 0 ? s : 1) ))
  n=$(find "$d" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  trouvailles=$((trouvailles + n))
  r=ok
  [ "$(cat "$d/code")" -eq 0 ] || r="exit $(cat "$d/code"), see $d/journal"
  printf '%-11s %12s %8s %8s %10s %9s  %s\n' "$c" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$vitesse" "$n" "$r"
done
echo "findings: $trouvailles"
[ "$trouvailles" -eq 0 ]
