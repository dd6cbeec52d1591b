#!/usr/bin/env bash
# A refusal's tones from the game's Windows executable, as Wine's wave driver
# plays them to a private PulseAudio server with a null sink: recorded from
# the sink's monitor, they are the game's tone (30 % of full scale, a pitch
# in the beeps' range), not silence. Runs on the private X server of
# tests/windows/sous-wine.sh, with openbox.
# Usage (from CTest): son_windows.sh TAVLO-demo117.exe
set -euo pipefail
exe=$(realpath "$1")
wine64=${TAVLO_WINE64:-/usr/lib/wine/wine64}
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || { echo "run under tests/windows/sous-wine.sh" >&2; exit 1; }

dossier=$(mktemp -d "${TMPDIR:-/tmp}/tavlo-son-windows.XXXXXX")
chmod 700 "$dossier"
openbox=""
jeu=""
parec=""
fin() {
  for p in $parec $jeu $openbox; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -s "$dossier/pulse/pid" ] && kill "$(cat "$dossier/pulse/pid")" 2>/dev/null || true
  rm -rf "$dossier"
}
trap fin EXIT
echec() { echo "FAILED: $*" >&2; exit 1; }

HOME=$dossier XDG_RUNTIME_DIR=$dossier pulseaudio -n --daemonize=yes --system=false \
  --exit-idle-time=-1 -L "module-native-protocol-unix auth-anonymous=1 socket=$dossier/pa.sock" \
  -L 'module-null-sink sink_name=nullsink norewinds=1' 2>/dev/null || echec "no PulseAudio server"
export PULSE_SERVER=unix:$dossier/pa.sock

cd "$dossier"
cp "$exe" TAVLO-demo117.exe
openbox >/dev/null 2>&1 &
openbox=$!
"$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1 &
jeu=$!
# Until "$@" succeeds, tried every 0.2 s for at most $1 seconds.
attend() {
  local n=$(($1 * 5))
  shift
  for _ in $(seq "$n"); do "$@" && return 0; sleep 0.2; done
  return 1
}
# The game's first paint done: its window has the region that paint sets.
peinte() {
  local w
  w=$(xdotool search --onlyvisible --name '^TAVLO-demo117$' 2>/dev/null | head -n1) || return 1
  [ -n "$w" ] && xwininfo -shape -id "$w" | grep -q 'Window shape extents'
}
attend 60 peinte || echec "the game's window was not painted"

parec -d nullsink.monitor --format=s16le --rate=44100 --channels=1 >"$dossier/son.raw" &
parec=$!
attend 30 test -s "$dossier/son.raw" || echec "nothing recorded from the null sink"
mesure() {  # $1: the field of sox's statistics of the recording so far
  sox -t raw -r 44100 -e signed -b 16 -c 1 "$dossier/son.raw" -n stat 2>&1 |
    awk -v champ="$1" 'index($0, champ) == 1 {print $NF}'
}
entendu() { awk -v a="$(mesure "Maximum amplitude")" 'BEGIN {exit !(a > 0.25)}'; }
# The last 0.3 s recorded are silent: the tones are over.
finis() {
  tail -c 26460 "$dossier/son.raw" | sox -t raw -r 44100 -e signed -b 16 -c 1 - -n stat 2>&1 |
    awk 'index($0, "Maximum amplitude") == 1 {exit !($NF < 0.01)}'
}
# 3 on the palette, then a cell of the first grid beside a given 3: refused,
# which changes nothing, so the click may go again if no tone came within
# 20 s (a click the game had not yet taken).
for _ in 1 2 3; do
  xdotool mousemove 118 418 click 1
  xdotool mousemove 300 192 click 1
  attend 20 entendu && break
done
attend 20 finis || echec "the tones did not end"
kill "$parec"
wait "$parec" 2>/dev/null || true
parec=""

amplitude=$(mesure "Maximum amplitude")
frequence=$(mesure "Rough   frequency")
awk -v a="${amplitude:-0}" 'BEGIN {exit !(a > 0.25 && a < 0.35)}' || echec "no tone recorded (amplitude ${amplitude:-none})"
[ "${frequence:-0}" -ge 200 ] && [ "${frequence:-0}" -le 2000 ] || echec "pitch ${frequence:-none} Hz"
echo "refusal heard through Wine's wave driver: amplitude $amplitude, about $frequence Hz"
