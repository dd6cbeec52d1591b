#!/usr/bin/env bash
# The game's Windows executable driven as a player would, under Wine on the
# private X server of tests/windows/sous-wine.sh, with openbox: it starts,
# its window region follows the grid, a number placed with two clicks shows
# in the player's colour, "?" and "R" switch to the help pages and back, "S"
# answered Yes writes TAVLO-demo117.TXT, a new start shows the same game, a
# second start beside it only brings that one back, the rest of the grid
# filled from the solution brings the celebration and its save question, and
# the close question's Save ends it with 0. The grid tool
# of a native build gives the first grid's cells and solution.
# Usage (from CTest): jeu_windows.sh TAVLO-demo117.exe tavlo-grid
set -euo pipefail
outil=$(realpath "$2")
source "$(dirname "$0")/commun.sh" tavlo-jeu-windows "$1"

# How many pixels of a 21 x 21 square around (x, y) on the screen have the colour.
compte() {
  import -window root "$dossier/ecran.png"
  convert "$dossier/ecran.png" -crop "21x21+$(($1 - 10))+$(($2 - 10))" +repage txt:- | grep -ci "$3" || true
}
# The most frequent colour of that square, as convert names it in txt: output.
dominante() {
  import -window root "$dossier/ecran.png"
  convert "$dossier/ecran.png" -crop "21x21+$(($1 - 10))+$(($2 - 10))" +repage txt:- |
    awk 'NR > 1 {print $3}' | sort | uniq -c | sort -rn | awk '{print $2; exit}'
}
demarre() {
  "$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1 &
  jeu=$!
  w=$(attend_fenetre '^TAVLO-demo117$') || echec "no game window"
  attend_peinture "$w" || echec "the game's first paint did not come"
}
repond() {  # answers the box that is open by a key: y (Yes), n (No), s (Save)...
  # Once the box has the focus (up to 15 s on a loaded machine), then a
  # moment for it to take keys.
  for _ in $(seq 75); do
    a=$(xdotool getactivewindow 2>/dev/null || true)
    [ -n "$a" ] && [ "$a" != "$w" ] && break
    sleep 0.2
  done
  sleep 1.5
  xdotool key "$1"
  sleep 1.5
}

# Fixed places of the first grid at the default cell size (window at 60, 60).
cellule=(300 192)
palette_x=(0 133 133 118 103 103 118)
palette_y=(0 394 410 418 410 394 385)
bouton_s=(117 526)
bouton_x=(117 556)
bouton_aide=(117 272)
bouton_r=(107 585)

demarre
# The outline follows the grid: the window region is an X shape inside the
# window's box, narrower than it (the panel's strip and the grid's outline).
info=$(xwininfo -shape -id "$w")
largeur=$(awk '/^  Width:/ {print $2}' <<<"$info")
forme=$(awk '/Window shape extents:/ {print $4}' <<<"$info")
[ -n "$forme" ] || echec "no window region"
[ "${forme%%x*}" -lt "$largeur" ] || echec "the region $forme covers the whole width $largeur"
[ "$(compte "${cellule[@]}" '#FF00FF')" -eq 0 ] || echec "the cell is not empty at start"
fond=$(dominante "${cellule[@]}")
vide=$(compte "${cellule[@]}" "$fond")

# A number the rules accept there: each one tried, a refused one changes nothing.
place=0
for n in 1 2 3 4 5 6; do
  xdotool mousemove "${palette_x[$n]}" "${palette_y[$n]}" click 1
  sleep 0.5
  xdotool mousemove "${cellule[@]}" click 1
  sleep 1.5
  if [ "$(compte "${cellule[@]}" '#FF00FF')" -gt 5 ]; then place=$n; break; fi
done
[ "$place" -gt 0 ] || echec "no number shows in the player's colour on the cell"
[ -n "${TAVLO_CAPTURE:-}" ] && cp "$dossier/ecran.png" "$TAVLO_CAPTURE"

# "?" shows the help pages in a wider window, their "R" the grid again.
largeurde() { xwininfo -id "$w" | awk '/^  Width:/ {print $2}'; }
attend_largeur() {  # $1: = or != the width given in $2
  for _ in $(seq 120); do
    l=$(largeurde)
    if [ "$1" = "=" ] && [ "$l" = "$2" ]; then return 0; fi
    if [ "$1" = "!=" ] && [ "$l" != "$2" ]; then return 0; fi
    sleep 0.5
  done
  return 1
}
xdotool mousemove "${bouton_aide[@]}" click 1
attend_largeur '!=' "$largeur" || echec "? did not show the help pages"
sleep 2
xdotool mousemove "${bouton_r[@]}" click 1
attend_largeur '=' "$largeur" || echec "R did not bring the grid back"
sleep 2

