// Hints: the "H" button and key show one next step on the board as it
// stands (core/indice.h): its cell outlined in green, the cells or the
// hexagon its reason names in blue, and its sentence in a box. A hint
// places nothing; it goes as soon as the board changes (a number, a mark,
// an undo, another grid) or the player presses Escape. Each hint given is
// counted for the grid in play, and the count is saved with its state.
//
//   montreindice();          // the command: find, count, show
//   if (indicemontre()) dessineindice(...);   // at every paint
//   effaceindice();          // Escape
#pragma once

#include "core/indice.h"

namespace tavlo {

void montreindice();
void effaceindice();

// The hint on show, or null when there is none or the board has changed
// since it was given (it is then forgotten).
const Indice* indicemontre();

}  // namespace tavlo
