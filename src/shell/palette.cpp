// The number palette: its twelve points from the hexagon template, its
// drawing and its hit test.
#include "shell/palette.h"

#include <cstdlib>

#include "drawing/porteur.h"
#include "geometry/gabarit.h"

namespace tavlo {

namespace {

// Centre plus the template's vertex offsets turned into client pixels
// (vertical offsets count upward).
void sommetsde(const Gabarit& g, Point centre, Point* p) {
  for (int i = 0; i < Palette::NBTRIANGLES; ++i)
    p[i] = {centre.x + g.xsommet(i), centre.y - g.ysommet(i)};
}

// Centre + (vi + vi+1) / 3 for each i, divisions truncating toward zero.
void tiersde(const Gabarit& g, Point centre, Point* p) {
  for (int i = 0; i < Palette::NBTRIANGLES; ++i) {
    const int dx = (g.xsommet(i) + g.xsommet(i + 1)) / 3;
    const int dy = (g.ysommet(i) + g.ysommet(i + 1)) / 3;
    p[i] = {centre.x + dx, centre.y - dy};
  }
}

}  // namespace

std::int16_t Palette::demi() {
  Gabarit g;
  g.fixe(2 * RAYON, 0);
  return g.xsommet(1);
}

void Palette::dispose(std::int16_t x, std::int16_t haut) {
  centre = {x, haut + demi()};
  Gabarit g;
  g.fixe(RAYON, 0);
  sommetsde(g, centre, sommets);
  tiersde(g, centre, interieurs);
  g.fixe(2 * RAYON, 0);
  tiersde(g, centre, exterieurs);
  disposee = true;
}

void dessinepalette(Contexte& c, const Palette& p, std::int16_t chiffre) {
  if (!p.disposee) return;
  Porteur& stylo = porteurstylo();
  stylo.adopte(creestylo(2, 0));
  stylo.selectionne(&c);
  Porteur& brosse = porteurbrosse();
  brosse.adopte(creebrosse(coulfacebouton));
  brosse.selectionne(&c);
  for (int i = 0; i < Palette::NBTRIANGLES; ++i) {
    const Point triangle[4] = {p.centre, p.sommets[i], p.sommets[(i + 1) % Palette::NBTRIANGLES],
                               p.centre};
    c.polygone(triangle, 4);
  }

  Fonte& f = porteurfonte();
  f.cree(16, 5, 0, false, 600, "Arial");
  f.selectionne(&c);
  f.aligne(true);
  for (int i = 0; i < Palette::NBTRIANGLES; ++i) {
    const std::int16_t n = Palette::chiffrede(i);
    const char texte[2] = {static_cast<char>('0' + n), 0};
    f.couleur(n == chiffre ? coulchoisi : 0);
    f.ecrit0(p.interieurs[i].x, p.interieurs[i].y - 8, texte);
  }
}

std::int16_t palette(const Palette& p, Point clic) {
  if (!p.disposee) return 0;
  int meilleur = 0;
  long distance = -1;
  for (int k = 0; k < 2 * Palette::NBTRIANGLES; ++k) {
    const Point q =
        k < Palette::NBTRIANGLES ? p.interieurs[k] : p.exterieurs[k - Palette::NBTRIANGLES];
    const long d =
        std::labs(static_cast<long>(clic.x) - q.x) + std::labs(static_cast<long>(clic.y) - q.y);
    if (distance < 0 || d < distance) {
      distance = d;
      meilleur = k;
    }
  }
  if (meilleur >= Palette::NBTRIANGLES || distance > Palette::RAYON) return 0;
  return Palette::chiffrede(meilleur);
}

}  // namespace tavlo
