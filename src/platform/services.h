// What the game takes from the operating system besides files and windows:
// what it learns once at start (its own path, its command line, the primary
// screen's size, the build date), the three message boxes through which it
// talks to the player, starting programs, and the start-up step that gives
// the program file its required name.
//
//   initsysteme(reglages().titre.texte());     // once, before the main window
//   Chaine requis;
//   requis.numerote("TAVLO-demo#", 117);
//   assurenom(requis.texte(), true);           // may relaunch under that name and end
//   if (question(texte)) ...                   // Yes/No, question icon, system-modal
//
// The boxes go through systeme().boite (platform/systeme.h), so tests answer
// them with SystemeEssai. Texts are Windows-1252, like every text inside.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/systeme.h"
#include "text/chaine.h"

namespace tavlo {

// The program-wide values initsysteme sets.
struct Services {
  // Caption of every box: empty until the first box is shown, then the title
  // given to initsysteme (its first 41 bytes).
  Chaine titreboites;
  // Full path of the running program file, every "\" turned into "/".
  Chaine cheminprogramme;
  // The command line after the program itself, every "\" turned into "/".
  // A relaunch passes "killexe=" and the old file name here (assurenom).
  Chaine arguments;
  // The primary screen, in pixels.
  std::int16_t largeurecran = 0;
  std::int16_t hauteurecran = 0;
  // The caption the first box will take.
  Chaine titreattendu;
};
Services& services();

// Reads the running program's path and its arguments (joined by spaces) as
// the system tells them (internal/depart.h), then as the variant below.
void initsysteme(const char* titre);
// The caption waits for the first box; cheminprogramme and arguments come
// from chemin and lignecommande (the first occurrence of the program path in
// the command line, found ignoring case, is dropped); the build date is
// fixed (datecompilation of text/nombres.h) and the screen size read from
// systeme().ecran().
void initsysteme(const char* titre, const char* chemin, const char* lignecommande);

// ---- Message boxes: system-modal, no owner window, caption titreboites ----
// style is an icon and a default button (ICONE_*, DEFAUT_BOUTON2); 0 gives
// the default icon. Button bits in style are ignored: each box has its own.
// OK; exclamation icon by default. The window system's answer (REPONSE_*).
std::int32_t message(const char* texte, std::uint32_t style = 0);
// Yes and No; question icon by default. True for Yes.
bool question(const char* texte, std::uint32_t style = 0);
// OK and Cancel; question icon by default. True for OK.
bool confirme(const char* texte, std::uint32_t style = 0);
// Save, Don't save and Cancel, before closing with play not saved; question
// icon by default. REPONSE_OUI for Save, REPONSE_NON for Don't save,
// REPONSE_ANNULER for Cancel (Escape, or the box closed).
std::int32_t enregistreravant(const char* texte, std::uint32_t style = 0);

// ---- Processes ----
// What program files end with here: nothing on Linux, ".exe" on Windows.
extern const char* const suffixeexecutable;

// Starts programme (a path; a bare name is taken in the current directory,
// not searched for) with this process's environment and current directory.
// A non-empty lignecommande reaches it whole as its one argument, which is
// what initsysteme of a started copy of this program reads back as its
// arguments. No file of this process stays open in it. When it started and
// attend is set, waits until it ends. Whether it started.
bool lance(const char* programme, bool attend, const char* lignecommande);
// Starts programme without waiting and ends this process with code 0. When
// the program cannot be started, returns false and this process goes on.
bool lancepuisquitte(const char* programme, const char* lignecommande);

// Makes sure the program runs as the file requis (the platform's suffix
// added when missing) in the current directory:
// - started with "killexe=" + a name, removes that file after 300 ms when it
//   is an earlier copy of this program: a bare name (no "/") of a regular
//   file in the current directory, not a link, not a ".TXT" file, not the
//   running program itself, and of exactly its size and bytes;
// - running under the required name, or with the required name already
//   naming this very file (a link to it): true, and nothing is copied;
// - otherwise, with permission, when the current directory holds the very
//   program running: copies it into a new file beside the required name
//   (permission bits included), renames that over the required name (a file
//   or link there is replaced, never written through), starts exactly that
//   file by its descriptor with "killexe=" + its own name and ends;
// - in every other case (no permission, a failed copy or rename, a copy
//   that cannot be started) goes on under its present name: false. Nothing
//   it did not just write is ever started.
bool assurenom(const char* requis, bool permission);

// The language of the user's desktop, for a game's first start: true for
// French. POSIX: the locale variables (localefrancaise); Windows: the
// user's interface language is French, whatever the country.
bool bureaufrancais();
// For tests: the desktop's language as a test sets it (true for French);
// nullopt gives the system's answer back.
void simulebureau(std::optional<bool> francais);
// The rule on POSIX locale variables: French when the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty begins with "fr", English
// otherwise (none set included). Null counts as not set.
bool localefrancaise(const char* lcall, const char* lcmessages, const char* lang);

}  // namespace tavlo
