#!/usr/bin/env bash
# A new grid on the game's Windows executable under Wine, by keyboard alone,
# on the private X server of tests/windows/sous-wine.sh with openbox: Ctrl+N
# opens the New grid box, Alt+C goes to its code field, the code typed and
# Return make that grid; S answered Yes saves it with its code and level; H
# gives a hint in a box; the close question's No ends the game with 0. Each
# step waits for what it needs (a window, a file), never for a set time.
# The box opens over the game.
# Usage (from CTest): nouvelle_windows.sh TAVLO-demo117.exe tavlo-grid
set -euo pipefail
outil=$(realpath "$2")
source "$(dirname "$0")/commun.sh" tavlo-nouvelle-windows "$1"
# French, so that the box's labels are the French ones.
printf 'ver=3.6\r\nlng=1\r\n' >TAVLO-demo117.TXT

code=$("$outil" new --size moyenne --shape anneau --seed 31 | awk '$1 == "code" {print $2}')
[ -n "$code" ] || echec "no code from $outil"

"$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1 &
jeu=$!
w=$(attend_fenetre '^TAVLO-demo117$') || echec "no game window"
attend_peinture "$w" || echec "the game's first paint did not come"

touches "$w" ctrl+n
b=$(attend_fenetre '^Nouvelle grille$') || echec "Ctrl+N opened no New grid box"
# Over the game: the main window's centre within the box.
rectangle() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /^  Width:/ {l=$2} /^  Height:/ {h=$2} END {print x, y, l, h}'; }
read -r jx jy jl jh < <(rectangle "$w")
read -r bx by bl bh < <(rectangle "$b")
cx=$((jx + jl / 2)) cy=$((jy + jh / 2))
[ "$cx" -ge "$bx" ] && [ "$cx" -lt $((bx + bl)) ] && [ "$cy" -ge "$by" ] && [ "$cy" -lt $((by + bh)) ] ||
  echec "the New grid box at $bx,$by ${bl}x$bh is not over the game's centre $cx,$cy"
touches "$b" alt+c
xdotool type --delay 30 "$code"
touches "$b" alt+n End Return
attend_fin "$b" || echec "the New grid box did not close on Return"

# S, Yes (Return): the file holds the new grid by its code.
for _ in $(seq 20); do
  touches "$w" ctrl+s
  q=$(boite) || echec "Ctrl+S asked nothing"
  touches "$q" Return
  attend_fin "$q" || echec "the save question did not close"
  grep -q "^gcode=$code" TAVLO-demo117.TXT 2>/dev/null && break
done
grep -q "^gcode=$code" TAVLO-demo117.TXT || echec "the save holds no gcode=$code: $(tr -d '\r' <TAVLO-demo117.TXT | grep -E '^g' | tr '\n' ' ')"
grep -q '^gri=6' TAVLO-demo117.TXT || echec "the generated grid is not the grid in play in the save"
grep -q '^gniv=7' TAVLO-demo117.TXT || echec "the level chosen (End: 7) is not in the save"

# H: a hint, in a box of its own.
touches "$w" h
h=$(boite) || echec "H showed no hint"
[ -n "${TAVLO_CAPTURE:-}" ] && import -window root "$TAVLO_CAPTURE"
touches "$h" Return
attend_fin "$h" || echec "the hint's box did not close"

# The close question (Ctrl+Q), "Don't save" (No): the game ends with 0.
touches "$w" ctrl+q
q=$(boite) || echec "Ctrl+Q asked nothing"
touches "$q" n
statut=0
wait "$jeu" || statut=$?
jeu=""
[ "$statut" -eq 0 ] || echec "the close question's No ended with $statut"
echo "played: grid $code made from its code by keyboard, saved at level 7, a hint shown, closed"
