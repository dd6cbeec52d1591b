// The title window: what it shows, and when it is painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "partie.h"
#include "settings/messages.h"
#include "shell/fenetretitre.h"

namespace shelltest {
namespace {

// The title window: the name and edition above, the version and build date
// below, each line whole and centred in the 400 x 150 popup.
TEST_F(Partie, TheTitleWindowShowsTheEditionThenTheVersionAndBuildDate) {
  demarre();
  const Fen t = fentitre().fenetre;
  ASSERT_NE(t, 0);
  Chaine v;
  EXPECT_EQ(std::string(ligneversion(v).texte()).rfind("V. 3.6 \xB7 20", 0), 0u) << v.texte();
  // The dark pixels of each band of rows: how many, and their extent.
  const auto encre = [&](int haut, int bas) {
    int n = 0, gauche = 400, droite = -1;
    for (int y = haut; y < bas; ++y)
      for (int x = 0; x < 400; ++x) {
        const Couleur c = s.pixel(t, x, y);
        if ((c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60) {
          ++n;
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
        }
      }
    return std::tuple{n, gauche, droite};
  };
  for (const auto& [haut, bas, min, max] : {std::tuple{25, 75, 120, 300}, std::tuple{78, 115, 150, 390}}) {
    SCOPED_TRACE(haut);
    const auto [n, gauche, droite] = encre(haut, bas);
    EXPECT_GT(n, 200);
    EXPECT_GE(droite - gauche, min);
    EXPECT_LE(droite - gauche, max);
    EXPECT_NEAR(gauche + droite, 400, 12);  // centred
  }
  EXPECT_EQ(std::get<0>(encre(118, 150)), 0);
}

TEST_F(Partie, TheTitleWindowIsPaintedAsSoonAsItShows) {
  demarre();
  const Fen t = fentitre().fenetre;
  const int avant = s.fenetre(t)->peintures;
  // Shown before a grid load, while the game is busy loading: painted then,
  // not at the next turn of a loop.
  s.effacejournal();
  s.repond(REPONSE_OUI);
  EXPECT_TRUE(s.cliquebouton(f, 31));
  const auto& j = s.journal();
  const std::size_t peinte = ligne(j, "peint " + std::to_string(t));
  EXPECT_LT(peinte, ligne(j, "peint " + std::to_string(f))) << "before the main window's paint";
  EXPECT_LT(peinte, j.size());
  EXPECT_GT(s.fenetre(t)->peintures, avant);
  EXPECT_EQ(s.pixel(t, 5, 5), rvb(153, 153, 255));
  s.pompe();
  EXPECT_FALSE(s.fenetre(t)->visible);
}

}  // namespace
}  // namespace shelltest
