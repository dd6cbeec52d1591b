// Window outlines as X shape rectangles, and their application on the
// top-level window.
#include "platform/gtk/internal/formes.h"

#include <algorithm>

#include "platform/gtk/internal/etat.h"

namespace tavlo {
namespace internal {

std::vector<Cadre> rectanglesde(const Region& r) {
  const std::vector<Region::Bande>& b = r.bandes();
  std::vector<Cadre> resultat;
  std::size_t rangee = 0;       // first band of the previous row
  std::size_t finrangee = 0;    // one past its last band
  std::size_t premier = 0;      // its first rectangle in resultat
  for (std::size_t i = 0; i < b.size();) {
    std::size_t j = i;
    while (j < b.size() && b[j].y == b[i].y) ++j;
    // The previous row continues when it is the row just above with the
    // same spans: its rectangles grow by one row.
    const bool suite = finrangee > rangee && b[rangee].y + 1 == b[i].y && finrangee - rangee == j - i &&
                       std::equal(b.begin() + static_cast<std::ptrdiff_t>(i),
                                  b.begin() + static_cast<std::ptrdiff_t>(j),
                                  b.begin() + static_cast<std::ptrdiff_t>(rangee),
                                  [](const Region::Bande& p, const Region::Bande& q) {
                                    return p.gauche == q.gauche && p.droite == q.droite;
                                  });
    if (suite) {
      for (std::size_t k = premier; k < resultat.size(); ++k) ++resultat[k].hauteur;
    } else {
      premier = resultat.size();
      for (std::size_t k = i; k < j; ++k)
        resultat.push_back({b[k].gauche, b[k].y, b[k].droite - b[k].gauche, 1});
    }
    // Compared by position from now on: the row's first band moves down.
    rangee = i;
    finrangee = j;
    i = j;
  }
  return resultat;
}

bool couvre(const Region& r, std::int32_t largeur, std::int32_t hauteur) {
  if (largeur <= 0 || hauteur <= 0) return true;
  // Spans never touch, so a covered row is one span over the whole width.
  std::int32_t rangees = 0;
  for (const Region::Bande& b : r.bandes())
    if (b.y >= 0 && b.y < hauteur && b.gauche <= 0 && b.droite >= largeur) ++rangees;
  return rangees == hauteur;
}

}  // namespace internal

void SystemeGtk::Etat::appliquecontour(internal::Fenetre& w) {
  GtkWidget* fenetre = w.fenetre.get();
  if (!w.contourdonne || internal::couvre(w.contour, w.cadre.largeur, w.cadre.hauteur)) {
    gtk_widget_shape_combine_region(fenetre, nullptr);
    return;
  }
  // GDK gives no window an empty shape: such a window is unmapped instead
  // (montre), and keeps the shape it had until it gets one again.
  if (w.contour.estvide()) return;
  const std::vector<Cadre> boites = internal::rectanglesde(w.contour);
  std::vector<cairo_rectangle_int_t> rectangles;
  rectangles.reserve(boites.size());
  for (const Cadre& b : boites) rectangles.push_back({b.x, b.y, b.largeur, b.hauteur});
  internal::RegionCairoPtr region(
      cairo_region_create_rectangles(rectangles.data(), static_cast<int>(rectangles.size())));
  gtk_widget_shape_combine_region(fenetre, region.get());
}

}  // namespace tavlo
