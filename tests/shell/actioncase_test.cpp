// The left-click action on a cell and the number selection.
#include <gtest/gtest.h>

#include "outils.h"
#include "shell/actioncase.h"
#include "shell/choix.h"

namespace tavlo {
namespace {

using ActionCase = shelltest::AvecSysteme;
using Bip = SystemeEssai::Bip;

std::int16_t premierevide(const Grille& g) {
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i)) return i;
  return 0;
}

std::int16_t premierefixe(const Grille& g) {
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estfixe(i)) return i;
  return 0;
}

void clic(std::int16_t cellule) {
  jeu().casecour = cellule;
  recalculepossibles(jeu().grille);
  actioncase();
}

TEST_F(ActionCase, PlaceEraseRefuseWithTheirSounds) {
  Grille& g = chargecatalogue(1);
  const std::vector<std::int16_t> sol = solution(g);
  const std::int16_t i = premierevide(g);
  const std::int16_t bon = sol[static_cast<std::size_t>(i)];
  choisit(static_cast<std::int16_t>(bon % 6 + 1), false);
  // A value a neighbour already holds is refused, if there is one; find one.
  std::int16_t interdit = 0;
  recalculepossibles(g);
  for (std::int16_t v = 1; v <= 6; ++v)
    if (!estpermis(g, i, v)) interdit = v;
  ASSERT_NE(interdit, 0) << "every empty cell of the first grid touches some given";
  choisit(interdit, false);
  clic(i);
  EXPECT_EQ(g.valeur(i), 0);
  EXPECT_EQ(s.bips(), (std::vector<Bip>{{800, 5}, {1200, 5}}));
  EXPECT_FALSE(jeu().historique.peutannuler());

  choisit(bon, false);
  clic(i);
  EXPECT_EQ(g.valeur(i), bon);
  EXPECT_TRUE(jeu().aredessiner);
  EXPECT_EQ(jeu().historique.enregistrements().nombre(), 1);

  // Another number on a placed value is refused; the same number erases it.
  choisit(static_cast<std::int16_t>(bon % 6 + 1), false);
  clic(i);
  EXPECT_EQ(g.valeur(i), bon);
  choisit(bon, false);
  s.effacejournal();
  clic(i);
  EXPECT_EQ(g.valeur(i), 0);
  EXPECT_FALSE(jeu().historique.peutannuler());  // placed and erased: nothing left
  // The burst pointer shows during the three falling beeps, then the number's.
  const std::vector<std::string> attendu = {"pointeur 10", "bip 250 80", "bip 200 80", "bip 150 80",
                                            "pointeur " + std::to_string(bon)};
  ASSERT_GE(s.journal().size(), 5u);
  std::vector<std::string> j(s.journal().end() - 5, s.journal().end());
  EXPECT_EQ(j, attendu);
}

TEST_F(ActionCase, TheEraserClearsMarksOnlyWhenSomeCellHasMarks) {
  Grille& g = chargecatalogue(1);
  const std::int16_t i = premierevide(g);
  jeu().chiffre = 0;
  clic(i);  // no marks anywhere: refused
  EXPECT_EQ(s.bips(), (std::vector<Bip>{{800, 5}, {1200, 5}}));
  g.fixemarques(g.nbcases(), 5);  // marks somewhere else
  clic(i);
  EXPECT_EQ(s.bips().back(), (Bip{200, 50}));
  EXPECT_EQ(g.marques(g.nbcases()), 5);
  g.fixemarques(i, 63);
  clic(i);
  EXPECT_EQ(g.marques(i), 0);
  // The eraser on a placed value erases it.
  g.fixevaleur(i, 3);
  clic(i);
  EXPECT_EQ(g.valeur(i), 0);
}

TEST_F(ActionCase, AFixedCellGivesItsNumberAndNeverChanges) {
  Grille& g = chargecatalogue(1);
  const std::int16_t i = premierefixe(g);
  const std::int16_t v = g.valeur(i);
  jeu().chiffre = 0;
  clic(i);
  EXPECT_EQ(g.valeur(i), v);
  EXPECT_EQ(jeu().chiffre, v);
  EXPECT_EQ(pointeurs().etat.chiffre, v);
  EXPECT_TRUE(s.bips().empty());
}

TEST_F(ActionCase, TheLastValueSetsBravo) {
  Grille& g = chargecatalogue(1);
  const std::vector<std::int16_t> sol = solution(g);
  ASSERT_EQ(sol.size(), static_cast<std::size_t>(g.nbcases()) + 1);
  for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
    if (g.estremplie(i)) continue;
    EXPECT_FALSE(jeu().bravo);
    jeu().chiffre = sol[static_cast<std::size_t>(i)];
    clic(i);
    ASSERT_EQ(g.valeur(i), sol[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(jeu().bravo);
  EXPECT_TRUE(s.bips().empty());
}

TEST_F(ActionCase, KeysAndTheHiddenNeighbourLinks) {
  chargecatalogue(1);
  // Main keyboard, then keypad, each from its lowest digit; a digit not
  // looked at keeps its press for the next poll.
  s.tape(TOUCHE_PAVE0 + 2);
  s.tape(TOUCHE_0 + 5);
  s.tape(TOUCHE_0 + 3);
  touches();
  EXPECT_EQ(jeu().chiffre, 2);
  touches();
  EXPECT_EQ(jeu().chiffre, 5);
  touches();
  EXPECT_EQ(jeu().chiffre, 5);
  choisit(2, true);
  // A key that changes nothing asks for no repaint; a click always does.
  jeu().aredessiner = false;
  s.tape(TOUCHE_0 + 2);
  touches();
  EXPECT_FALSE(jeu().aredessiner);
  choisit(2, false);
  EXPECT_TRUE(jeu().aredessiner);
  // Tab: the next number, 6 wraps to 1, and 0 goes to 1.
  for (std::int16_t de : {0, 3, 6}) {
    jeu().chiffre = de;
    s.tape(TOUCHE_TAB);
    touches();
    EXPECT_EQ(jeu().chiffre, de == 3 ? 4 : 1);
  }
  choisit(7, false);
  EXPECT_EQ(jeu().chiffre, 1);

  // Holding the switch number down turns the links on after as many polls
  // as the switch count; any other number turns them off.
  s.appuie(TOUCHE_0 + NOMBRELIENS);
  for (int k = 1; k < SERIELIENS; ++k) touches();
  EXPECT_FALSE(etataffichage.surbrillance);
  jeu().aredessiner = false;
  touches();
  EXPECT_TRUE(etataffichage.surbrillance);
  EXPECT_TRUE(jeu().aredessiner);
  touches();
  EXPECT_EQ(serieliens(), SERIELIENS);
  s.relache(TOUCHE_0 + NOMBRELIENS);
  choisit(1, false);
  EXPECT_FALSE(etataffichage.surbrillance);
  EXPECT_EQ(serieliens(), 0);
}

}  // namespace
}  // namespace tavlo
