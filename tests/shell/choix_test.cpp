// Choosing the number to place: by key and from the palette, the refusal of
// a number the neighbours hold, and the hidden neighbour links.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "partie.h"
#include "core/regles.h"
#include "shell/choix.h"

namespace shelltest {
namespace {

TEST_F(Partie, PlacingByKeyAndByPaletteRefusingAndCommandsDuringABox) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  const std::int16_t v = sol[static_cast<std::size_t>(i)];
  // A key is taken at the end of the next message, a pointer move here.
  s.tape(TOUCHE_0 + v);
  s.bouge(f, 300, 300);
  EXPECT_EQ(jeu().chiffre, v);
  clic(centrecase(i));
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_TRUE(couleurpres(centrecase(i), 8, couljoueur));
  EXPECT_TRUE(s.controles(f, 8).front()->actif);  // undo now possible

  // The palette selects; a value the neighbours hold is refused.
  std::int16_t j = 0, interdit = 0;
  for (std::int16_t k = 1; k <= jeu().grille.nbcases() && interdit == 0; ++k) {
    if (!jeu().grille.estvide(k)) continue;
    for (std::int16_t n = 1; n <= 6; ++n)
      if (n != sol[static_cast<std::size_t>(k)] && !estpermis(jeu().grille, k, n)) {
        j = k;
        interdit = n;
      }
  }
  ASSERT_NE(interdit, 0);
  clic(chiffrepalette(interdit));
  EXPECT_EQ(jeu().chiffre, interdit);
  clic(centrecase(j));
  EXPECT_EQ(jeu().grille.valeur(j), 0);
  EXPECT_EQ(s.bips(), (std::vector<Bip>{{800, 5}, {1200, 5}}));

  // "S" opens its question; "Gr2" clicked meanwhile beeps twice and is lost.
  s.repond(REPONSE_NON, [&] { s.cliquebouton(f, 31); });
  bouton(29);
  ASSERT_EQ(s.boites().size(), 1u);
  EXPECT_EQ(s.bips().size(), 4u);
  EXPECT_EQ(s.bips().back(), (Bip{1200, 5}));
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_FALSE(std::filesystem::exists("TAVLO-demo117.TXT"));
}

// Choosing one number several times in a row shows the links between
// neighbouring cells; any other number takes them away.
TEST_F(Partie, ChoosingTheLinksNumberEnoughTimesInARowShowsTheNeighbourLinks) {
  demarre();
  for (int n = 1; n < SERIELIENS; ++n) clic(chiffrepalette(NOMBRELIENS));
  EXPECT_FALSE(etataffichage.surbrillance);
  clic(chiffrepalette(NOMBRELIENS));
  EXPECT_TRUE(etataffichage.surbrillance);
  EXPECT_TRUE(couleurpres(centrecase(1), 3, coullien));
  clic(chiffrepalette(1));
  EXPECT_FALSE(etataffichage.surbrillance);
}

}  // namespace
}  // namespace shelltest
