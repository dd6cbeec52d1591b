// Internal to tavlo::platform: a drawing context over a cairo image surface
// that its caller owns, for a window system that keeps each window's pixels
// in an image of its own and shows that image once the window has painted.
//
//   internal::SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300));
//   auto c = internal::contextesur(image.get());   // a "screen" of 400 x 300
//   procedure(f, {Msg::peint, 0, 0, 0, c.get()});
//   c.reset();                                     // before the image is shown
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>

#include "platform/dessin.h"

namespace tavlo::internal {

// A screen context over surface, which must be an RGB24 or ARGB32 image; the
// context holds a reference, so the surface outlives it at least. Null when
// surface is not such an image, or is empty. fond: the surface is new, and
// takes that colour before anything is drawn on it or read from it (at the
// latest at acheve), and not at all if the paint is given up first.
std::unique_ptr<Contexte> contextesur(cairo_surface_t* surface, std::optional<Couleur> fond = std::nullopt);

// The paint through c will be done again at another size (it resized its
// window): from now on c draws nothing, and a new surface stays untouched.
void abandonne(Contexte& c);

// The paint through c is over: a new surface that nothing was drawn on
// takes its colour now, unless the paint was given up.
void acheve(Contexte& c);

}  // namespace tavlo::internal
