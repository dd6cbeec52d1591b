// The cairo side of the drawing objects: the sized fonts and the pixels of
// bitmaps, as cairo image surfaces.
#include <cairo.h>

#include "platform/dessin.h"
#include "platform/cairo/natif.h"

namespace tavlo {

namespace internal {

void LibereNatif::operator()(ObjetNatif* n) const { delete n; }

ObjetNatif& natif(Objet o) {
  if (!o->natif) o->natif.reset(new ObjetNatif);
  return *o->natif;
}

const Police& policede(Objet fonte) {
  ObjetNatif& n = natif(fonte);
  if (!n.police) n.police = police(fonte->fonte);
  return *n.police;
}

cairo_surface_t* surfacede(Objet bitmap) {
  ObjetNatif& n = natif(bitmap);
  if (!n.surface) {
    // RGB24: the bitmaps are opaque, as device-compatible bitmaps are; a new
    // image surface is zeroed, which is black.
    const int e = bitmap->echelle;
    n.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap->l * e, bitmap->h * e));
    cairo_surface_set_device_scale(n.surface.get(), e, e);
  }
  return n.surface.get();
}

Pixels pixelsde(Objet bitmap) {
  cairo_surface_t* s = surfacede(bitmap);
  cairo_surface_flush(s);
  return {cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s)};
}

void pixelsecrits(Objet bitmap, std::int32_t y) {
  const int e = bitmap->echelle;
  cairo_surface_mark_dirty_rectangle(surfacede(bitmap), 0, y * e, bitmap->l * e, e);
}

void rendcompact(Objet bitmap) {
  bitmap->compact = true;
  natif(bitmap).surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, bitmap->l, bitmap->h));
}

}  // namespace internal

bool ecrispng(Objet bitmap, const char* chemin) {
  bitmap = internal::connu(bitmap, false);
  if (!bitmap || bitmap->genre != Genre::bitmap || !chemin) return false;
  cairo_surface_t* s = internal::surfacede(bitmap);
  cairo_surface_flush(s);
  // Path names stay the program's bytes, as the file layer opens them.
  return cairo_surface_write_to_png(s, chemin) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tavlo
