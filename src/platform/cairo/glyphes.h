// Internal to tavlo::platform: what the cairo drawing layer keeps once drawn,
// so that a repaint copies instead of drawing through cairo again: the images
// of single characters, and the footprints of segments and ellipses. Each
// gives exactly the pixels cairo would have drawn in its place.
#pragma once

#include <cstddef>

namespace tavlo::internal {

// On by default; off, everything is drawn through cairo (for comparing the
// two), and what was kept is dropped.
void cacheglyphes(bool actif);
std::size_t tailleglyphes();
std::size_t tailleempreintes();

}  // namespace tavlo::internal
