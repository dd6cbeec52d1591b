// The triangles a grid's outline encloses that the drawing would leave
// unpainted. The layout collects as holes only the empty triangles of the
// eighteen-triangle rings around complete groups, so the middle of a wider
// hole would show the window colour through the grid; the built-in grids
// must have none.
#pragma once

#include <string>
#include <vector>

#include "core/grille.h"

namespace tavlo::generation {

// Every lattice triangle that a flood fill from outside the cells' bounding
// box cannot reach without crossing a cell, and that is neither a cell nor
// in g's holes list, by canonical name in lattice order. Empty for a grid
// whose holes are all drawn.
std::vector<std::string> trousoublies(Grille& g);

}  // namespace tavlo::generation
