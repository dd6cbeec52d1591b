#!/usr/bin/env bash
# The game's Windows executable on a dense screen, under Wine: at 192 dpi
# (the prefix's LogPixels) it draws at the screen's pixels, against a first
# run at 96 dpi. The client area and the window region are twice as large
# (the caption and borders, which the system draws, keep its own metrics);
# the grid's edges along its rows are as sharp (one-pixel steps from dark
# to light; a 96-dpi picture smoothed to twice its size has few) and drawn
# at the device's pixels (a 96-dpi picture doubled pixel for pixel has no
# unit whose pixels differ); a number chosen on the palette and a click on
# a cell, where they are at 96 dpi in units, land on that cell.
# Both runs need the same screen in units: a screen twice 1280 x 1024 of
# the test's own, with a prefix of its own (see CMakeLists.txt).
# Usage (from CTest): TAVLO_ECRAN=2560x2048 sous-wine.sh dpi_windows.sh TAVLO-demo117.exe
set -euo pipefail
source "$(dirname "$0")/commun.sh" tavlo-dpi-windows "$1"

largeurecran=$(xwininfo -root | awk '/^  Width:/ {print $2}')
[ "$largeurecran" -ge 2560 ] || echec "a screen at least 2560 pixels wide is needed, not $largeurecran"

jaune='#FFFF99'  # the cells' colour
# Fixed places of the first grid at 96 dpi (window at 60, 60): a cell, and
# the palette's numbers.
cellule=(300 192)
palette_x=(0 133 133 118 103 103 118)
palette_y=(0 394 410 418 410 394 385)

