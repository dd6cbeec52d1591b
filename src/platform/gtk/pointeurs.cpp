// Pointer shapes: the game's monochrome masks as cursor images, one cursor
// per code, set on every window of the game.
#include <cstring>

#include "platform/gtk/internal/etat.h"
#include "platform/gtk/internal/masques.h"

namespace tavlo {
namespace internal {

std::array<std::uint32_t, cotepointeur * cotepointeur> pixelspointeur(const FormePointeur& f) {
  std::array<std::uint32_t, cotepointeur * cotepointeur> pixels{};
  if (!f.et || !f.ou) return pixels;
  for (int y = 0; y < cotepointeur; ++y)
    for (int x = 0; x < cotepointeur; ++x) {
      const int octet = y * (cotepointeur / 8) + x / 8;
      const int bit = 7 - x % 8;
      const bool et = (f.et[octet] >> bit) & 1, ou = (f.ou[octet] >> bit) & 1;
      std::uint32_t p = 0xFF000000;  // opaque black
      if (et && !ou) p = 0;          // transparent
      else if (!et && ou) p = 0xFFFFFFFF;
      pixels[static_cast<std::size_t>(y * cotepointeur + x)] = p;
    }
  return pixels;
}

namespace {

ObjetG<GdkCursor> faitcurseur(std::int16_t code, const FormePointeur* forme) {
  GdkDisplay* ecran = gdk_display_get_default();
  if (!forme) {
    const char* nom = code == POINTEUR_SYSTEME_ATTENTE ? "wait" : "default";
    return ObjetG<GdkCursor>(gdk_cursor_new_from_name(ecran, nom));
  }
  const auto pixels = pixelspointeur(*forme);
  SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cotepointeur, cotepointeur));
  cairo_surface_flush(image.get());
  unsigned char* donnees = cairo_image_surface_get_data(image.get());
  if (!donnees) return nullptr;
  const int pas = cairo_image_surface_get_stride(image.get());
  for (int y = 0; y < cotepointeur; ++y)
    std::memcpy(donnees + y * pas, pixels.data() + y * cotepointeur, cotepointeur * sizeof(std::uint32_t));
  cairo_surface_mark_dirty(image.get());
  return ObjetG<GdkCursor>(gdk_cursor_new_from_surface(ecran, image.get(), forme->x, forme->y));
}

}  // namespace
}  // namespace internal

void SystemeGtk::Etat::appliquecurseur(internal::Fenetre& w) {
  if (GdkWindow* g = gtk_widget_get_window(w.fenetre.get())) gdk_window_set_cursor(g, curseur);
}

void SystemeGtk::pointeur(std::int16_t code, const FormePointeur* forme) {
  auto it = e_->curseurs.find(code);
  if (it == e_->curseurs.end()) it = e_->curseurs.emplace(code, internal::faitcurseur(code, forme)).first;
  if (it->second.get() == e_->curseur) return;
  e_->curseur = it->second.get();
  for (auto& [f, w] : e_->fenetres) e_->appliquecurseur(*w);
  // On the server at once: the game may be busy (a paint) or blocked (a
  // beep) before the loop would send it, and the pointer it shows meanwhile
  // (the wait pointer, the eraser) would never be seen.
  if (GdkDisplay* d = gdk_display_get_default()) gdk_display_flush(d);
}

void SystemeGtk::liberepointeurs() {
  e_->curseur = nullptr;
  for (auto& [f, w] : e_->fenetres) e_->appliquecurseur(*w);
  e_->curseurs.clear();
}

}  // namespace tavlo
