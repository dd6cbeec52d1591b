// Internal to the cairo backend: what it keeps for each drawing object (the
// sized font of a font, the pixels of a bitmap), made on first use.
#pragma once

#include <cairo.h>

#include <memory>

#include "platform/cairo/poignees.h"
#include "platform/cairo/polices.h"
#include "platform/internal/objet.h"

namespace tavlo::internal {

struct ObjetNatif {
  std::shared_ptr<const Police> police;
  SurfacePtr surface;
};

ObjetNatif& natif(Objet o);                // made on first use
const Police& policede(Objet fonte);       // sized font of a font object (made on first use)
cairo_surface_t* surfacede(Objet bitmap);  // pixels of a bitmap (made on first use)

}  // namespace tavlo::internal
