// Region: a set of pixels built from rectangles and polygons by union and
// intersection, as window outlines are. It is a plain value: rows of
// half-open spans, sorted, never overlapping or touching, so two regions with
// the same pixels compare equal whatever built them.
//
//   Region r = Region::rectangle(0, 0, 110, 24);
//   Point hexagone[7] = {...};
//   r.unit(Region::polygone(hexagone, 7));
//   r.coupe(Region::rectangle(80, 24, 600, 500));
//   if (r.contient(100, 10)) ...
//
// A polygon takes the pixels whose centre lies inside it by the even-odd
// rule (alternate filling), so a closed outline that repeats its first point
// and one that does not give the same region.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dessin.h"
#include "text/point.h"

namespace tavlo {

class Region {
public:
  // One run of pixels of row y, from gauche up to droite excluded.
  struct Bande {
    std::int32_t y = 0, gauche = 0, droite = 0;
    friend bool operator==(const Bande&, const Bande&) = default;
  };

  Region() = default;  // empty
  static Region rectangle(std::int32_t x, std::int32_t y, std::int32_t largeur,
                          std::int32_t hauteur);
  static Region polygone(const Point* points, int n);

  Region& unit(const Region& autre);
  Region& coupe(const Region& autre);

  bool estvide() const { return bandes_.empty(); }
  bool contient(std::int32_t x, std::int32_t y) const;
  Rect englobant() const;  // the smallest rectangle holding it, all 0 when empty
  std::int64_t aire() const;
  // Sorted by row, then from the left.
  const std::vector<Bande>& bandes() const { return bandes_; }

  friend bool operator==(const Region&, const Region&) = default;

private:
  std::vector<Bande> bandes_;
};

}  // namespace tavlo
