// Markers, labels and the current pen and brush, through the current canvas.
#include "rendering/surcouches.h"

#include <algorithm>
#include <cmath>

#include "drawing/porteur.h"
#include "geometry/repere.h"
#include "rendering/canevas.h"
#include "rendering/internal/entiers.h"
#include "rendering/internal/triangles.h"
#include "rendering/passes.h"

namespace tavlo {

void hexasommet(AffichageGrille& a, std::int16_t dx, std::int16_t dy, const char* sommet) {
  if (canevascour == nullptr) return;
  Grille& g = a.grille;
  Repere r = g.grand();  // xde needs a frame of its own to work in
  const auto x = static_cast<std::int16_t>(r.xde(sommet) + dx);
  const auto y = static_cast<std::int16_t>(r.yde(sommet) + dy);
  canevascour->hexagone(x, y, 0, g.taille());
}

void dessinejalon(AffichageGrille& a, std::int16_t k, Couleur couleur) {
  Grille& g = a.grille;
  if (canevascour == nullptr || k < 1 || k > g.nbgroupes() + 50) return;
  g.assurepoints();
  canevascour->brossevide();
  crayonmm(largeurbord(g.taille()), couleur);
  // The window only marks points it found by a hit test; a number past the
  // list names no point, which reads as the lattice origin.
  const char* sommet = g.points().element(k);
  hexasommet(a, 0, 0, sommet != nullptr ? sommet : "");
}

namespace {

// The outline of cell i drawn inside its edges, each edge moved retrait
// pixels towards the centre: the corners move towards it by the same share
// of the inner radius (a side over 2 sqrt 3).
void triangleinterieur(Grille& g, std::int16_t i, std::int32_t retrait, Point coins[4]) {
  internal::triangledecase(g, g.grand(), i, g.haut(i), coins);
  const std::int32_t cx = g.xdecase(i), cy = g.ydecase(i);
  const double rayon = g.taille() / 3.4641016;
  const double k = std::max(0.2, 1.0 - retrait / rayon);
  for (int n = 0; n < 4; ++n)
    coins[n] = {cx + static_cast<std::int32_t>(std::lround((coins[n].x - cx) * k)),
                cy + static_cast<std::int32_t>(std::lround((coins[n].y - cy) * k))};
}

}  // namespace

void dessinecurseur(AffichageGrille& a, Canevas& c, std::int16_t i) {
  Grille& g = a.grille;
  if (!g.estcase(i) || c.hdc == nullptr) return;
  g.assurepositions();
  // Just inside the edges (over the cell's own outline, never over its
  // neighbours'), clear of a refusal's red outline further in.
  const std::int16_t t = g.taille();
  const auto large = static_cast<std::int16_t>(std::max(4, t / 10));
  Point coins[4];
  triangleinterieur(g, i, (large + 1) / 2, coins);
  c.brossevide();
  c.stylo(large, 0x000000);
  c.polygone(0, 0, coins, 4);
  c.stylo(static_cast<std::int16_t>(std::max(2, t / 20)), 0xFFFFFF);
  c.polygone(0, 0, coins, 4);
  porteurstylo().remet();
  porteurbrosse().remet();
}

void dessinerefus(AffichageGrille& a, Canevas& c, std::int16_t i, std::int16_t n) {
  Grille& g = a.grille;
  if (!g.estcase(i) || c.hdc == nullptr) return;
  g.assurepositions();
  Point coins[4];
  triangleinterieur(g, i, g.taille() * 3 / 35, coins);  // edges 3/10 of the way in
  c.brosse(coulrefuspale);
  c.stylo(static_cast<std::int16_t>(std::max(3, g.taille() / 12)), coulrefus);
  c.polygone(0, 0, coins, 4);
  if (g.estremplie(i)) ecrisval(a, c, i, g.estfixe(i) ? coulfixe : couljoueur);
  else if (n >= 1 && n <= 6) ecrischiffre(a, c, i, n, coulrefus);
  porteurstylo().remet();
  porteurbrosse().remet();
}

void dessineindice(AffichageGrille& a, Canevas& c, std::int16_t cellule, const std::int16_t* raison,
                   std::size_t nbraison, std::int16_t groupe) {
  Grille& g = a.grille;
  if (c.hdc == nullptr) return;
  g.assurepositions();
  const std::int16_t t = g.taille();
  Point coins[4];
  c.brossevide();
  c.stylo(static_cast<std::int16_t>(std::max(2, t / 16)), coulraisonindice);
  for (std::size_t k = 0; k < nbraison; ++k) {
    if (!g.estcase(raison[k])) continue;
    triangleinterieur(g, raison[k], t / 8, coins);
    c.polygone(0, 0, coins, 4);
  }
  if (groupe >= 1 && groupe <= g.nbgroupes() && canevascour == &c) {
    if (const char* centre = g.nomdegroupe(groupe); centre != nullptr) {
      crayonmm(largeurbord(t), coulraisonindice);
      hexasommet(a, 0, 0, centre);
    }
  }
  if (g.estcase(cellule)) {
    c.brossevide();
    c.stylo(static_cast<std::int16_t>(std::max(4, t / 9)), coulindice);
    triangleinterieur(g, cellule, t / 7, coins);
    c.polygone(0, 0, coins, 4);
  }
  porteurstylo().remet();
  porteurbrosse().remet();
}

void etiquette(float x, float y, float angle, float taille, bool italique, std::int16_t poids,
               bool centre, const char* texte) {
  Canevas* c = canevascour;
  if (c == nullptr) return;
  const std::int16_t h = c->mmpixx(taille);
  Fonte& f = porteurfonte();
  f.fonterot(h, static_cast<std::int16_t>(h / 3), internal::tronque16(10.0L * angle), italique,
             poids, etataffichage.police.texte());
  f.selectionne(c->hdc);
  f.couleur(etataffichage.coulcrayon);
  c->ecritmm(x, y, texte, centre);
}

void crayon(std::int16_t largeur, Couleur couleur) {
  etataffichage.coulcrayon = couleur;
  if (canevascour != nullptr) canevascour->stylo(largeur, couleur);
}

void crayonmm(float largeur, Couleur couleur) {
  etataffichage.coulcrayon = couleur;
  if (canevascour != nullptr) canevascour->stylomm(largeur, couleur);
}

void brossecour(Couleur couleur) {
  if (canevascour != nullptr) canevascour->brosse(couleur);
}

}  // namespace tavlo
