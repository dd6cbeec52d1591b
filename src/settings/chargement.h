// The grid catalogue and the loading of grids. The program carries a
// catalogue of grid identifiers (grid number n is entry n) and a table of
// built-in grids, each an identifier, a level and a definition stored in the
// program; metgrille loads one of them into the Grille being played, and
// chargegrille loads grid number n as the player asks for it: with a
// question, its saved play state and a fresh history.
//
//   metgrille("X", g);                  // at start-up: sets numversion, loads nothing
//   chargegrille(reglages().grillecour, "", false, g);   // the grid last played
//   if (chargegrille(3, "", true, g)) aredessiner = true;  // "Gr3": asks first
//   appliquetca(reglages().tca, g);     // the cell size setting
//
// The state is program-wide, like the one Grille it serves: loading the same
// identifier (ignoring case) twice in a row keeps the grid as it is, values
// included, and only applies its level and size again. What a load does to
// the window goes through the hooks of settings/crochets.h.
#pragma once

#include <cstdint>

#include "core/generation.h"
#include "core/grille.h"
#include "text/chaine.h"
#include "text/listechaines.h"

namespace tavlo {

struct GrilleIntegree {
  const char* id;       // compared ignoring case
  std::int16_t niveau;  // level set by number after every load
};

// The ten built-in grids; their definitions are the stored texts of the same names.
constexpr GrilleIntegree grillesintegrees[] = {
    {"1443-22", 2}, {"2037-1", 3}, {"1709-17", 4}, {"1920-5", 5},  {"1932-34", 6},
    {"1251-1", 2},  {"1251-2", 3}, {"1251-3", 4},  {"1222-65", 5}, {"1239-1", 6},
};

struct Chargement {
  Chargement();  // decodes the catalogue
  Chargement(const Chargement&) = delete;
  Chargement& operator=(const Chargement&) = delete;

  ListeChaines brouillon;         // decoded lines of the grid being looked up
  ListeChaines defs;              // definition lines of the grid last loaded
  std::int16_t niveauforce = 0;   // level of the grid found, 0 when none
  std::int16_t style = 6;         // drawing style, for the drawing to apply after a load
  Chaine dernier;                 // identifier + "," of the definition last built
  std::int16_t numversion = 117;  // edition number, shown in the title
  std::int16_t nbgrilles = 5;     // grid numbers run from 1 to nbgrilles
  Chaine catalogue;               // grid identifiers, comma-separated
  std::int16_t tailleappliquee = 0;  // the cell size appliquetca gave last, 0 before
  GrilleGeneree generee;             // the generated grid last made, its solution included
};

// The one loading state of the program.
Chargement& chargement();

// Splits a decoded definition line into definition lines appended to defs:
// tokens separated by commas, spaces around them dropped. A token starting
// with "%" becomes the suffix of the tokens after it on that line ("%0"
// clears it); one starting with "#" is ignored; an empty token gives nothing.
//   "%95,A,B,%0,C"  ->  "A%95", "B%95", "C"
void ajoutedefinition(const char* ligne, ListeChaines& defs);

// Fills the scratch lines (appending) and the level override from the
// built-in table; whether the identifier is there. Always sets numversion to
// 117 and nbgrilles to 5.
bool cherchegrille(const char* id);

// Whether id is in the built-in table (ignoring case); no side effect.
bool estintegree(const char* id);

// Loads built-in grid id into g: builds it unless id is the identifier last
// built, applies its level percentage and size again, sets the table's level,
// makes sure of the case and neighbour tables and recomputes the candidates.
// An unknown identifier leaves g as it was.
void metgrille(const char* id, Grille& g);

// Loads grid number n into g, as the catalogue buttons and the start ask
// (n = grillegeneree(): the generated grid of the settings, its code for id):
// 1. the busy counter raised;
// 2. id, or when it is empty entry n of the catalogue;
// 3. with confirme: the stopwatch held and the question asked, "reload?"
//    when n is grillecour, "load grid n?" otherwise (Yes/No, question icon);
// 4. on Yes (always without confirme): the window prepared, metgrille(id),
//    grillecour = n, the stopwatch label, layout and marked points reset,
//    the saved state of grid n (reglages().partie(n)) read into the grid,
//    the history emptied;
// 5. the drawing style applied, whatever the answer;
// 6. the stopwatch released and the busy counter lowered.
// Whether the grid was loaded; the caller repaints when it was. A grid
// number outside 1..nbgrilles or an identifier missing from the table loads
// nothing and asks nothing: the grid, grillecour and the history stay, so
// no saved state can land in another grid.
bool chargegrille(std::int16_t n, const char* id, bool confirme, Grille& g);

// Loads the generated grid of recipe r into g at level niveau (1..7), as
// metgrille does a built-in grid: made again unless it is the grid last
// built (then only its level and size are applied again). When it cannot be
// made, g and everything else stay as they were and the error is returned.
ErreurGeneration metgeneree(const Recette& r, std::int16_t niveau, Grille& g);

// A generated grid becomes the one in play (grid number grillegeneree()),
// as chargegrille loads a numbered grid, without a question: made first
// (the busy hooks up meanwhile), and only when it could be made, the
// window prepared, its code and level kept in the settings and its saved
// state read. neuve: a grid just asked for, or the same grid at another
// level: its saved state, hints and time are dropped (the caller resets
// the stopwatch) and it starts from its givens.
ErreurGeneration chargegeneree(const Recette& r, std::int16_t niveau, bool neuve, Grille& g);

// The recipe of the generated grid kept in the settings; false when there
// is none.
bool recettegardee(Recette& r);

// The cell size setting: the grid and the drawing take it, it is remembered
// (tailleappliquee) and the window is laid out again at the next paint.
// Callers that change the size of a grid on show also discard the
// off-screen buffers.
void appliquetca(std::int16_t taille, Grille& g);

// cible = entry n of the catalogue: the first n - 1 comma-separated entries
// dropped, the next one trimmed; empty beyond the last. n below 1 counts as 1.
void entreecatalogue(std::int16_t n, Chaine& cible);

}  // namespace tavlo
