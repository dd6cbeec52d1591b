// Internal to the GTK window system: a window outline (Region) as the
// rectangles the X shape extension takes. Rows whose spans are the same are
// merged into taller rectangles, so a hexagon of 60 rows costs a few dozen
// rectangles, not one per row and span.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/region.h"
#include "platform/systeme.h"

namespace tavlo::internal {

// Rectangles that cover exactly the region's pixels, top to bottom.
std::vector<Cadre> rectanglesde(const Region& r);

// True when every pixel of the largeur x hauteur window (at 0, 0) is in r:
// such an outline needs no shape at all.
bool couvre(const Region& r, std::int32_t largeur, std::int32_t hauteur);

}  // namespace tavlo::internal
