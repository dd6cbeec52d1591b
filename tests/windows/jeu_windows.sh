#!/usr/bin/env bash
# The game's Windows executable driven as a player would, under Wine on the
# private X server of tests/windows/sous-wine.sh, with openbox: it starts,
# its window region follows the grid, a number placed with two clicks shows
# in the player's colour, "?" and "R" switch to the help pages and back, "S"
# answered Yes writes TAVLO-demo117.TXT, a new start shows the same game, a
# second start beside it only brings that one back, the rest of the grid
# filled from the solution brings the celebration and its save question, and
# the close question's Save ends it with 0. The grid tool
# of a native build gives the first grid's cells and solution. Each step
# waits for what shows it done (a pixel, a window, a file), never for a
# fixed time, so that a loaded machine only makes it slower.
# Usage (from CTest): jeu_windows.sh TAVLO-demo117.exe tavlo-grid tavlo-pixel
set -euo pipefail
outil=$(realpath "$2")
pixel=$(realpath "$3")
source "$(dirname "$0")/commun.sh" tavlo-jeu-windows "$1"

# How many pixels of a 21 x 21 square around (x, y) on the screen have the colour.
compte() {
  import -window root "$dossier/ecran.png"
  convert "$dossier/ecran.png" -crop "21x21+$(($1 - 10))+$(($2 - 10))" +repage txt:- | grep -ci "$3" || true
}
demarre() {
  "$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1 &
  jeu=$!
  w=$(attend_fenetre '^TAVLO-demo117$') || echec "no game window"
  attend_peinture "$w" || echec "the game's first paint did not come"
}
# Until "$@" succeeds, tried every 0.2 s for at most $1 seconds.
attend() {
  local n=$(($1 * 5))
  shift
  for _ in $(seq "$n"); do "$@" && return 0; sleep 0.2; done
  return 1
}
disparue() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# More than $4 pixels of the colour $3 around (x, y) = ($1, $2).
plusde() { [ "$(compte "$1" "$2" "$3")" -gt "$4" ]; }
# Answers the box that opens by a key: y (Yes), n (No), s (Save), Return...
# The key goes again if the box is still there after 20 s (a key sent while
# Wine was still giving it the focus).
repond() {
  local b
  b=$(boite) || echec "no box to answer with $1"
  for _ in 1 2 3; do
    touches "$b" "$1"
    attend 20 disparue "$b" && return 0
  done
  echec "the box did not take $1"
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

# The first grid from the grid tool: its cells, its solution, and the
# number the rules accept on the cell clicked (row 3, column 7).
id=$("$outil" list | awk '$6 == "Gr1" {print $1}')
solution=$("$outil" solve "$id" | awk '$1 == "solution" {print $2}')
grille=$("$outil" show "$id")
read -r x0 y0 place < <(awk '/ lig 3 col 7 at / {gsub(/[(,)]/, ""); for (i = 1; i <= NF; i++) { if ($i == "at") { x = $(i + 1); y = $(i + 2) } if ($i == "sol") s = $(i + 1) } print x, y, s}' <<<"$grille")
[ -n "$solution" ] && [ -n "$x0" ] && [ -n "$place" ] || echec "no solution or no cell at row 3, column 7 from $outil"

xdotool mousemove "${palette_x[$place]}" "${palette_y[$place]}" click 1
xdotool mousemove "${cellule[@]}" click 1
attend 60 plusde "${cellule[@]}" '#FF00FF' 5 || echec "the number $place does not show in the player's colour on the cell"
[ -n "${TAVLO_CAPTURE:-}" ] && cp "$dossier/ecran.png" "$TAVLO_CAPTURE"

# "?" shows the help pages in a wider window, their "R" the grid again.
# How long the first page takes to show is printed: from the click to the
# dark blue heading of its French frame on the screen.
largeurde() { xwininfo -id "$w" | awk '/^  Width:/ {print $2}'; }
largeur_egale() { [ "$(largeurde)" = "$1" ]; }
largeur_autre() { ! largeur_egale "$1"; }
debut=$(date +%s%N)
xdotool mousemove "${bouton_aide[@]}" click 1
"$pixel" 600 146 00287B 60 >/dev/null || echec "? did not show the help pages"
page=$((($(date +%s%N) - debut) / 1000000))
attend 60 largeur_autre "$largeur" || echec "the help pages show in a window as wide as the grid's"
# "R" once the button shows on the page; clicked again while the pages
# still show after 20 s (a click that came while Wine was still laying the
# window out is lost).
attend 60 plusde "${bouton_r[@]}" '#F5F5F5' 200 || echec "no R button on the help page"
for _ in 1 2 3; do
  largeur_egale "$largeur" && break
  xdotool mousemove "${bouton_r[@]}" click 1
  attend 20 largeur_egale "$largeur" && break
done
largeur_egale "$largeur" || echec "R did not bring the grid back"
attend 60 plusde "${cellule[@]}" '#FF00FF' 5 || echec "R did not show the number placed"

xdotool mousemove "${bouton_s[@]}" click 1
repond y
attend 30 test -s TAVLO-demo117.TXT || echec "S answered Yes wrote no TAVLO-demo117.TXT"

xdotool mousemove "${bouton_x[@]}" click 1
repond s  # Save, by its mnemonic
statut=0
wait "$jeu" || statut=$?
jeu=""
[ "$statut" -eq 0 ] || echec "the close question's Save ended with $statut"

# Started again: the same game, the number where it was placed.
demarre
attend 60 plusde "${cellule[@]}" '#FF00FF' 5 || echec "the placed number is not back after a restart"

# A second start in the same folder ends at once with 0, and brings the
# game that runs, minimised meanwhile, back to the front: one game a folder.
montree() { xwininfo -id "$w" | grep -q 'Map State: IsViewable'; }
cachee() { ! montree; }
xdotool windowminimize "$w"
attend 30 cachee || echec "the game did not minimise"
statut=0
timeout 60 "$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1 || statut=$?
[ "$statut" -eq 0 ] || echec "a second start in the folder ended with $statut"
attend 30 montree || echec "a second start did not bring the running game back"
[ "$(xdotool search --onlyvisible --name '^TAVLO-demo117$' | wc -l)" -eq 1 ] || echec "a second game window shows"
attend 60 plusde "${cellule[@]}" '#FF00FF' 5 || echec "the game brought back does not show its grid"

# The rest of the grid from its solution: "digit x y" for each cell to fill,
# placed on the screen through the cell clicked above. The clicks queue in
# order; the celebration tells that every one was taken.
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
    choisi=$n
  fi
  xdotool mousemove "$x" "$y" click 1
done <<<"$coups"
# The last value: three beeps, the congratulation, then the save question.
boite >/dev/null || echec "no celebration after the last value"
[ -n "${TAVLO_CAPTURE_FIN:-}" ] && import -window root "$TAVLO_CAPTURE_FIN"
avant=$(md5sum <TAVLO-demo117.TXT)
repond Return
repond y
change() { [ "$(md5sum <TAVLO-demo117.TXT)" != "$avant" ]; }
attend 30 change || echec "the celebration's save question answered Yes saved nothing"
xdotool mousemove "${bouton_x[@]}" click 1
repond s  # Save, by its mnemonic
wait "$jeu" || echec "the second game did not end with 0"
jeu=""
echo "played: number $place placed, help page shown $page ms after the click, saved, restored, $(wc -l <<<"$coups") cells filled to the celebration, closed"
