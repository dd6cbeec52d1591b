// The grid's display fields and the layout's grid operations.
#include "rendering/affichage.h"

#include "rendering/internal/entiers.h"

namespace tavlo {

// Resizes the grid and the value digits' height together, so hautval always matches the grid's
// size.
void changetaille(AffichageGrille& a, std::int16_t taille) {
  a.grille.fixetaille(taille);
  a.hautval = hauteurvaleur(taille);
}

void appliquestyle(AffichageGrille& a, std::int16_t n) { a.style = n; }

// Puts the origin on the canvas centre, whatever the grid or variant.
void placegrille(AffichageGrille&, bool, Canevas& c) { c.origmm(0, 0); }

// The box comes in pixels and goes out in millimetres truncated to 16 bits; the top edge becomes
// haut and the bottom edge bas.
Etendue etenduemm(std::int16_t gauche, std::int16_t droite, std::int16_t dessus,
                  std::int16_t dessous, const Canevas& c) {
  Etendue e;
  e.gauche = internal::tronque16(c.pixmmx(gauche));
  e.bas = internal::tronque16(c.pixmmy(dessous));
  e.droite = internal::tronque16(c.pixmmx(droite));
  e.haut = internal::tronque16(c.pixmmy(dessus));
  return e;
}

void etendue(AffichageGrille& a, const Canevas& c) {
  std::int16_t gauche = 0, droite = 0, dessus = 0, dessous = 0;
  a.grille.boite(gauche, droite, dessus, dessous);  // already widened by taille
  // The result goes to the shared etenduegrille, not into a.
  etenduegrille = etenduemm(gauche, droite, dessus, dessous, c);
}

// Only cell sizes 40, 50, 60 and 70 have an offset; any other gives 0.
std::int16_t decalmarques(std::int16_t tca) {
  switch (tca) {
    case 40: return 5;
    case 50: return 6;
    case 60: return 8;
    case 70: return 9;
    default: return 0;
  }
}

}  // namespace tavlo
