// Window layout, shape and panning.
#include "shell/cadrage.h"

#include <algorithm>

#include "geometry/gabarit.h"
#include "rendering/affichage.h"
#include "rendering/canevas.h"
#include "settings/reglages.h"
#include "shell/fenetreprincipale.h"
#include "shell/jeu.h"
#include "shell/panneau.h"

namespace tavlo {
namespace {

// The magnitude is narrowed to 16 bits.
std::int16_t abs16(std::int32_t v) { return static_cast<std::int16_t>(v < 0 ? -v : v); }

// Raises the placement counter for the duration of a placement, so that no
// invalidation is issued while the window moves.
struct EnPlacement {
  // The destructor lowers the counter again on any exit from the scope.
  explicit EnPlacement(Cadrage& c) : c_(c) { ++c_.placement; }
  ~EnPlacement() { --c_.placement; }
  Cadrage& c_;
};

}  // namespace

Cadrage& cadrage() {
  static Cadrage c;
  return c;
}

// The right arrow gives step 3, the left arrow 2, the up arrow 4, and any other (the down arrow)
// 5, as pas counts them.
std::int16_t pasdefleche(int k) {
  switch (k) {
    case Fleches::DROITE: return 3;
    case Fleches::GAUCHE: return 2;
    case Fleches::HAUT: return 4;
    default: return 5;
  }
}

// bx and by are the distance from the outer top-left corner to the client origin: the border and
// the caption.
void Cadrage::decalages(Fen f) {
  const Rect r = systeme().rectangle(f);
  const Point o = systeme().origineclient(f);
  bx = static_cast<std::int16_t>(o.x - r.gauche);
  by = static_cast<std::int16_t>(o.y - r.haut);
}

// The room runs from the saved corner to the screen's right edge, and to its bottom less 30
// pixels. Negative overflow becomes 0. Example: screen 1280, gauche 60, largeur 1400 gives ox =
// 1400 - 1220 = 180.
void Cadrage::debordements(std::int16_t& ox, std::int16_t& oy) const {
  const Dimension ecran = systeme().ecran();
  const Reglages& r = reglages();
  const std::int32_t dispol = ecran.cx - r.gauche;
  const std::int32_t dispoh = ecran.cy - r.haut - 30;
  oy = static_cast<std::int16_t>(std::max(0, hauteur - dispoh));
  ox = static_cast<std::int16_t>(std::max(0, largeur - dispol));
}

void Cadrage::disposition(Canevas& c) {
  Jeu& j = jeu();
  Grille& g = j.grille;
  if (!g.hexasok()) return;  // no grid
  etendue(j.affichage, c);
  // The left and bottom extents are taken as magnitudes of their pixel values.
  L = abs16(c.mmpixx(etenduegrille.gauche));
  R = c.mmpixx(etenduegrille.droite);
  T = c.mmpixx(etenduegrille.haut);
  B = abs16(c.mmpixy(etenduegrille.bas));

  // The width runs from X0 across the grid plus both side borders. The height adds the caption
  // offset by and a bottom border of bx.
  largeur = static_cast<std::int16_t>(X0 + L + R + 2 * bx);
  hauteur = static_cast<std::int16_t>(T + B + by + bx);
  debordements(OX, OY);

  Fleches& f = etataffichage.fleches;
  const float taille = g.taille();
  for (bool& a : f.actives) a = false;
  if (OX == 0) {
    decalx = 0;
  } else {
    // decalx is kept within -OX/taille..0. Example: OX 180 and taille 60 give -3..0. The left
    // arrow is active once panned; the right arrow while some room to pan remains.
    if (decalx > 0) decalx = 0;
    const float d = -OX / taille;
    if (d > decalx) decalx = d;
    f.actives[Fleches::GAUCHE] = decalx < 0;
    f.actives[Fleches::DROITE] = d < decalx;
  }
  if (OY == 0) {
    decaly = 0;
  } else {
    // decaly is kept within 0..OY/taille, the mirror of the horizontal case.
    if (decaly < 0) decaly = 0;
    const float d = OY / taille;
    if (decaly > d) decaly = d;
    f.actives[Fleches::HAUT] = decaly > 0;
    f.actives[Fleches::BAS] = d > decaly;
  }

  // The lattice origin moves by the pan in pixels. y is subtracted because decaly counts upward.
  c.setcentre(X0 + L + static_cast<std::int32_t>(taille * decalx),
              T - static_cast<std::int32_t>(taille * decaly));
  c.origmm(0, 0);

  // The arrow size follows the window: 980 + 820 gives s 45, h 22, q 11. cx and cy are the centre
  // of the visible grid area.
  const std::int32_t s = (largeur + hauteur) / 40, h = s / 2, q = s / 4;
  const std::int32_t cx = X0 + (L + R - OX) / 2, cy = (T + B - OY) / 2;
  // Each arrow is a triangle with its base at x0 - pointe and its tip at x0 + pointe. A negative
  // pointe turns it the other way. The fourth point closes the contour, and the zone is the click
  // rectangle.
  auto horizontale = [&](int k, std::int32_t x0, std::int32_t pointe) {
    f.zones[k] = {x0 - q, cy - s, x0 + q, cy + s};
    const std::int32_t base = x0 - pointe;
    f.contours[k][0] = {base, cy - s};
    f.contours[k][1] = {base, cy + s};
    f.contours[k][2] = {x0 + pointe, cy};
    f.contours[k][3] = f.contours[k][0];
  };
  auto verticale = [&](int k, std::int32_t y0, std::int32_t pointe) {
    f.zones[k] = {cx - s, y0 - q, cx + s, y0 + q};
    const std::int32_t base = y0 - pointe;
    f.contours[k][0] = {cx + s, base};
    f.contours[k][1] = {cx - s, base};
    f.contours[k][2] = {cx, y0 + pointe};
    f.contours[k][3] = f.contours[k][0];
  };
  // Arrows sit h pixels inside the visible edges, which stop short by OX and OY.
  horizontale(Fleches::DROITE, X0 + L + R - OX - h, q);
  horizontale(Fleches::GAUCHE, X0 + h, -q);
  verticale(Fleches::HAUT, h, -q);
  verticale(Fleches::BAS, T + B - OY - h, q);

  // While the counter is raised, the bouge that placefenetre may cause does not invalidate the
  // layout.
  EnPlacement p(*this);
  placefenetre();
}

// The shape is the union of each group's hexagon, of radius 1.2 cells, plus the pan arrows,
// clipped to the grid area. Points are moved by bx and by into window coordinates, with y flipped.
void Cadrage::formegrille(const Canevas& c) {
  regiongrille = Region();
  Grille& g = jeu().grille;
  if (!g.casesok() || !g.hexasok()) return;
  Gabarit gabarit;
  gabarit.fixe(static_cast<std::int16_t>(g.taille() * 12 / 10), 0);
  Point hexagone[7];
  for (std::int16_t k = 1; k <= g.nbhexas(); ++k) {
    const std::int32_t x = bx + c.origx() + g.xdegroupe(k);
    const std::int32_t y = by + c.origy() - g.ydegroupe(k);
    for (int n = 0; n < 6; ++n) hexagone[n] = {x + gabarit.xsommet(n), y - gabarit.ysommet(n)};
    hexagone[6] = hexagone[0];
    regiongrille.unit(Region::polygone(hexagone, 7));
  }
  const Fleches& f = etataffichage.fleches;
  auto ajoute = [&](int k) {
    Point p[4];
    for (int n = 0; n < 4; ++n) p[n] = {f.contours[k][n].x + bx, f.contours[k][n].y + by};
    regiongrille.unit(Region::polygone(p, 4));
  };
  // Both arrows of an axis enter the shape as soon as either is active.
  if (f.actives[Fleches::GAUCHE] || f.actives[Fleches::DROITE]) {
    ajoute(Fleches::DROITE);
    ajoute(Fleches::GAUCHE);
  }
  if (f.actives[Fleches::HAUT] || f.actives[Fleches::BAS]) {
    ajoute(Fleches::HAUT);
    ajoute(Fleches::BAS);
  }
  regiongrille.coupe(Region::rectangle(bx + X0, by, L + R, T + B));
}

// The shape joins a caption strip 110 wide, a 50-wide column for the panel down to its bottom +
// 10, and the grid region. It must follow formegrille.
void Cadrage::formefenetre() {
  const std::int16_t bas = panneau().bas;
  regionfenetre = Region::rectangle(bx + 20, 0, 110, by);
  regionfenetre.unit(Region::rectangle(bx + 30, by, 50, bas + 10));
  regionfenetre.unit(regiongrille);
  termepanneau = static_cast<std::int16_t>(by + bas + 10);
}

// The order is required: formegrille reads the origin that disposition sets, and formefenetre
// reads regiongrille.
void Cadrage::rafraichit(Fen f, Canevas& c) {
  jeu().grille.assurepositions();
  decalages(f);
  principale().tampons.liberetout();
  disposition(c);
  formegrille(c);
  formefenetre();
  jeu().dispositionok = true;
}

Cadre Cadrage::rectangle() const {
  const Reglages& r = reglages();
  // The height is the largest of the panel bottom, the grid height and termepanneau + 15.
  const std::int32_t h = std::max({static_cast<std::int32_t>(panneau().bas),
                                   static_cast<std::int32_t>(hauteur), termepanneau + 15});
  return {r.gauche, r.haut, largeur, h};
}

void Cadrage::placefenetre() {
  const Principale& p = principale();
  const Reglages& r = reglages();
  // The help pages use an 800 x 600 client area plus the borders.
  const Cadre c = etataffichage.modeaff == MODE_PAGES
                      ? Cadre{r.gauche, r.haut, 800 + 2 * bx, 600 + bx + by}
                      : rectangle();
  systeme().place(p.fen, c, p.visible);
}

void Cadrage::sansforme(Fen f) {
  systeme().forme(f, nullptr);
  // With formee false, the next appliqueforme always applies its region.
  appliquee = Region();
  formee = false;
  placefenetre();
}

void Cadrage::appliqueforme(Fen f) {
  // An identical region is not handed to the window system again.
  if (formee && appliquee == regionfenetre) return;
  systeme().forme(f, &regionfenetre);
  appliquee = regionfenetre;
  formee = true;
}

void Cadrage::bouge(Fen f) {
  const Rect r = systeme().rectangle(f);
  Reglages& g = reglages();
  // The position is stored in the settings and written at the next save.
  g.gauche = static_cast<std::int16_t>(r.gauche);
  g.haut = static_cast<std::int16_t>(r.haut);
  // Moved by the window manager, the grid may now overflow the screen by
  // another amount: the pan arrows and the shape follow, as after the
  // game's own moves.
  if (placement > 0 || etataffichage.modeaff == MODE_PAGES || !jeu().dispositionok) return;
  std::int16_t ox = 0, oy = 0;
  debordements(ox, oy);
  // With the overflow unchanged, the layout stays valid.
  if (ox == OX && oy == OY) return;
  jeu().dispositionok = false;
  jeu().aredessiner = true;
}

void Cadrage::pas(std::int16_t direction) {
  switch (direction) {
    // Offsets change by one cell, unclamped here; the next disposition clamps them. Any other
    // direction does nothing.
    case 2: decalx += 1; break;
    case 3: decalx -= 1; break;
    case 4: decaly -= 1; break;
    case 5: decaly += 1; break;
    default: return;
  }
  jeu().dispositionok = false;
  jeu().aredessiner = true;
}

void Cadrage::glisse(std::int32_t dx, std::int32_t dy) {
  const float taille = jeu().grille.taille();
  // Pixels become cells: a drag of 30 with a cell size of 60 pans 0.5.
  decalx += dx / taille;
  decaly += dy / taille;
  jeu().dispositionok = false;
  jeu().aredessiner = true;
}

}  // namespace tavlo
