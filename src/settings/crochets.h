// Crochets: what loading a grid, applying the cell size and reading the
// settings do to the window, which this library cannot reach (it builds and
// runs without a display). The shell fills the one instance at start-up;
// every hook may stay empty and is then skipped, so the loading runs headless
// in tests, which may also fill the hooks to see what was asked and when.
//
//   crochets().effacejalons = [&] { jalons = {}; };
//   crochets().chronoactif = [&](bool oui) { chronos.actif(oui); };
//
// The steps named below are those of chargegrille (settings/chargement.h):
// 1 busy, 2 identifier, 3 question, 4 load, 5 style, 6 release.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/grille.h"

namespace tavlo {

struct Crochets {
  // Steps 1 and 6: the busy counter, raised for the whole call (wait
  // pointer) and lowered at its end.
  std::function<void()> occupe;
  std::function<void()> desoccupe;

  // Steps 3 and 6: the stopwatch's actif flag; false holds it while the
  // question is open, true releases it at the end (also without a question).
  std::function<void(bool)> chronoactif;

  // Step 4, before the grid is loaded: the display mode becomes MODE_JEU, the
  // title window shows at (gauche + 180, haut + 180) until the next paint,
  // and the off-screen buffers are discarded.
  std::function<void()> avantchargement;

  // Step 4, once grillecour is the new number: the stopwatch label shows
  // that grid's stopwatch.
  std::function<void()> etiquettechrono;

  // Step 4, and appliquetca, and the start of litreglages: dispositionok
  // cleared, so that the next paint lays the window out again.
  std::function<void()> oubliedisposition;

  // Step 4: the three marked lattice points (jalons) cleared.
  std::function<void()> effacejalons;

  // Step 4, after the saved state is read: the move history emptied.
  std::function<void()> videhisto;

  // Step 5, whatever the answer: the drawing style of the last load
  // (Chargement::style) applied to the grid.
  std::function<void(Grille&, std::int16_t style)> appliquestyle;

  // metgrille and appliquetca, after the grid has taken its cell size: the
  // drawing derives its own sizes from it.
  std::function<void(Grille&, std::int16_t taille)> changetaille;
};

// The one set of hooks of the program.
Crochets& crochets();

// Calls the hook when it is set.
template <class Crochet, class... Args>
void appelle(const Crochet& c, Args&&... args) {
  if (c) c(std::forward<Args>(args)...);
}

}  // namespace tavlo