# The game started in a folder of its own at the dpi $1 ($w, $jeu).
demarre() {
  "$wine64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    echec "could not set LogPixels to $1"
  mkdir "d$1"
  cp TAVLO-demo117.exe "d$1/"
  (cd "d$1" && exec "$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1) &
  jeu=$!
  w=$(attend_fenetre '^TAVLO-demo117$') || echec "no game window at $1 dpi"
  attend_peinture "$w" || echec "the game's first paint did not come at $1 dpi"
}
arrete() {
  kill "$jeu" 2>/dev/null || true
  wait "$jeu" 2>/dev/null || true
  jeu=""
  attend_fin "$w" || echec "the game's window stayed"
}
ecran() { import -window root "$dossier/ecran.png"; }
# The box of the cells' pixels on the screen, WxH+X+Y, once two screenshots
# in a row give the same (the grid drawn and still), within 60 s.
grille() {
  local avant="" b
  for _ in $(seq 120); do
    ecran
    b=$(convert "$dossier/ecran.png" -fill black +opaque "$jaune" -format '%@' info: 2>/dev/null || true)
    if [ -n "$b" ] && [ "${b%%x*}" -gt 10 ] && [ "$b" = "$avant" ]; then echo "$b"; return 0; fi
    avant=$b
    sleep 0.5
  done
  return 1
}
# The window's place and size, and its region's extents: x y w h sw sh sx sy.
geometrie() {
  xwininfo -shape -id "$w" | awk '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /^  Width:/ {l = $2} /^  Height:/ {h = $2}
    /Window shape extents:/ {split($4, e, /[x+]/); sw = e[1]; sh = e[2]; sx = e[3]; sy = e[4]}
    END {print x, y, l, h, sw, sh, sx, sy}'
}
# Of the strong edges along the rows of the screenshot's box $1 (dark to
# light within 3 pixels, either way): "sharp strong", the sharp ones those
# from one pixel to the next.
nettete() {
  local l=${1%%x*}
  convert "$dossier/ecran.png" -crop "$1" +repage -depth 8 rgb:- | od -An -v -tu1 -w3 | awk -v l="$l" '
    {
      x = (NR - 1) % l
      v[x] = int((299 * $1 + 587 * $2 + 114 * $3) / 1000)
      if (x < l - 1) next
      for (a = 0; a + 3 < l; a++) {
        p = v[a]
        if (p > 60 && p < 200) continue
        for (k = 1; k <= 3; k++) {
          q = v[a + k]
          if ((p <= 60 && q >= 200) || (p >= 200 && q <= 60)) { fortes++; if (k == 1) nettes++; break }
        }
      }
    }
    END { print nettes + 0, fortes + 0 }'
}
# The pixels of the box $1 (at even screen coordinates, so on whole units at
# 192 dpi) that differ from the first pixel of their 2 x 2 block.
mixtes() {
  convert "$dossier/ecran.png" -crop "$1" +repage "$dossier/boite.png"
  convert "$dossier/boite.png" -sample 50% -sample 200% "$dossier/doublee.png"
  compare -metric AE "$dossier/boite.png" "$dossier/doublee.png" null: 2>&1 || true
}
# How many pixels of the 2r+1 square around (x, y) are magenta.
magenta() {
  ecran
  convert "$dossier/ecran.png" -crop "$((2 * $3 + 1))x$((2 * $3 + 1))+$(($1 - $3))+$(($2 - $3))" +repage txt:- |
    grep -ci '#FF00FF' || true
}
decoupe() { IFS='x+' read -r "$2" "$3" "$4" "$5" <<<"$1"; }

# ---- 96 dpi: the reference, and a number the rules accept on the cell.
demarre 96
b1=$(grille) || echec "no grid at 96 dpi"
decoupe "$b1" gl1 gh1 gx1 gy1
read -r x1 y1 l1 h1 sw1 sh1 sx1 sy1 < <(geometrie)
[ -n "$sw1" ] || echec "no window region at 96 dpi"
read -r nettes1 fortes1 < <(nettete "$b1")
[ -n "${TAVLO_CAPTURE_96:-}" ] && cp "$dossier/ecran.png" "$TAVLO_CAPTURE_96"
place=0
for n in 1 2 3 4 5 6; do
  xdotool mousemove "${palette_x[$n]}" "${palette_y[$n]}" click 1
  sleep 0.5
  xdotool mousemove "${cellule[@]}" click 1
  sleep 1.5
  if [ "$(magenta "${cellule[@]}" 10)" -gt 5 ]; then place=$n; break; fi
done
[ "$place" -gt 0 ] || echec "no number placed on the cell at 96 dpi"
arrete

# ---- 192 dpi.
demarre 192
b2=$(grille) || echec "no grid at 192 dpi"
decoupe "$b2" gl2 gh2 gx2 gy2
read -r x2 y2 l2 h2 sw2 sh2 sx2 sy2 < <(geometrie)
[ -n "$sw2" ] || echec "no window region at 192 dpi"
[ -n "${TAVLO_CAPTURE_192:-}" ] && cp "$dossier/ecran.png" "$TAVLO_CAPTURE_192"
echo "96 dpi: window ${l1}x$h1, region ${sw1}x$sh1+$sx1+$sy1, cells $b1"
echo "192 dpi: window ${l2}x$h2, region ${sw2}x$sh2+$sx2+$sy2, cells $b2"
# Within d of each other.
proche() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
# The region: from the caption's strip on the left to the grid on the right,
# every part of it in the client area, twice as wide; the cells' box twice
# as large, and where it is in the region, twice as far from its left and
# its bottom (a device pixel or two either way: the grid's thick outline is
# drawn at the device's pixels, and its joins at the grid's two side
# corners, as sharp as the outline, are not exactly twice theirs at 96 dpi).
[ "$sw2" -eq $((2 * sw1)) ] || echec "the region is $sw2 pixels wide at 192 dpi, not twice $sw1"
proche "$gl2" $((2 * gl1)) 4 && proche "$gh2" $((2 * gh1)) 2 || echec "the cells' box is $b2 at 192 dpi, not twice $b1"
proche $((gx2 - x2 - sx2)) $((2 * (gx1 - x1 - sx1))) 2 || echec "the cells are not twice as far from the region's left"
proche $((y2 + sy2 + sh2 - gy2)) $((2 * (y1 + sy1 + sh1 - gy1))) 2 ||
  echec "the region's bottom is not twice as far below the cells' top"
# The window: twice its size at 96 dpi but for the system's caption and
# borders, which are not twice theirs (at most some pixels apart).
proche "$l2" $((2 * l1)) 12 && proche "$h2" $((2 * h1)) 12 || echec "the window is ${l2}x$h2 at 192 dpi, not about twice ${l1}x$h1"

# Sharp: about as many one-pixel steps as at 96 dpi (a third of the edges
# there, the diagonals' smoothed edges being the rest), and drawn at the
# device's pixels: a good share of the pixels differ from the rest of their
# unit (the antialiased digits and diagonals drawn at twice the size).
read -r nettes2 fortes2 < <(nettete "$b2")
boite=$(((gl2 + 1) / 2 * 2))x$(((gh2 + 1) / 2 * 2))+$((gx2 / 2 * 2))+$((gy2 / 2 * 2))
m2=$(mixtes "$boite")
echo "sharp edges: $nettes1 of $fortes1 at 96 dpi, $nettes2 of $fortes2 at 192 dpi; pixels apart from their unit: $m2 of $((gl2 * gh2))"
[ "$fortes1" -gt 100 ] && [ $((4 * nettes1)) -gt "$fortes1" ] || echec "few sharp edges at 96 dpi: $nettes1 of $fortes1"
[ "$fortes2" -gt 100 ] && [ $((10 * nettes2 * fortes1)) -gt $((6 * nettes1 * fortes2)) ] ||
  echec "not sharp at 192 dpi: $nettes2 of $fortes2 edges against $nettes1 of $fortes1 at 96 dpi"
[ $((50 * m2)) -gt $((gl2 * gh2)) ] || echec "drawn as a picture doubled: $m2 pixels apart from their unit"

# The same number and cell, in units as at 96 dpi: twice as far from the cells' box.
en192() { echo $(($3 + 2 * ($1 - $2))); }
xdotool mousemove "$(en192 "${palette_x[$place]}" "$gx1" "$gx2")" "$(en192 "${palette_y[$place]}" "$gy1" "$gy2")" click 1
sleep 0.5
cx=$(en192 "${cellule[0]}" "$gx1" "$gx2") cy=$(en192 "${cellule[1]}" "$gy1" "$gy2")
[ "$(magenta "$cx" "$cy" 20)" -eq 0 ] || echec "the cell at $cx,$cy is not empty at 192 dpi"
xdotool mousemove "$cx" "$cy" click 1
for _ in $(seq 60); do [ "$(magenta "$cx" "$cy" 20)" -gt 20 ] && break; sleep 0.5; done
[ "$(magenta "$cx" "$cy" 20)" -gt 20 ] || echec "number $place clicked on the cell at $cx,$cy did not show there"
[ -n "${TAVLO_CAPTURE_192_CLIC:-}" ] && cp "$dossier/ecran.png" "$TAVLO_CAPTURE_192_CLIC"
arrete
echo "192 dpi: twice the size and region, sharp, number $place placed on the cell clicked"
