// The left-click action on the current cell: place the selected number where
// the rule allows it, erase a value the player placed, clear the pencil
// marks with the eraser, or pick up the number of a fixed cell. Each outcome
// has its sound; placements and erasures enter the move history.
//
//   jeu().casecour = cellule;
//   recalculepossibles(jeu().grille);
//   actioncase();
#pragma once

namespace tavlo {

void actioncase();

// Two short beeps: a refused move, and a command refused while another is
// still open.
void bipsrefus();

}  // namespace tavlo
