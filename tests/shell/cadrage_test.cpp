// Panning a grid larger than the screen: by the arrows, by dragging, and far
// to the left of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "partie.h"
#include "settings/messages.h"
#include "shell/cadrage.h"
#include "shell/commandes.h"

namespace shelltest {
namespace {

TEST_F(Partie, PanningALargeGridByArrowsAndByDragging) {
  s.fixeecran({1280, 1024});
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\n");
  const Cadrage& c = cadrage();
  const Fleches& fl = etataffichage.fleches;
  ASSERT_GT(c.OX + c.OY, 0) << "grid 5 at size 70 overflows a 1280 x 1024 screen";
  // The pan advice comes once, after the first paint.
  Chaine conseil;
  textemessage(conseil, 2);
  auto conseils = [&] {
    const std::vector<std::string> t = textesboites();
    return std::count(t.begin(), t.end(), std::string(conseil.texte()));
  };
  EXPECT_EQ(conseils(), 1);

  // Arrow clicks pan until the arrow goes; the offset stops at its limit.
  const int k = c.OX > 0 ? Fleches::DROITE : Fleches::BAS;
  ASSERT_TRUE(fl.actives[k]);
  for (int n = 0; n < 40 && fl.actives[k]; ++n) {
    const Rect& z = fl.zones[k];
    clic({(z.gauche + z.droite) / 2, (z.haut + z.bas) / 2});
  }
  EXPECT_FALSE(fl.actives[k]);
  const float limite = k == Fleches::DROITE ? -c.OX / 70.0f : c.OY / 70.0f;
  EXPECT_FLOAT_EQ(k == Fleches::DROITE ? c.decalx : c.decaly, limite);
  EXPECT_TRUE(fl.actives[k == Fleches::DROITE ? Fleches::GAUCHE : Fleches::HAUT]);
  EXPECT_EQ(conseils(), 1);

  // A drag from a lattice point pans back by the distance dragged.
  Grille& g = jeu().grille;
  std::int16_t p = 0;
  for (std::int16_t q = 1; q <= g.nbpoints() && p == 0; ++q) {
    const Point s0 = sommet(q);
    if (s0.x > 200 && s0.x < 600 && s0.y > 150 && s0.y < 600 &&
        g.caseen(s0.x - principale().grille.origx(), principale().grille.origy() - s0.y) == 0)
      p = q;
  }
  ASSERT_NE(p, 0);
  const float avant = k == Fleches::DROITE ? c.decalx : c.decaly;
  const Point a = sommet(p);
  const Point b = k == Fleches::DROITE ? Point{a.x + 140, a.y} : Point{a.x, a.y + 140};
  const auto decalage = [&] { return k == Fleches::DROITE ? c.decalx : c.decaly; };
  // The grid follows the pointer while the button is held, and is shown so.
  s.bouge(f, a.x, a.y);
  s.envoie(f, {Msg::gauchebas, 0, a.x, a.y});
  s.bouge(f, (a.x + b.x) / 2, (a.y + b.y) / 2);
  const int peintures = s.fenetre(f)->peintures;
  s.pompe();
  EXPECT_NEAR(std::abs(decalage() - avant), 1.0f, 0.01f) << "half-way through the drag";
  EXPECT_GT(s.fenetre(f)->peintures, peintures);
  const Point milieu = sommet(p);
  EXPECT_NEAR(milieu.x, (a.x + b.x) / 2, 1);
  EXPECT_NEAR(milieu.y, (a.y + b.y) / 2, 1);
  s.bouge(f, b.x, b.y);
  s.envoie(f, {Msg::gauchehaut, 0, b.x, b.y});
  s.pompe();
  EXPECT_NEAR(std::abs(decalage() - avant), 2.0f, 0.01f);
  EXPECT_EQ(jeu().jalons[0], 0) << "a drag marks no point";

  // A drag that comes back to where it began leaves the grid there, and
  // marks nothing either.
  const Point d = sommet(p);
  s.bouge(f, d.x, d.y);
  s.envoie(f, {Msg::gauchebas, 0, d.x, d.y});
  s.bouge(f, d.x, d.y + (k == Fleches::DROITE ? 0 : -70));
  s.bouge(f, d.x + (k == Fleches::DROITE ? -70 : 0), d.y);
  s.bouge(f, d.x, d.y);
  s.envoie(f, {Msg::gauchehaut, 0, d.x, d.y});
  s.pompe();
  EXPECT_NEAR(decalage(), avant + (k == Fleches::DROITE ? 2.0f : -2.0f), 0.01f);
  EXPECT_EQ(jeu().jalons[0], 0);

  // A short press on the point still marks it; the moves of the pointer
  // without a button pan nothing.
  s.clique(f, d.x, d.y);
  s.pompe();
  EXPECT_EQ(jeu().jalons[0], p);
  s.bouge(f, d.x + 100, d.y + 100);
  s.pompe();
  EXPECT_NEAR(decalage(), avant + (k == Fleches::DROITE ? 2.0f : -2.0f), 0.01f);
}

TEST_F(Partie, AWindowManagerMoveLaysThePanArrowsOutAgain) {
  s.fixeecran({1280, 1024});
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\nleft=300\r\ntop=0\r\n");
  const Cadrage& c = cadrage();
  const Fleches& fl = etataffichage.fleches;
  // What the screen leaves of the window decides the arrows: the right
  // arrow sits at the screen's edge, where the window is cut.
  const auto suitlecran = [&](int gauche) {
    SCOPED_TRACE(gauche);
    EXPECT_EQ(c.OX, std::max(0, c.largeur - (1280 - gauche)));
    EXPECT_EQ(fl.actives[Fleches::DROITE], c.OX > 0);
    if (c.OX > 0) {
      const Rect& z = fl.zones[Fleches::DROITE];
      const int bordecran = 1280 - gauche - c.bx;  // in client pixels
      EXPECT_LE(z.droite, bordecran);
      EXPECT_GT(z.droite, bordecran - 60);
    }
    ASSERT_TRUE(s.fenetre(f)->forme.has_value());
    EXPECT_TRUE(*s.fenetre(f)->forme == c.regionfenetre) << "the shape follows";
  };
  suitlecran(300);
  ASSERT_GT(c.OX, 0);
  const std::int16_t ox = c.OX;
  s.deplace(f, 0, 0);
  s.pompe();
  EXPECT_LT(c.OX, ox);
  suitlecran(0);
  s.deplace(f, 600, 0);
  s.pompe();
  EXPECT_GT(c.OX, ox);
  suitlecran(600);
  EXPECT_EQ(reglages().gauche, 600);
}

TEST_F(Partie, AGridPannedFarLeftStaysDrawnAndClickable) {
  // On a narrow screen with the window far right, the lattice origin ends
  // up left of the window.
  s.fixeecran({1024, 768});
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\nleft=400\r\ntop=200\r\n");
  for (int n = 0; n < 60; ++n) {
    s.envoie(f, {Msg::commande, 3});
    s.envoie(f, {Msg::commande, 5});
    s.pompe();
  }
  const Cadrage& c = cadrage();
  EXPECT_LT(principale().grille.origx(), 0);
  int touchees = 0, jaunes = 0;
  for (int y = 10; y < c.T + c.B - c.OY; y += 7)
    for (int x = Cadrage::X0 + 5; x < Cadrage::X0 + c.L + c.R - c.OX; x += 7) {
      const Point g = engrille({x, y});
      if (jeu().grille.caseen(g.x, g.y) != 0) ++touchees;
      if (s.pixel(f, x, y) == coulcase) ++jaunes;
    }
  EXPECT_GT(touchees, 100);
  EXPECT_GT(jaunes, 100);
}

}  // namespace
}  // namespace shelltest
