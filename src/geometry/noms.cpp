// Lattice names: rotation and doubled coordinates.
#include "geometry/noms.h"

#include "geometry/internal/lettres.h"
#include "text/texte.h"

namespace tavlo {

void tourne(char* texte) {
  if (texte == nullptr) return;
  // One table for the whole run, defined on first use: each direction
  // letter, in either case, onto the capital of the next direction.
  static const TableCar suivante = [] {
    TableCar t;
    tableidentite(t);
    tabledefinit(t, "ABCDEFabcdef", "BCDEFABCDEFA");
    return t;
  }();
  tableapplique(suivante, texte);
}

namespace internal {

void doubleesde(const std::uint16_t comptes[6], std::int32_t& x, std::int32_t& y) {
  static constexpr int DX[6] = {2, 1, -1, -2, -1, 1};
  static constexpr int DY[6] = {0, 1, 1, 0, -1, -1};
  x = 0;
  y = 0;
  for (int k = 0; k < 6; ++k) {
    x += comptes[k] * DX[k];
    y += comptes[k] * DY[k];
  }
}

}  // namespace internal

Doublees doublees(const char* nom) {
  std::uint16_t comptes[6] = {};
  internal::litchemin(nom, comptes);
  std::int32_t x = 0;
  std::int32_t y = 0;
  internal::doubleesde(comptes, x, y);
  return Doublees{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace tavlo
