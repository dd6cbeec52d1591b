// New grids in play: the New grid box from the panel and Ctrl+N, a grid
// made from the choices or from a code, codes refused in the box, the level
// changed afterwards, and a generated grid kept by a save and a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/code.h"
#include "core/generation.h"
#include "settings/chargement.h"
#include "shell/chronos.h"
#include "shell/nouvellegrille.h"
#include "partie.h"

namespace shelltest {
namespace {

class NouvelleGrille : public Partie {
protected:
  // Ctrl+N, then the box answered by choisit (true: OK).
  void nouvelle(std::function<bool(FormulaireGrille&)> choisit) {
    s.repondformulaire(std::move(choisit));
    s.frappe(f, 'N', MOD_CTRL);
    s.pompe();
  }
  // The givens of the grid in play, by cell.
  static std::string donnees() {
    const Grille& g = jeu().grille;
    std::string r;
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      r += g.estfixe(i) ? static_cast<char>('0' + g.valeur(i)) : '.';
    return r;
  }
  static Recette petite(std::uint32_t graine) { return {Taille::petite, Famille::bloc, graine}; }
};

TEST_F(NouvelleGrille, TheBoxOffersTheChoicesInTheGamesLanguageAndCancelChangesNothing) {
  demarre();
  const std::string avant = donnees();
  bouton(37);
  ASSERT_EQ(s.formulaires().size(), 1u);
  const FormulaireGrille& b = s.formulaires()[0];
  EXPECT_EQ(b.titre, "Nouvelle grille");
  ASSERT_EQ(b.tailles.size(), 4u);
  EXPECT_EQ(b.tailles[0], "Petite (environ 45\xA0" "cases)");
  ASSERT_EQ(b.formes.size(), 4u);
  EXPECT_EQ(b.formes[1], "Anneau");
  EXPECT_TRUE(b.code.empty());
  EXPECT_FALSE(b.erreur);
  // Cancelled: the same grid, number and givens.
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_EQ(donnees(), avant);

  bouton(36);  // English
  nouvelle([](FormulaireGrille&) { return false; });
  ASSERT_EQ(s.formulaires().size(), 2u);
  EXPECT_EQ(s.formulaires()[1].titre, "New grid");
  EXPECT_EQ(s.formulaires()[1].tailles[3], "Band (about 180 cells)");
  EXPECT_EQ(reglages().grillecour, 1);
}

TEST_F(NouvelleGrille, OkMakesAGridOfTheChosenSizeAndLevelAndPlaysIt) {
  demarre();
  chronos()[grillegeneree()].ajoutesec(50);
  nouvelle([](FormulaireGrille& b) {
    b.taille = 0;
    b.forme = 2;
    b.niveau = 6;
    return true;
  });
  const Reglages& r = reglages();
  EXPECT_EQ(r.grillecour, grillegeneree());
  EXPECT_EQ(r.niveaugen, 6);
  Recette lue;
  ASSERT_EQ(decodecode(r.code.texte(), lue), ErreurCode::aucune);
  EXPECT_EQ(lue.taille, Taille::petite);
  EXPECT_EQ(lue.famille, Famille::serpent);
  EXPECT_STREQ(jeu().grille.nom.texte(), r.code.texte());
  Chaine niveau;
  jeu().grille.libelleniveau(niveau);
  EXPECT_STREQ(niveau.texte(), "6");
  EXPECT_EQ(chronos()[grillegeneree()].secondes(), 0);  // a new grid's own time
  EXPECT_EQ(etataffichage.modeaff, MODE_JEU);
  // It plays as any grid: a right value goes in.
  const std::int16_t i = premierevide();
  place(i, chargement().generee.solution[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(jeu().grille.estremplie(i));
  // Two new grids in a row are not the same grid.
  const std::string premier = r.code.texte();
  nouvelle([](FormulaireGrille&) { return true; });
  EXPECT_NE(premier, r.code.texte());
}

TEST_F(NouvelleGrille, ACodeMakesItsGridAgainAndABadCodeIsToldInTheBox) {
  demarre();
  const std::string code = encodecode(petite(4242));
  std::string faux = code;
  faux[3] = faux[3] == 'A' ? 'B' : 'A';  // one character wrong
  s.repondformulaire([&](FormulaireGrille& b) {
    b.code = faux;
    return true;
  });
  s.repondformulaire([](FormulaireGrille& b) {
    b.code = "ABC!";
    return true;
  });
  nouvelle([&](FormulaireGrille& b) {
    b.code = " " + code + " ";
    b.niveau = 3;
    return true;
  });
  ASSERT_EQ(s.formulaires().size(), 3u);
  EXPECT_TRUE(s.formulaires()[1].erreur);
  EXPECT_EQ(s.formulaires()[1].note, texteerreurcode(ErreurCode::controle, false));
  EXPECT_TRUE(s.formulaires()[1].focuscode);
  EXPECT_EQ(s.formulaires()[2].note, texteerreurcode(ErreurCode::caractere, false));
  EXPECT_EQ(reglages().code.texte(), code);

  // The same as the generator makes it, given for given.
  GrilleGeneree gg;
  ASSERT_EQ(genere(petite(4242), gg), ErreurGeneration::aucune);
  EXPECT_EQ(jeu().grille.nbcases(), gg.cases);
  int donnes = 0;
  for (std::int16_t i = 1; i <= jeu().grille.nbcases(); ++i) {
    if (!jeu().grille.estfixe(i)) continue;
    ++donnes;
    EXPECT_EQ(jeu().grille.valeur(i), gg.solution[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(donnes, gg.donnees[3]);
}

TEST_F(NouvelleGrille, CancelAfterABadCodeKeepsTheGridInPlay) {
  demarre();
  const std::string avant = donnees();
  s.repondformulaire([](FormulaireGrille& b) {
    b.code = "0000000000";
    return true;
  });
  nouvelle([](FormulaireGrille&) { return false; });
  EXPECT_EQ(s.formulaires().size(), 2u);
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_TRUE(reglages().code.estvide());
  EXPECT_EQ(donnees(), avant);
}

TEST_F(NouvelleGrille, TheLevelChangesAfterAQuestionWhenPlayWouldBeLost) {
  demarre();
  const std::string code = encodecode(petite(77));
  nouvelle([&](FormulaireGrille& b) {
    b.code = code;
    b.niveau = 2;
    return true;
  });
  const std::int16_t i = premierevide();
  place(i, chargement().generee.solution[static_cast<std::size_t>(i)]);
  const std::string niveau2 = donnees();

  // Ctrl+L: the same box with the grid's code; another level, refused.
  s.repondformulaire([](FormulaireGrille& b) {
    b.niveau = 7;
    return true;
  });
  s.repond(REPONSE_NON);
  s.frappe(f, 'L', MOD_CTRL);
  s.pompe();
  ASSERT_FALSE(s.formulaires().empty());
  EXPECT_EQ(s.formulaires().back().code, code);
  ASSERT_FALSE(s.boites().empty());
  EXPECT_NE(s.boites().back().texte.find(code), std::string::npos);
  EXPECT_EQ(reglages().niveaugen, 2);
  EXPECT_TRUE(jeu().grille.estremplie(i));

  // Accepted: the same grid from the givens of level 7, fewer of them.
  s.repondformulaire([](FormulaireGrille& b) {
    b.niveau = 7;
    return true;
  });
  s.repond(REPONSE_OUI);
  s.frappe(f, 'L', MOD_CTRL);
  s.pompe();
  EXPECT_EQ(reglages().niveaugen, 7);
  EXPECT_EQ(reglages().code.texte(), code);
  const std::string niveau7 = donnees();
  EXPECT_EQ(niveau7.size(), niveau2.size());
  EXPECT_EQ(std::count_if(niveau7.begin(), niveau7.end(), [](char c) { return c != '.'; }),
            chargement().generee.donnees[7]);
  EXPECT_GT(std::count(niveau7.begin(), niveau7.end(), '.'),
            std::count(niveau2.begin(), niveau2.end(), '.'));
  EXPECT_FALSE(jeu().grille.estremplie(i) && !jeu().grille.estfixe(i));
}

TEST_F(NouvelleGrille, AGeneratedGridSurvivesSaveQuitAndRestart) {
  demarre();
  nouvelle([](FormulaireGrille& b) {
    b.taille = 1;
    b.niveau = 5;
    return true;
  });
  const std::string code = reglages().code.texte();
  const std::int16_t i = premierevide();
  const std::int16_t v = chargement().generee.solution[static_cast<std::size_t>(i)];
  place(i, v);
  s.avance(7000);
  s.repond(REPONSE_OUI);
  s.frappe(f, 'S', MOD_CTRL);
  s.pompe();
  const std::int32_t temps = chronos()[grillegeneree()].secondes();
  EXPECT_GE(temps, 6);

  remetjeu();
  chargement().generee = {};
  demarre();
  EXPECT_EQ(reglages().grillecour, grillegeneree());
  EXPECT_EQ(reglages().code.texte(), code);
  EXPECT_EQ(reglages().niveaugen, 5);
  EXPECT_STREQ(jeu().grille.nom.texte(), code.c_str());
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_FALSE(jeu().grille.estfixe(i));
  EXPECT_EQ(chronos()[grillegeneree()].secondes(), temps);

  // The catalogue grids are still there, and the generated grid comes back
  // from the box by its code, where it was.
  s.repond(REPONSE_OUI);
  bouton(34);
  EXPECT_EQ(reglages().grillecour, 1);
  nouvelle([&](FormulaireGrille& b) {
    b.code = code;
    b.niveau = 5;
    return true;
  });
  EXPECT_EQ(reglages().grillecour, grillegeneree());
  EXPECT_EQ(jeu().grille.valeur(i), v);
}

TEST_F(NouvelleGrille, TheInformationSequenceTellsTheCodeTheGradeAndTheHints) {
  demarre();
  nouvelle([](FormulaireGrille& b) {
    b.taille = 0;
    b.niveau = 4;
    return true;
  });
  Chaine t;
  texteinfogrille(t);
  const std::string texte = t.texte();
  EXPECT_NE(texte.find(reglages().code.texte()), std::string::npos) << texte;
  EXPECT_NE(texte.find("Niveau 4"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Indices demand\xE9s pour cette grille\xA0: 0"), std::string::npos) << texte;
  bouton(12);
  bool vu = false;
  for (const auto& b : s.boites()) vu = vu || b.texte == texte;
  EXPECT_TRUE(vu);
}

}  // namespace
}  // namespace shelltest
