// The settings file: the player's choices (language, cell size, stopwatch
// shown, right-click style), the window position, the grid last played, and
// for each grid its saved play state and time, kept between runs in one text
// file in the current directory. Read once at start, written only when the
// player saves.
//
//   reglages().temps = &mestemps;       // the stopwatches, or none
//   litreglages(grille);                // defaults where the file says nothing usable
//   ...
//   reglages().metpartie(reglages().grillecour, etat);   // the grid being saved
//   if (!ecritreglages()) signaleechec();                // settings/messages.h
//
// The file is key=value lines, CR LF: two header lines, then "ver", "lng",
// "gri", "tca", "top", "left", "vcr", "cmpd", "chro", "cviz" in sorted
// order, then per grid n its state in pieces of 60 characters ("gv" n
// ":A", ":B", ...; longer only to run on through spaces, which a piece
// never begins or ends with), its seconds ("tps" n) and its hints ("ind"
// n). A file with "ver" at 1 or below, or none, is of the old format, where
// "gri" is the grid number, a comma and one digit per cell.
//
// The generated grid is grid number nbgrilles + 1 (grillegeneree()): its
// code ("gcode") and level ("gniv") are kept beside its state, time and
// hints, so that the same grid is made again at the next start. A file
// written before generated grids existed has none of these and reads as
// before; a program that predates them ignores them.
#pragma once

#include <cstdint>

#include "core/grille.h"
#include "text/chaine.h"
#include "text/listechaines.h"

namespace tavlo {

// The version written as "ver" (3.6); its integer part names the file format.
constexpr std::int16_t vermaj = 3, vermin = 6;

// A saved state is written in at most 26 pieces ("A" to "Z") of 60 characters.
constexpr int LONGUEURPIECE = 60;
constexpr int NOMBREPIECES = 26;
constexpr int LONGUEURETAT = LONGUEURPIECE * NOMBREPIECES;

// Saved times run from 0 to this many seconds (over 31 years); any other
// value read from a file counts as no time, so that a stopwatch never starts
// near the end of its range.
constexpr std::int32_t SECONDESMAX = 999999999;

// The level a generated grid starts at when the player has chosen none.
constexpr std::int16_t NIVEAUGENDEFAUT = 4;

// Hint counts read from a file run from 0 to this; more counts as none.
constexpr std::int32_t INDICESMAX = 999999;

// The stopwatches of the grids, as the settings file reads and writes them.
// The shell, which owns them, implements this.
class TempsGrilles {
public:
  virtual ~TempsGrilles() = default;
  // The stopwatch of grid n reset, then given secondes (a saved time).
  virtual void remet(std::int16_t n, std::int32_t secondes) = 0;
  // Whole seconds the stopwatch of grid n shows now.
  virtual std::int32_t secondes(std::int16_t n) = 0;
};

struct Reglages {
  Reglages();  // the title and the file name; every value at its default
  Reglages(const Reglages&) = delete;
  Reglages& operator=(const Reglages&) = delete;

  Chaine titre;       // window title: the stored title text and numversion ("TAVLO-demo117")
  Chaine nomfichier;  // titre + ".TXT", a bare name: the current directory

  std::int16_t grillecour = 0;  // grid being played, 1..nbgrilles; 0 before any
  std::int16_t tca = 40;        // cell size: 40, 50, 60 or 70
  bool anglais = false;         // English texts, French otherwise
  bool chro = true;             // stopwatch shown, and its times saved
  bool cviz = false;            // a right click toggles one mark even on a cell without marks
  std::int16_t gauche = 60;     // main window's top-left corner on the screen
  std::int16_t haut = 60;

  // Item n: the saved etatjeu of grid n, empty when none.
  ListeChaines parties;
  // The generated grid: its code (empty: none yet) and its level 1..7.
  Chaine code;
  std::int16_t niveaugen = NIVEAUGENDEFAUT;
  // Hints asked for, by grid number 1..grillegeneree(); item 0 unused.
  std::int32_t indices[8] = {};
  // The stopwatches; null: times are neither read nor written.
  TempsGrilles* temps = nullptr;

  // Item n of parties becomes etat, after empty items are appended up to n.
  // n below 1 is ignored.
  void metpartie(std::int16_t n, const char* etat);
  // Item n of parties; "" when there is none.
  const char* partie(std::int16_t n) const;
  // Every value back to its default and parties emptied; the title, the file
  // name and the stopwatches stay.
  void remetdefauts();
};

// The one set of settings of the program.
Reglages& reglages();

// The number of the generated grid: the one after the catalogue's.
std::int16_t grillegeneree();

// Reads nomfichier into the settings; no file keeps every default. grillecour
// ends within 1..nbgrilles, and the cell size setting is applied to g
// (appliquetca). Values that make no sense (out of range, unreadable, beyond
// 32 bits) give the default; noise, long lines and huge files are ignored
// and never slow the reading down. The language is the file's "lng" (2 for
// English, anything else French); with no file, or no value for "lng", it
// is the desktop's (bureaufrancais in platform/services.h).
void litreglages(Grille& g);

// Writes nomfichier from the settings, replacing it only once the whole new
// file is on the disk. False when it could not be written: the old file is
// then as it was.
bool ecritreglages();

}  // namespace tavlo
