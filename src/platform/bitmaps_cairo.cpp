// The cairo side of the drawing objects: the sized fonts and the pixels of
// bitmaps, as cairo image surfaces.
#include <cairo.h>

#include "platform/dessin.h"
#include "platform/internal/objet.h"

namespace tavlo {

namespace internal {

const Police& policede(Objet fonte) {
  if (!fonte->police) fonte->police = police(fonte->fonte);
  return *fonte->police;
}

cairo_surface_t* surfacede(Objet bitmap) {
  if (!bitmap->surface) {
    // RGB24: the bitmaps are opaque, as device-compatible bitmaps are; a new
    // image surface is zeroed, which is black.
    bitmap->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap->l, bitmap->h));
  }
  return bitmap->surface.get();
}

Pixels pixelsde(Objet bitmap) {
  cairo_surface_t* s = surfacede(bitmap);
  cairo_surface_flush(s);
  return {cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s)};
}

void pixelsecrits(Objet bitmap, std::int32_t y) {
  cairo_surface_mark_dirty_rectangle(surfacede(bitmap), 0, y, bitmap->l, 1);
}

void rendcompact(Objet bitmap) {
  bitmap->compact = true;
  bitmap->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB16_565, bitmap->l, bitmap->h));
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
