// The running game: the one grid being played with its display fields, the
// move history, the selected number and current cell, the marked points, and
// the flags through which every handler asks for a repaint or a new layout.
// One program-wide instance, like everything the window works on.
//
//   Jeu& j = jeu();
//   j.casecour = j.grille.caseen(x, y);
//   actioncase();            // places, erases or refuses; sets j.aredessiner
//
// The display mode, the neighbour links and the pan arrows are in
// etataffichage (rendering/affichage.h), which the drawing passes read.
#pragma once

#include <cstdint>

#include "core/grille.h"
#include "rendering/affichage.h"
#include "shell/historique.h"

namespace tavlo {

struct Jeu {
  Jeu() = default;
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  Grille grille;
  AffichageGrille affichage{grille};
  Historique historique;

  std::int16_t chiffre = 1;   // selected number, 0 the eraser
  std::int16_t casecour = 1;  // current cell
  bool bravo = false;         // the last empty cell was just filled
  bool aredessiner = false;   // invalidate the window at the end of the message
  bool dispositionok = false; // layout and window shape match the grid
  // Marked lattice points, positions in the grid's points list: latest,
  // previous, oldest; 0 for none.
  std::int16_t jalons[3] = {};
  std::int16_t page = 1;  // the help page shown, 1..9
};

Jeu& jeu();

}  // namespace tavlo
