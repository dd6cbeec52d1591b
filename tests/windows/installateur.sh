#!/usr/bin/env bash
# The Windows installer under Wine: CPack makes it from the build folder
# given, it installs silently into the throwaway prefix of
# tests/windows/sous-wine.sh, and this checks what a player gets (the game,
# its icon, the uninstaller, the Start-menu shortcut that starts the game in
# %APPDATA%\TAVLO, that folder), then that the uninstaller takes it away.
# Usage (from CTest): installateur.sh BUILD_FOLDER
set -euo pipefail
construction=$(realpath "$1")
wine64=${TAVLO_WINE64:-/usr/lib/wine/wine64}
[ -n "${WINEPREFIX:-}" ] || { echo "run under tests/windows/sous-wine.sh" >&2; exit 1; }
echec() { echo "FAILED: $*" >&2; exit 1; }

dossier=$(mktemp -d "${TMPDIR:-/tmp}/tavlo-installateur.XXXXXX")
trap 'rm -rf "$dossier"' EXIT
(cd "$construction" && cpack -G NSIS -B "$dossier" >/dev/null) || echec "cpack -G NSIS"
installateur=$(ls "$dossier"/TAVLO-*-win64.exe)

"$wine64" "$installateur" /S >/dev/null 2>&1 || echec "the installer failed"
c="$WINEPREFIX/drive_c"
programme="$c/Program Files/TAVLO"
for f in TAVLO-demo117.exe tavlo.ico Uninstall.exe; do
  [ -s "$programme/$f" ] || echec "no $f in Program Files/TAVLO"
done
cmp -s "$programme/TAVLO-demo117.exe" "$construction/src/TAVLO-demo117.exe" || echec "another executable was installed"
appdata=$(ls -d "$c"/users/*/AppData/Roaming/TAVLO 2>/dev/null | head -n1)
[ -d "$appdata" ] || echec "no %APPDATA%\\TAVLO"
raccourci=$(find "$c" -path '*Start Menu/Programs/TAVLO/TAVLO.lnk' | head -n1)
[ -n "$raccourci" ] || echec "no Start-menu shortcut"
# The shortcut's texts are UTF-16: their ASCII shows once the zero bytes go.
tr -d '\0' <"$raccourci" | grep -aq 'AppData\\Roaming\\TAVLO' || echec "the shortcut does not start in %APPDATA%\\TAVLO"
tr -d '\0' <"$raccourci" | grep -aq 'TAVLO-demo117.exe' || echec "the shortcut does not start the game"

"$wine64" "$programme/Uninstall.exe" /S >/dev/null 2>&1 || echec "the uninstaller failed"
# The uninstaller works on from a copy of itself: give it time to finish.
raccourcis() { find "$c" -path '*Start Menu/Programs/TAVLO/TAVLO.lnk'; }
for _ in $(seq 150); do
  [ -e "$programme/TAVLO-demo117.exe" ] || [ -n "$(raccourcis)" ] || break
  sleep 0.2
done
[ ! -e "$programme/TAVLO-demo117.exe" ] || echec "the game is still installed"
[ -z "$(raccourcis)" ] || echec "the shortcut is still there"
echo "installed, checked and uninstalled: $(basename "$installateur")"
