# Sourced by the Windows end-to-end scripts, once $1 (the game's executable)
# is known: Wine and the private X server of tests/windows/sous-wine.sh
# checked, a private folder as the current directory with the executable in
# it, openbox on the display, everything started (openbox, $jeu) stopped and
# the folder removed at exit, and echec to stop with a message (and a
# screenshot when TAVLO_ECHEC_PNG names a file).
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
