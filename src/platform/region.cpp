// Regions as sorted rows of spans.
#include "platform/region.h"

#include <algorithm>
#include <cmath>

namespace tavlo {
namespace {

using Bandes = std::vector<Region::Bande>;

// Walks two span lists row by row and keeps, in each row, the pixels that
// garde(in a, in b) accepts; the result is sorted and merged.
template <typename Garde>
Bandes combine(const Bandes& a, const Bandes& b, Garde garde) {
  Bandes r;
  std::size_t i = 0, j = 0;
  std::vector<std::int32_t> bords;
  while (i < a.size() || j < b.size()) {
    // Both lists are sorted by row, so the next row to build is the smaller of their next rows.
    // For example, if a is next at row 5 and b at row 3, then y is 3, and only b's spans of row 3
    // take part.
    const std::int32_t y = (j >= b.size() || (i < a.size() && a[i].y <= b[j].y)) ? a[i].y : b[j].y;
    const std::size_t i0 = i, j0 = j;
    while (i < a.size() && a[i].y == y) ++i;
    while (j < b.size() && b[j].y == y) ++j;
    bords.clear();
    // The edges of every span of row y, from both lists, mark the only places where membership can
    // change.
    for (std::size_t k = i0; k < i; ++k) bords.insert(bords.end(), {a[k].gauche, a[k].droite});
    for (std::size_t k = j0; k < j; ++k) bords.insert(bords.end(), {b[k].gauche, b[k].droite});
    std::sort(bords.begin(), bords.end());
    // Repeated edges are removed so that no interval has zero width.
    bords.erase(std::unique(bords.begin(), bords.end()), bords.end());
    // Between consecutive edges membership is constant: test a pixel there.
    auto dans = [](const Bandes& l, std::size_t d, std::size_t f, std::int32_t x) {
      for (std::size_t k = d; k < f; ++k)
        if (l[k].gauche <= x && x < l[k].droite) return true;
      return false;
    };
    // Each interval [bords[k], bords[k+1]) is judged by its left pixel.
    for (std::size_t k = 0; k + 1 < bords.size(); ++k) {
      const std::int32_t x = bords[k];
      if (!garde(dans(a, i0, i, x), dans(b, j0, j, x))) continue;
      // An accepted interval that starts where the last one ended extends it, so spans never
      // touch. For example, a span [0,5) united with [5,9) gives the edges 0, 5 and 9, and these
      // become one span [0,9).
      if (!r.empty() && r.back().y == y && r.back().droite == x)
        r.back().droite = bords[k + 1];
      else
        r.push_back({y, x, bords[k + 1]});
    }
  }
  return r;
}

}  // namespace

Region Region::rectangle(std::int32_t x, std::int32_t y, std::int32_t largeur,
                         std::int32_t hauteur) {
  Region r;
  // A width or height of zero or less gives the empty region.
  if (largeur <= 0 || hauteur <= 0) return r;
  r.bandes_.reserve(static_cast<std::size_t>(hauteur));
  // There is one span per row, for the rows from y to y + hauteur - 1.
  for (std::int32_t k = 0; k < hauteur; ++k) r.bandes_.push_back({y + k, x, x + largeur});
  return r;
}

Region Region::polygone(const Point* p, int n) {
  Region r;
  if (p == nullptr || n < 3) return r;
  std::int32_t haut = p[0].y, bas = p[0].y;
  for (int k = 1; k < n; ++k) {
    haut = std::min(haut, p[k].y);
    bas = std::max(bas, p[k].y);
  }
  std::vector<double> xs;
  // Each row is sampled at its centre, y + 0.5.
  for (std::int32_t y = haut; y < bas; ++y) {
    const double yc = y + 0.5;
    xs.clear();
    for (int k = 0; k < n; ++k) {
      const Point& a = p[k];
      const Point& b = p[(k + 1) % n];
      // Horizontal edges never cross a row centre.
      if (a.y == b.y) continue;
      const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
      // The half-open range [y0, y1) counts a vertex shared by two edges only once, so the
      // crossings stay paired.
      if (yc < y0 || yc >= y1) continue;
      xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // Under the even-odd rule, successive pairs of sorted crossings bound the inside.
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Pixels whose centre x + 0.5 lies in [xs[k], xs[k + 1]).
      const auto g = static_cast<std::int32_t>(std::ceil(xs[k] - 0.5));
      // If the right crossing is 7.5, ceil(7.0) gives 7, so pixel 7, whose centre is 7.5, is left
      // out, as the half-open rule requires.
      const auto d = static_cast<std::int32_t>(std::ceil(xs[k + 1] - 0.5));
      if (g >= d) continue;
      // Crossings come sorted, so a span that overlaps or touches the previous span of the same
      // row is merged into it.
      if (!r.bandes_.empty() && r.bandes_.back().y == y && r.bandes_.back().droite >= g)
        r.bandes_.back().droite = std::max(r.bandes_.back().droite, d);
      else
        r.bandes_.push_back({y, g, d});
    }
  }
  return r;
}

Region& Region::unit(const Region& autre) {
  bandes_ = combine(bandes_, autre.bandes_, [](bool a, bool b) { return a || b; });
  return *this;
}

Region& Region::coupe(const Region& autre) {
  bandes_ = combine(bandes_, autre.bandes_, [](bool a, bool b) { return a && b; });
  return *this;
}

bool Region::contient(std::int32_t x, std::int32_t y) const {
  // A binary search finds the first span of row y, which relies on the spans being sorted by row.
  auto it = std::lower_bound(bandes_.begin(), bandes_.end(), y,
                             [](const Bande& b, std::int32_t v) { return b.y < v; });
  for (; it != bandes_.end() && it->y == y; ++it)
    if (it->gauche <= x && x < it->droite) return true;
  return false;
}

Rect Region::englobant() const {
  if (bandes_.empty()) return {};
  // The vertical extent runs from the first span's row to one past the last span's row.
  Rect r{bandes_.front().gauche, bandes_.front().y, bandes_.front().droite, bandes_.back().y + 1};
  for (const Bande& b : bandes_) {
    r.gauche = std::min(r.gauche, b.gauche);
    r.droite = std::max(r.droite, b.droite);
  }
  return r;
}

std::int64_t Region::aire() const {
  std::int64_t a = 0;
  // The sum is taken in 64 bits, so a large region cannot overflow it.
  for (const Bande& b : bandes_) a += b.droite - b.gauche;
  return a;
}

}  // namespace tavlo
