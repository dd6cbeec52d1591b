// The main window: its message procedure and the state it keeps between
// messages. The procedure is a dispatcher: the paint pipeline, the hover
// tracking, the stopwatch label and the step that ends every message live
// here; commands and clicks go to commandes.h, the layout to cadrage.h, the
// panel to panneau.h.
//
//   Fen f = systeme().creefenetre(GenreFenetre::principale, titre, cadre, procedure);
//
// At the end of every message the window is invalidated once if a handler
// asked for a repaint, the minimised state is followed, and the number keys
// are polled.
#pragma once

#include <cstdint>

#include "platform/systeme.h"
#include "rendering/canevas.h"
#include "rendering/tampons.h"
#include "text/chaine.h"

namespace tavlo {

struct Principale {
  Principale() = default;
  Principale(const Principale&) = delete;
  Principale& operator=(const Principale&) = delete;

  Fen fen = 0;
  std::int16_t genre = 0;     // of the message being handled: 2 the main window
  std::int16_t marqueur = 0;  // 2 while the main window is being made
  bool pret = false;          // start-up done: paints draw the grid
  bool visible = false;       // the window may be shown
  bool controlesok = false;   // controls may be made
  bool canevasprets = false;
  bool conseilfleches = true;  // the pan advice is still to be given
  bool tamponsafaire = true;   // make the blank buffer at the next paint
  // A button went down while a box was open: its release is refused.
  bool gaucherefuse = false, droitrefuse = false;
  Dimension client;
  Point centre;
  Canevas ecran, grille;
  Tampons tampons;
  Chaine survol;      // text last written into the hover label
  Chaine textechrono; // text last written into the stopwatch label
};

Principale& principale();

std::int32_t procedure(Fen f, const Message& m);

// The stopwatch label refreshed with the current grid's time.
void etiquettechrono();

}  // namespace tavlo
