// New grids in play: the New grid box (the panel's "N" button, Ctrl+N), a
// generated grid made from the size, shape and level chosen there or from
// a code typed in it, and the level of the generated grid changed afterwards
// (Ctrl+L: the same box with the grid's code filled in).
//
//   nouvellegrille(false);   // the box; OK makes the grid and plays it
//   nouvellegrille(true);    // the box for the grid in play: its level
//
// A generated grid is grid number grillegeneree() (settings/reglages.h),
// saved like the catalogue's, with its code and level.
#pragma once

#include "text/chaine.h"

namespace tavlo {

// memegrille: the code of the generated grid in play (if one is) fills the
// code field, so that OK with another level starts it again at that level.
void nouvellegrille(bool memegrille);

// The lines the information sequence adds about the grid in play: its code,
// the grade of its level and the hints asked for (generated grid), or the
// hints alone (a catalogue grid). In the game's language.
Chaine& texteinfogrille(Chaine& cible);

// The grid in play as the messages name it: its number, or the code of a
// generated grid.
Chaine& nomgrillecour(Chaine& cible);

}  // namespace tavlo
