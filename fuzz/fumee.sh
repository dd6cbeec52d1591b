#!/usr/bin/env bash
# The smoke test of one fuzz target: every input of its corpus, then a short
# fixed-seed run. New inputs go to a fresh folder; the corpus is only read.
# Usage: fuzz/fumee.sh TARGET MAXLEN SECONDS CORPUS WORKDIR
set -euo pipefail
cible=$1 maxlen=$2 secondes=$3 corpus=$4 travail=$5
rm -rf "$travail"
mkdir -p "$travail/neufs"
exec "$cible" -seed=1 -max_len="$maxlen" -max_total_time="$secondes" -print_final_stats=1 \
  -artifact_prefix="$travail/" "$travail/neufs" "$corpus"