xdotool mousemove "${bouton_s[@]}" click 1
repond y
[ -s TAVLO-demo117.TXT ] || echec "S answered Yes wrote no TAVLO-demo117.TXT"

xdotool mousemove "${bouton_x[@]}" click 1
repond s  # Save, by its mnemonic
statut=0
wait "$jeu" || statut=$?
jeu=""
[ "$statut" -eq 0 ] || echec "the close question's Save ended with $statut"

# Started again: the same game, the number where it was placed.
demarre
[ "$(compte "${cellule[@]}" "$fond")" -lt $((vide - 5)) ] || echec "the placed number is not back after a restart"

# A second start in the same folder ends at once with 0, and brings the
# game that runs, minimised meanwhile, back to the front: one game a folder.
etat() { xwininfo -id "$w" | awk '/Map State:/ {print $3}'; }
xdotool windowminimize "$w"
sleep 2
[ "$(etat)" != IsViewable ] || echec "the game did not minimise"
statut=0
timeout 60 "$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1 || statut=$?
[ "$statut" -eq 0 ] || echec "a second start in the folder ended with $statut"
for _ in $(seq 40); do [ "$(etat)" = IsViewable ] && break; sleep 0.5; done
[ "$(etat)" = IsViewable ] || echec "a second start did not bring the running game back"
[ "$(xdotool search --onlyvisible --name '^TAVLO-demo117$' | wc -l)" -eq 1 ] || echec "a second game window shows"
sleep 2

# The rest of the grid from its solution: "digit x y" for each cell to fill,
# placed on the screen through the cell clicked above (row 3, column 7).
id=$("$outil" list | awk '$6 == "Gr1" {print $1}')
solution=$("$outil" solve "$id" | awk '$1 == "solution" {print $2}')
grille=$("$outil" show "$id")
read -r x0 y0 < <(awk '/ lig 3 col 7 at / {gsub(/[(,)]/, ""); for (i = 1; i <= NF; i++) if ($i == "at") print $(i + 1), $(i + 2)}' <<<"$grille")
[ -n "$solution" ] && [ -n "$x0" ] || echec "no solution or no cell at row 3, column 7 from $outil"
coups=$(awk -v sol="$solution" -v ox=$((cellule[0] - x0)) -v oy=$((cellule[1] + y0)) '
  $1 ~ /^[0-9]+$/ && $0 !~ / fixe / && $0 !~ / lig 3 col 7 / {
    gsub(/[(,)]/, "")
    for (i = 1; i <= NF; i++) if ($i == "at") { x = $(i + 1); y = $(i + 2) }
    print index("ABCDEF", substr(sol, $1, 1)), ox + x, oy - y
  }' <<<"$grille" | sort -n)
[ -n "$coups" ] || echec "no cell to fill"
choisi=0
while read -r n x y; do
  if [ "$n" != "$choisi" ]; then
    xdotool mousemove "${palette_x[$n]}" "${palette_y[$n]}" click 1
    sleep 0.3
    choisi=$n
  fi
  xdotool mousemove "$x" "$y" click 1
  sleep 0.3
done <<<"$coups"
# The last value: three beeps, the congratulation, then the save question.
for _ in $(seq 60); do
  [ "$(xdotool search --onlyvisible --name '^TAVLO-demo117$' | wc -l)" -ge 2 ] && break
  sleep 0.5
done
[ "$(xdotool search --onlyvisible --name '^TAVLO-demo117$' | wc -l)" -ge 2 ] || echec "no celebration after the last value"
[ -n "${TAVLO_CAPTURE_FIN:-}" ] && import -window root "$TAVLO_CAPTURE_FIN"
avant=$(stat -c %Y TAVLO-demo117.TXT)
sleep 1.1
repond Return
repond y
[ "$(stat -c %Y TAVLO-demo117.TXT)" -gt "$avant" ] || echec "the celebration's save question answered Yes saved nothing"
xdotool mousemove "${bouton_x[@]}" click 1
repond s  # Save, by its mnemonic
wait "$jeu" || echec "the second game did not end with 0"
jeu=""
echo "played: number $place placed, saved, restored, $(wc -l <<<"$coups") cells filled to the celebration, closed"
