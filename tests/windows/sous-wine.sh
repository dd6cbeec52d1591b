#!/usr/bin/env bash
# Runs a command under a private X server (Xvfb, a free display chosen by
# the server; its screen TAVLO_ECRAN pixels, 1280x1024 unless set) with a
# throwaway Wine prefix made first, then stops both and removes the prefix,
# whatever the command's outcome: the command's status.
# Usage: [TAVLO_ECRAN=WxH] tests/windows/sous-wine.sh COMMAND...
set -euo pipefail

wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
dossier=$(mktemp -d "${TMPDIR:-/tmp}/tavlo-wine.XXXXXX")
export WINEPREFIX=$dossier/prefixe WINEARCH=win64 WINEDEBUG=-all
# No .NET or browser to offer to install: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
xvfb=""
fin() {
  WINEPREFIX=$WINEPREFIX "$wineserver" -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  rm -rf "$dossier"
}
trap fin EXIT

Xvfb -displayfd 3 -screen 0 "${TAVLO_ECRAN:-1280x1024}x24" -nolisten tcp 3>"$dossier/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$dossier/display" ] && break; sleep 0.1; done
[ -s "$dossier/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dossier/display")"

# One server for the whole run, so each program starts in about a second;
# the prefix's services start with it, their output away from the command's
# (a test runner would otherwise wait for them to close it).
"$wineserver" -p 2>/dev/null || true
"$wine64" wineboot --init </dev/null >/dev/null 2>&1
export TAVLO_WINE64=$wine64
set +e
"$@"
statut=$?
set -e
exit $statut
