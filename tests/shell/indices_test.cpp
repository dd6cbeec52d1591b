// Hints in play: H and the panel's button show one step in a box and on the
// grid, a wrong number is told first, the hint goes with the next move or
// Escape, hints are counted per grid and saved, and a generated grid is
// played with hints alone to its celebration.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/code.h"
#include "core/indice.h"
#include "core/regles.h"
#include "rendering/surcouches.h"
#include "settings/chargement.h"
#include "shell/indices.h"
#include "partie.h"

namespace shelltest {
namespace {

class Indices : public Partie {
protected:
  void h() {
    s.frappe(f, 'H');
    s.pompe();
  }
  // Whether the hint's green shows around the centre of cell i.
  bool vert(std::int16_t i) const { return couleurpres(centrecase(i), jeu().grille.taille() / 3, coulindice); }
};

TEST_F(Indices, AHintShowsOneStepAndGoesWithTheNextMoveOrEscape) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  h();
  const Indice* i = indicemontre();
  ASSERT_NE(i, nullptr);
  ASSERT_EQ(i->genre, GenreIndice::placement);
  EXPECT_EQ(i->valeur, sol[static_cast<std::size_t>(i->cellule)]);
  // Its sentence in a box, in the game's language, and its cell in green.
  ASSERT_FALSE(s.boites().empty());
  EXPECT_EQ(s.boites().back().texte, i->francais);
  EXPECT_TRUE(vert(i->cellule));
  EXPECT_FALSE(jeu().grille.estremplie(i->cellule));  // nothing placed
  EXPECT_EQ(reglages().indices[1], 1);

  s.frappe(f, TOUCHE_ECHAP);
  s.pompe();
  EXPECT_EQ(indicemontre(), nullptr);
  const std::int16_t cellule = i->cellule;
  EXPECT_FALSE(vert(cellule));

  // The button does the same; playing the hinted value takes it away.
  bouton(38);
  i = indicemontre();
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(reglages().indices[1], 2);
  place(i->cellule, i->valeur);
  EXPECT_EQ(indicemontre(), nullptr);
}

TEST_F(Indices, AWrongNumberIsToldFirstWithoutItsRightValue) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  Grille& g = jeu().grille;
  // A value the rule allows now but the solution does not have.
  recalculepossibles(g);
  std::int16_t cellule = 0, faux = 0;
  for (std::int16_t c = 1; c <= g.nbcases() && cellule == 0; ++c) {
    if (!g.estvide(c)) continue;
    for (std::int16_t v = 1; v <= 6 && cellule == 0; ++v)
      if (v != sol[static_cast<std::size_t>(c)] && (g.possibles(c) & (1 << (v - 1))) != 0) {
        cellule = c;
        faux = v;
      }
  }
  ASSERT_NE(cellule, 0);
  place(cellule, faux);
  ASSERT_EQ(g.valeur(cellule), faux);
  h();
  const Indice* i = indicemontre();
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->genre, GenreIndice::valeurfausse);
  EXPECT_EQ(i->cellule, cellule);
  const std::string texte = s.boites().back().texte;
  const char juste = static_cast<char>('0' + sol[static_cast<std::size_t>(cellule)]);
  EXPECT_EQ(texte.find(juste), std::string::npos) << texte;
}

TEST_F(Indices, HintsAreRefusedBehindABoxAndCountedPerGridInTheSave) {
  demarre();
  // While a box is open, H is refused like any command.
  s.repond(REPONSE_OK, [&] { s.frappe(f, 'H'); });
  bouton(12);
  EXPECT_EQ(reglages().indices[1], 0);
  h();
  h();
  EXPECT_EQ(reglages().indices[1], 2);
  s.repond(REPONSE_OUI);
  s.frappe(f, 'S', MOD_CTRL);
  s.pompe();
  remetjeu();
  demarre();
  EXPECT_EQ(reglages().indices[1], 2);
  EXPECT_EQ(reglages().indices[2], 0);
}

TEST_F(Indices, AGeneratedGridPlayedWithHintsAloneReachesTheCelebration) {
  demarre();
  s.repondformulaire([](FormulaireGrille& b) {
    b.taille = 0;
    b.forme = 0;
    b.niveau = 7;
    b.code = encodecode({Taille::petite, Famille::bloc, 2026});
    return true;
  });
  s.frappe(f, 'N', MOD_CTRL);
  s.pompe();
  ASSERT_EQ(reglages().grillecour, grillegeneree());
  const std::vector<std::int16_t>& sol = chargement().generee.solution;
  Grille& g = jeu().grille;
  int coups = 0;
  while (!g.toutrempli() && coups++ < 1000) {
    h();
    const Indice* i = indicemontre();
    ASSERT_NE(i, nullptr) << "no hint after " << coups << " steps";
    ASSERT_NE(i->genre, GenreIndice::valeurfausse);
    ASSERT_NE(i->genre, GenreIndice::marquesfausses);
    if (i->genre == GenreIndice::placement) {
      ASSERT_EQ(i->valeur, sol[static_cast<std::size_t>(i->cellule)]);
      place(i->cellule, i->valeur);
    } else {
      // An elimination: the marks the player writes for it.
      ASSERT_EQ(i->genre, GenreIndice::elimination);
      ASSERT_EQ(i->exclues & (1u << (sol[static_cast<std::size_t>(i->cellule)] - 1)), 0u);
      const std::int16_t avant = g.marques(i->cellule) != 0 ? g.marques(i->cellule) : Grille::TOUTES;
      g.fixemarques(i->cellule, static_cast<std::int16_t>(avant & ~i->exclues));
    }
  }
  EXPECT_TRUE(g.toutrempli());
  bool bravo = false;
  for (const auto& b : s.boites()) bravo = bravo || b.texte.find(reglages().code.texte()) != std::string::npos;
  EXPECT_TRUE(bravo);
  EXPECT_GT(reglages().indices[grillegeneree()], 0);
}

}  // namespace
}  // namespace shelltest
