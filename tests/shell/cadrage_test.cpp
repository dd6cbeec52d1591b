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
  if (k == Fleches::DROITE)
    s.glisse(f, a.x, a.y, a.x + 140, a.y);
  else
    s.glisse(f, a.x, a.y, a.x, a.y + 140);
  s.pompe();
  const float apres = k == Fleches::DROITE ? c.decalx : c.decaly;
  EXPECT_NEAR(std::abs(apres - avant), 2.0f, 0.01f);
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
