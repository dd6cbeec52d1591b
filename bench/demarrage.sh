#!/usr/bin/env bash
# TAVLO against sgt-solo (Debian's sgt-puzzles), side by side on one private
# X server (Xvfb with openbox), interleaved, each run in a fresh HOME:
#   - paint: milliseconds from the start to the first complete paint of the
#     main window, as the X server sees it (tavlo-premiere-peinture);
#   - rss: peak resident memory (VmHWM), read once the click below is done;
#   - clic: CPU milliseconds of one placing click with its repaint, the
#     program's plus the X server's, less the same time spent idle just before:
#     one second each, a whole period of the game's stopwatch (its label
#     changes once a second), so that its own ticks weigh alike in both;
#   - fleche: the same for one move of the keyboard cursor (the arrow key
#     Right, once the first one has shown the cursor), both programs having
#     one;
#   - serie: CPU milliseconds a click, the program's plus the X server's,
#     over 60 clicks 50 ms apart, less the idle time of as long: the game's
#     on the same cell as above with its digit chosen, so that they place
#     and erase in turn; sgt-solo's alternate between two empty cells of
#     its grid (SOLO_CLIC and the cell two to its right);
#   - serie prog: the program's own part of it, the rest being the X
#     server's.
# Prints every run, then the medians and the ratios TAVLO / sgt-solo.
#
# Usage: bench/demarrage.sh [RUNS]        (15 by default; build directory: build-bench/)
#   TAVLO_CLIC="X Y"   the client point of the game's placing click: by default
#                      the centre of cell 8 of grid 1 at cell size 40, empty at
#                      the start and taking 1, the number selected then (the
#                      end-to-end tests' tests/jeu/plan.h finds cells this way)
#   CALME=MS           how long a window must stay unchanged for its last
#                      drawing to count as the end of the first paint: 300 by
#                      default, long enough for anything a program draws just
#                      after its first frame (the game's stopwatch label is
#                      already in that frame)
#   SOLO_CLIC="X Y"    the client point of an empty cell of sgt-solo's 3x3#1 (its top-left
#                      one by default), clicked then given the key 5
#   SOLO_CASE=PX       sgt-solo's cell size (48 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
bash scripts/deps.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTAVLO_TESTS=OFF -DTAVLO_BENCH=ON >/dev/null
cmake --build build-bench -j2 --target tavlo_jeu tavlo-premiere-peinture >/dev/null
jeu=$PWD/build-bench/src/TAVLO-demo117
guetteur=$PWD/build-bench/bench/tavlo-premiere-peinture
solo=$(command -v sgt-solo || echo /usr/games/sgt-solo)
read -r tx ty <<<"${TAVLO_CLIC:-237 108}"
calme=${CALME:-300}
read -r sx sy <<<"${SOLO_CLIC:-49 92}"
sc=${SOLO_CASE:-48}

travail=$(mktemp -d)
pids=()
fin() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$travail"
}
trap fin EXIT

