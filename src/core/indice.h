// Indice: one next step for a stuck player, found on the board as it stands
// (values placed and pencil marks), with the cells its reason names and one
// sentence in French and one in English. A hint places nothing.
//
//   Indice h = indice(g, gg.solution);      // g as the player has it
//   outline(h.cellule);                     // distinct from the cursor
//   for (std::int16_t c : h.raison) mark(c); // the touching cells, or the hexagon's
//   if (h.groupe) markgroup(h.groupe);
//   say(h.texte(anglais));
//
// What comes first:
//   1. a placed value that is not the solution's (valeurfausse): its cell,
//      never the right value;
//   2. an empty cell whose pencil marks leave out its solution value
//      (marquesfausses): its cell;
//   3. the easiest reasoning step from the values and marks, where the marks
//      of a marked empty cell narrow its candidates and an unmarked one has
//      every value the rule allows: a placement (seul, cache), or a value to
//      rule out (confine, paire, pairecachee), given as the placement it
//      leads to when the cell is then left with one value.
// A player who does not keep marks is told the same elimination until the
// cell's marks rule it out; the UI may offer to write them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/solveur.h"

namespace tavlo {

enum class GenreIndice : std::uint8_t {
  aucun,           // the grid is full, or no step applies
  valeurfausse,    // cellule holds a value the solution does not
  marquesfausses,  // cellule's marks leave out its solution value
  placement,       // valeur goes in cellule
  elimination,     // the values exclues cannot go in cellule
};

struct Indice {
  GenreIndice genre = GenreIndice::aucun;
  Etape etape = ETAPE_SEUL;  // the step the reason uses (placement, elimination)
  std::int16_t cellule = 0;  // the cell to outline, Grille numbering
  std::int16_t valeur = 0;   // placement: the value; otherwise 0
  unsigned exclues = 0;      // elimination: the values ruled out (bits, value k bit k-1)
  std::int16_t groupe = 0;   // the hexagon the reason names, Grille numbering; 0 none
  std::vector<std::int16_t> raison;  // the other cells the reason names
  std::string francais;      // one sentence, Windows-1252
  std::string anglais;
  const std::string& texte(bool enanglais) const { return enanglais ? anglais : francais; }
};

// solution: by cell number. For a new grid, GrilleGeneree::solution; for a
// catalogue grid, resous(g).valeurs at its level (every level of a
// built-in grid has one solution). g's candidates are not touched; its
// tables are built as needed.
Indice indice(Grille& g, const std::vector<std::int16_t>& solution,
              unsigned etapes = ETAPES_TOUTES);

}  // namespace tavlo
