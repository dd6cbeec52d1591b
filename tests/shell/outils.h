// Test helpers for the shell: a headless window system installed for the
// test's lifetime, and the game put back in a known state.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/regles.h"
#include "core/solveur.h"
#include "drawing/pointeurs.h"
#include "platform/essai/systeme.h"
#include "settings/chargement.h"
#include "shell/curseurs.h"
#include "shell/jeu.h"

namespace shelltest {

using namespace tavlo;

// Every test gets a fresh double and a game with grid n of the catalogue
// loaded at its own level, number 1 selected, an empty history.
class AvecSysteme : public ::testing::Test {
protected:
  void SetUp() override {
    installesysteme(&s);
    creecurseurs();
  }
  void TearDown() override {
    liberecurseurs();
    installesysteme(nullptr);
  }

  Grille& chargecatalogue(std::int16_t n) {
    Jeu& j = jeu();
    Chaine id;
    entreecatalogue(n, id);
    chargement().dernier.vide();  // build afresh: earlier tests changed the grid
    metgrille(id.texte(), j.grille);
    j.grille.construit();
    j.historique.videhisto();
    j.chiffre = 1;
    j.casecour = 1;
    j.bravo = false;
    j.aredessiner = false;
    etataffichage = EtatAffichage{};
    etataffichage.modeaff = MODE_JEU;
    return j.grille;
  }

  // The unique solution of the grid's givens, by cell number.
  static std::vector<std::int16_t> solution(Grille& g) {
    std::vector<std::int16_t> donnees(static_cast<std::size_t>(g.nbcases()) + 1, 0);
    for (std::int16_t i = 1; i <= g.nbcases(); ++i) donnees[static_cast<std::size_t>(i)] = g.valeur(i);
    Plateau p(g);
    return p.resous(donnees).valeurs;
  }

  SystemeEssai s;
};

}  // namespace shelltest
