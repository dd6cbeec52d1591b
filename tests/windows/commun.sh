# Sourced by the Windows end-to-end scripts, once $1 (the game's executable)
# is known: Wine and the private X server of tests/windows/sous-wine.sh
# checked, a private folder as the current directory with the executable in
# it, openbox on the display, everything started (openbox, $jeu) stopped and
# the folder removed at exit, and echec to stop with a message (and a
# screenshot when TAVLO_ECHEC_PNG names a file); and what the scripts wait
# with: windows by name, a window gone, the game's boxes (other than its
# main window $w), keys to a window once it has the focus.
# Usage: source "$(dirname "$0")/commun.sh" tavlo-name "$1"
exe=$(realpath "$2")
wine64=${TAVLO_WINE64:-/usr/lib/wine/wine64}
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || { echo "run under tests/windows/sous-wine.sh" >&2; exit 1; }

dossier=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
openbox=""
jeu=""
fin() {
  [ -n "$jeu" ] && kill "$jeu" 2>/dev/null || true
  [ -n "$openbox" ] && kill "$openbox" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$dossier"
}
trap fin EXIT
cd "$dossier"
cp "$exe" TAVLO-demo117.exe
openbox >/dev/null 2>&1 &
openbox=$!

echec() {
  echo "FAILED: $*" >&2
  [ -n "${TAVLO_ECHEC_PNG:-}" ] && import -window root "$TAVLO_ECHEC_PNG" 2>/dev/null
  exit 1
}

# The first visible window whose name is $1 (a regular expression), within
# 60 s; its id on standard output.
attend_fenetre() {
  for _ in $(seq 300); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.2
  done
  return 1
}
# Until window $1 is gone, within 60 s.
attend_fin() {
  for _ in $(seq 300); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.2
  done
  return 1
}
# The boxes of the game: visible windows named as the game but the main one.
boite() {
  for _ in $(seq 300); do
    b=$(xdotool search --onlyvisible --name '^TAVLO-demo117$' 2>/dev/null | grep -vx "$w" | head -n1 || true)
    [ -n "$b" ] && { echo "$b"; return 0; }
    sleep 0.2
  done
  return 1
}
# Keys to window $1 once it has the focus.
touches() {
  local f=$1
  shift
  xdotool windowactivate --sync "$f" >/dev/null 2>&1 || true
  for _ in $(seq 100); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$f" ] && break
    sleep 0.1
  done
  xdotool key "$@"
}
# Until the game's first paint is done, within 60 s: the title window (its
# own class) is gone once the main window $1 has the region that paint sets.
attend_peinture() {
  for _ in $(seq 300); do
    xwininfo -shape -id "$1" | grep -q 'Window shape extents' && return 0
    sleep 0.2
  done
  return 1
}