# The private desktop.
exec 9>"$travail/affichage"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -br -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
xvfb=$!
for _ in $(seq 100); do [ -s "$travail/affichage" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$travail/affichage")"
exec 9>&-
HOME=$travail openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done

# CPU nanoseconds of the given processes, all their threads.
cpu() {
  local t=0 a
  for p in "$@"; do
    for f in /proc/"$p"/task/*/schedstat; do read -r a _ <"$f" && t=$((t + a)); done
  done
  echo "$t"
}

# Nanoseconds of the monotonic clock.
ns() { date +%s%N; }

# One run: NAME CLICK-POINT SECOND-POINT PROGRAM ARGS...; prints
# "NAME paint rss clic fleche serie serie-prog".
mesure() {
  local nom=$1 clic=$2 autre=$3
  shift 3
  local home sortie pid fenetre peinture x y c0 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10 c11 q8 q9 q10 q11 t8 t9 t10 t11 rss serie i
  home=$(mktemp -d -p "$travail")
  sortie="$home/guetteur"
  (cd "$home" && HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config \
     "$guetteur" --calme "$calme" -- "$@" >"$sortie" 2>/dev/null) || { echo "$nom: no first paint" >&2; return 1; }
  pid=$(awk '/^pid/{print $2}' "$sortie")
  fenetre=$(awk '/^fenetre/{print $2}' "$sortie")
  peinture=$(awk '/^peinture/{print $2}' "$sortie")
  pids+=("$pid")
  x=$(xwininfo -id "$fenetre" | awk '/Absolute upper-left X/{print $4}')
  y=$(xwininfo -id "$fenetre" | awk '/Absolute upper-left Y/{print $4}')
  xdotool mousemove "$((x + ${clic% *}))" "$((y + ${clic#* }))"
  sleep 0.3
  c0=$(cpu "$pid" "$xvfb"); sleep 1; c1=$(cpu "$pid" "$xvfb")
  c2=$(cpu "$pid" "$xvfb")
  if [ "$nom" = solo ]; then xdotool click 1 sleep 0.05 key 5; else xdotool click 1; fi
  sleep 1
  c3=$(cpu "$pid" "$xvfb")
  xdotool key Right
  sleep 1
  c4=$(cpu "$pid" "$xvfb"); sleep 1; c5=$(cpu "$pid" "$xvfb")
  c6=$(cpu "$pid" "$xvfb")
  xdotool key Right
  sleep 1
  c7=$(cpu "$pid" "$xvfb")
  # Sixty clicks in one xdotool run, against the idle time of as long.
  serie=(xdotool)
  for i in $(seq 30); do
    serie+=(mousemove "$((x + ${clic% *}))" "$((y + ${clic#* }))" click 1 sleep 0.05
            mousemove "$((x + ${autre% *}))" "$((y + ${autre#* }))" click 1 sleep 0.05)
  done
  t8=$(ns); c8=$(cpu "$pid" "$xvfb"); q8=$(cpu "$pid"); sleep 3; c9=$(cpu "$pid" "$xvfb"); q9=$(cpu "$pid"); t9=$(ns)
  t10=$(ns); c10=$(cpu "$pid" "$xvfb"); q10=$(cpu "$pid")
  "${serie[@]}"
  sleep 0.3
  c11=$(cpu "$pid" "$xvfb"); q11=$(cpu "$pid"); t11=$(ns)
  rss=$(awk '/VmHWM/{print $2}' /proc/"$pid"/status)
  kill "$pid"
  echo "$nom $peinture $(awk -v r="$rss" 'BEGIN{printf "%.1f", r / 1024}') $(awk -v a="$((c3 - c2 - (c1 - c0)))" 'BEGIN{printf "%.2f", a / 1e6}')" \
    "$(awk -v a="$((c7 - c6 - (c5 - c4)))" 'BEGIN{printf "%.2f", a / 1e6}')" \
    "$(awk -v a="$((c11 - c10))" -v r="$(((c9 - c8) * 1000 / (t9 - t8)))" -v t="$((t11 - t10))" \
         'BEGIN{printf "%.2f", (a - r * t / 1000) / 60 / 1e6}')" \
    "$(awk -v a="$((q11 - q10))" -v r="$(((q9 - q8) * 1000 / (t9 - t8)))" -v t="$((t11 - t10))" \
         'BEGIN{printf "%.2f", (a - r * t / 1000) / 60 / 1e6}')"
}

printf '%-6s %10s %8s %9s %10s %9s %10s\n' prog "paint ms" "rss MB" "clic ms" "fleche ms" "serie ms" "serie prog"
for i in $(seq "$runs"); do
  # Interleaved, in turn first, so that neither always starts on a warm cache.
  if [ $((i % 2)) -eq 1 ]; then ordre="tavlo solo"; else ordre="solo tavlo"; fi
  for p in $ordre; do
    if [ "$p" = tavlo ]; then mesure tavlo "$((tx + 2)) $((ty + 22))" "$((tx + 2)) $((ty + 22))" "$jeu"
    else mesure solo "$sx $sy" "$((sx + 2 * sc)) $sy" "$solo" '3x3#1'; fi
  done
done | tee "$travail/runs" | awk '{printf "%-6s %10s %8s %9s %10s %9s %10s\n", $1, $2, $3, $4, $5, $6, $7}'

# Medians and ratios.
awk '
  function mediane(t, n,   i, j, v) {
    for (i = 2; i <= n; i++) { v = t[i]; for (j = i - 1; j >= 1 && t[j] > v; j--) t[j + 1] = t[j]; t[j + 1] = v }
    return n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
  }
  { n[$1]++; p[$1, n[$1]] = $2; r[$1, n[$1]] = $3; c[$1, n[$1]] = $4; f[$1, n[$1]] = $5; s[$1, n[$1]] = $6; q[$1, n[$1]] = $7 }
  END {
    for (k in n) {
      for (i = 1; i <= n[k]; i++) { a[i] = p[k, i]; b[i] = r[k, i]; d[i] = c[k, i]; e[i] = f[k, i]; g[i] = s[k, i]; h[i] = q[k, i] }
      mp[k] = mediane(a, n[k]); mr[k] = mediane(b, n[k]); mc[k] = mediane(d, n[k]); mf[k] = mediane(e, n[k])
      ms[k] = mediane(g, n[k]); mq[k] = mediane(h, n[k])
      printf "median %-6s paint %7.1f ms  rss %5.1f MB  clic %6.2f ms  fleche %6.2f ms  serie %6.2f ms (prog %4.2f)  (%d runs)\n",
             k, mp[k], mr[k], mc[k], mf[k], ms[k], mq[k], n[k]
    }
    if (mp["solo"] > 0 && mr["solo"] > 0 && mc["solo"] > 0 && ms["solo"] > 0)
      printf "ratio tavlo/solo: paint %.2f  rss %.2f  clic %.2f  serie %.2f (prog %.2f)\n", mp["tavlo"] / mp["solo"],
             mr["tavlo"] / mr["solo"], mc["tavlo"] / mc["solo"], ms["tavlo"] / ms["solo"], mq["tavlo"] / mq["solo"]
    if (mc["tavlo"] > 0)
      printf "tavlo fleche/clic: %.2f\n", mf["tavlo"] / mc["tavlo"]
  }' "$travail/runs"
