#!/usr/bin/env bash
# The language of a first start on Windows, under Wine: a French desktop
# (LANG=fr_FR.UTF-8, with the locale compiled into the test's own folder)
# gives a French game, a desktop in another language an English one, even
# when LANG says French but the system cannot give it; once
# the player's choice is saved, it wins over the desktop's. Each start
# saves (Ctrl+S, Yes) and the file's lng= tells the language in play.
# Usage (from CTest): langue_windows.sh TAVLO-demo117.exe
set -euo pipefail
source "$(dirname "$0")/commun.sh" tavlo-langue-windows "$1"
mkdir locales
localedef -i fr_FR -f UTF-8 locales/fr_FR.UTF-8 || echec "localedef could not make fr_FR.UTF-8"

# Starts the game with the locale variables given, saves, closes without
# another question; the file's lng= on standard output.
langue() {
  env -u LC_ALL -u LC_MESSAGES -u LOCPATH "$@" "$wine64" ./TAVLO-demo117.exe >/dev/null 2>&1 &
  jeu=$!
  w=$(attend_fenetre '^TAVLO-demo117$') || echec "no game window ($*)"
  attend_peinture "$w" || echec "the game's first paint did not come ($*)"
  touches "$w" ctrl+s
  q=$(boite) || echec "Ctrl+S asked nothing ($*)"
  touches "$q" Return
  attend_fin "$q" || echec "the save question did not close ($*)"
  for _ in $(seq 100); do grep -q '^lng=' TAVLO-demo117.TXT 2>/dev/null && break; sleep 0.2; done
  touches "$w" ctrl+q
  q=$(boite) || echec "Ctrl+Q asked nothing ($*)"
  touches "$q" n
  wait "$jeu" || echec "the game ended with $? ($*)"
  jeu=""
  tr -d '\r' <TAVLO-demo117.TXT | grep '^lng=' || echec "no lng= in the save ($*)"
}

fr=(LOCPATH="$dossier/locales" LANG=fr_FR.UTF-8)
# A French LANG that the system has no locale for: Wine's desktop stays in
# English, and so does the game (the variables mean nothing to Windows
# programs).
[ "$(langue LANG=fr_FR.UTF-8)" = lng=2 ] || echec "the game read LANG instead of the desktop's language"
rm -f TAVLO-demo117.TXT
# A French desktop: French at the first start.
[ "$(langue "${fr[@]}")" = lng=1 ] || echec "a French desktop's first start is not in French"
# Another desktop's language: the saved French stays.
[ "$(langue LANG=C.UTF-8)" = lng=1 ] || echec "the saved language did not win over the desktop's"
# A first start on an English desktop: English.
rm -f TAVLO-demo117.TXT
[ "$(langue LANG=C.UTF-8)" = lng=2 ] || echec "a first start on an English desktop is not in English"
echo "first starts: French on a French desktop, English otherwise; the saved choice kept"
