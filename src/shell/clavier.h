// The game by keyboard. The arrow keys show and move a cursor on the grid's
// cells; while it shows, a digit plays at it what a left click there would
// play, 0, Backspace and Delete erase there, Shift with a digit toggles that
// pencil mark (Shift+0 all six). The shortcuts (Ctrl+Z, Ctrl+Y or
// Ctrl+Shift+Z, Ctrl+S, Ctrl+Q, F1, and on the help pages Escape, Page Up
// and Page Down) are the commands of their buttons, refused like them while
// a box is open. The digit keys still choose the number through the poll of
// choix.h, whatever the cursor does.
//
//   toucheclavier(m);       // Msg::touche
//   touches();              // the poll ends the message...
//   joueaucurseur();        // ...then the digit typed is played at the cursor
//
// Any mouse press on the window, or a move of the pointer over the grid,
// hides the cursor; the next arrow key shows it again where it was, or on
// the cell last clicked since.
#pragma once

#include <cstdint>

#include "core/grille.h"
#include "platform/systeme.h"
#include "text/chaine.h"

namespace tavlo {

struct CurseurClavier {
  bool montre = false;
  std::int16_t cellule = 0;  // 0: none yet, the next arrow takes the centre cell
  Chaine grille;             // the grid cellule belongs to
  Point souris;              // the pointer (screen) when the cursor was shown
  std::int16_t ajouer = -1;  // the digit typed, played once the poll has run
};

CurseurClavier& curseurclavier();
// The cell the cursor shows on, 0 while it is hidden or its cell belongs to
// a grid no longer played.
std::int16_t casecurseur();

// The cell whose centre is nearest the centre of the cells' extent (the
// lowest number on a tie); 0 without cells.
std::int16_t casecentrale(Grille& g);
// Where an arrow key moves the cursor from cell i: left and right to the
// nearest cell of the same row on that side, up and down to the nearest
// row above or below that has cells, there to the cell nearest in x (the
// leftmost on a tie). At an edge, and for any other key, i itself.
std::int16_t deplacecurseur(Grille& g, std::int16_t i, std::int32_t touche);

void toucheclavier(const Message& m);
void joueaucurseur();
// A click on cell i (0: none): the cursor, hidden, goes there.
void notecase(std::int16_t i);
// The pointer moved to screen point p over the grid, or a button went down.
void cachecurseur();
void sourisbouge(Point ecran);

}  // namespace tavlo
