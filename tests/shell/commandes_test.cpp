// The panel's commands and the clicks on the grid: the marked points, the
// help pages, saving, the cell size, the language of the boxes, and the
// refusal of a command while a box is open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "partie.h"
#include "platform/fichier.h"
#include "settings/messages.h"
#include "shell/cadrage.h"
#include "shell/chronos.h"

namespace shelltest {
namespace {

TEST_F(Partie, MarkedPointsGoFromTheLatestAndAllGoTogether) {
  demarre();
  Grille& g = jeu().grille;
  std::vector<std::int16_t> points;
  for (std::int16_t q = 1; q <= g.nbpoints() && points.size() < 4; ++q) {
    const Point p = sommet(q);
    if (g.caseen(p.x - principale().grille.origx(), principale().grille.origy() - p.y) == 0)
      points.push_back(q);
  }
  ASSERT_EQ(points.size(), 4u);
  for (std::int16_t q : points) clic(sommet(q));
  const std::int16_t* jl = jeu().jalons;
  EXPECT_EQ(jl[0], points[3]);
  EXPECT_EQ(jl[1], points[2]);
  EXPECT_EQ(jl[2], points[1]);
  clic(sommet(points[2]));  // not the latest: it becomes the latest
  EXPECT_EQ(jl[0], points[2]);
  clic(sommet(points[2]));  // the latest again: all three go
  EXPECT_EQ(jl[0] + jl[1] + jl[2], 0);
}

TEST_F(Partie, HelpPagesSetTheGameAsideAndGiveItBack) {
  demarre();
  const std::int16_t i = premierevide();
  const std::int16_t v = solution()[static_cast<std::size_t>(i)];
  place(i, v);
  const std::int32_t avant = chronos()[1].secondes();
  const Cadre cadreavant = s.fenetre(f)->cadre;
  const Region formeavant = *s.fenetre(f)->forme;
  bouton(24);
  const auto* w = s.fenetre(f);
  const Cadrage& c = cadrage();
  EXPECT_EQ(w->cadre, (Cadre{60, 60, 800 + 2 * c.bx, 600 + c.bx + c.by}));
  EXPECT_FALSE(w->forme.has_value());
  EXPECT_EQ(etataffichage.modeaff, MODE_PAGES);
  EXPECT_EQ(jeu().page, 1);
  s.avance(5000);  // the stopwatch is held meanwhile
  for (int n = 0; n < 12; ++n) {
    s.cliquebouton(f, 26);  // hidden once page 9 is reached
    s.pompe();
  }
  EXPECT_EQ(jeu().page, 9);
  EXPECT_FALSE(s.controles(f, 26).front()->visible);
  EXPECT_FALSE(s.cliquebouton(f, 26));
  for (int n = 0; n < 12; ++n) s.cliquebouton(f, 25);
  s.pompe();
  EXPECT_EQ(jeu().page, 1);
  // Clicks on the page reach nothing of the game.
  clic(centrecase(i));
  EXPECT_EQ(chronos()[1].secondes(), avant);

  bouton(23);
  EXPECT_EQ(etataffichage.modeaff, MODE_JEU);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_TRUE(jeu().historique.peutannuler());
  // The same window and outline as before the pages.
  EXPECT_EQ(s.fenetre(f)->cadre, cadreavant);
  ASSERT_TRUE(s.fenetre(f)->forme.has_value());
  EXPECT_EQ(*s.fenetre(f)->forme, formeavant);
  s.avance(3000);
  EXPECT_EQ(chronos()[1].secondes(), avant + 3);
}

// S whose file cannot be written: a warning naming the data folder, which
// speaks of a previous save only once there is one, and that save intact.
TEST_F(Partie, ASaveThatFailsSaysWhereInAWarningAndKeepsThePreviousSave) {
  demarre();
  const std::string dossier = std::filesystem::current_path().string();
  const auto sauve = [&](bool reussit) {
    avantremplacement = [reussit](const char*) { return reussit; };
    s.repond(REPONSE_OUI);
    if (!reussit) s.repond(REPONSE_OK);
    const std::size_t avant = s.boites().size();
    bouton(29);
    avantremplacement = nullptr;
    EXPECT_EQ(s.reponsesrestantes(), 0u);
    EXPECT_EQ(s.boites().size(), avant + (reussit ? 1 : 2));
    return s.boites().back();
  };
  Chaine attendu;
  SystemeEssai::Boite b = sauve(false);
  EXPECT_EQ(b.style, BOITE_OK | ICONE_EXCLAMATION | BOITE_SYSTEME);
  EXPECT_EQ(b.texte, texteechec(attendu, dossier.c_str(), false).texte());
  EXPECT_FALSE(std::filesystem::exists("TAVLO-demo117.TXT"));

  sauve(true);
  std::ifstream lu("TAVLO-demo117.TXT", std::ios::binary);
  const std::string premier{std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(premier.empty());
  reglages().anglais = true;
  chronos()[1].ajoutesec(60);
  b = sauve(false);
  EXPECT_EQ(b.style, BOITE_OK | ICONE_EXCLAMATION | BOITE_SYSTEME);
  EXPECT_EQ(b.texte, texteechec(attendu, dossier.c_str(), true).texte());
  std::ifstream relu("TAVLO-demo117.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(relu), std::istreambuf_iterator<char>()), premier);
}

TEST_F(Partie, CellSizeStepsStopAtTheirEnds) {
  demarre();
  for (int n = 0; n < 3; ++n) bouton(10);
  EXPECT_EQ(reglages().tca, 70);
  EXPECT_EQ(jeu().grille.taille(), 70);
  EXPECT_FALSE(s.controles(f, 10).front()->actif);
  EXPECT_TRUE(s.controles(f, 21).front()->actif);
  // The hover label names the cell under the pointer at the new size.
  s.bouge(f, centrecase(1).x, centrecase(1).y);
  Chaine l;
  jeu().grille.libellecase(1, l);
  EXPECT_EQ(s.controle(panneau().survol)->texte, l.texte());
  for (int n = 0; n < 5; ++n) s.cliquebouton(f, 21);
  s.pompe();
  EXPECT_EQ(reglages().tca, 40);
  EXPECT_FALSE(s.controles(f, 21).front()->actif);
}

TEST_F(Partie, BoxesThatNoCommandOpenedRefuseCommandsToo) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t derniere = presquefini(sol);
  s.repond(REPONSE_OUI);
  bouton(29);  // the nearly finished grid saved
  clic(chiffrepalette(sol[static_cast<std::size_t>(derniere)]));
  const std::size_t bips = s.bips().size();
  // While the congratulation is open the player clicks "F"; then saves.
  s.repond(REPONSE_OK, [&] { s.cliquebouton(f, 27); });
  s.repond(REPONSE_OUI);
  clic(centrecase(derniere));
  EXPECT_EQ(s.bips().size(), bips + 3 + 2);  // the fanfare, then the refusal
  EXPECT_TRUE(jeu().grille.toutrempli());
  // "X" while the close question is open is refused as well.
  const std::size_t boites = s.boites().size();
  s.repond(REPONSE_ANNULER, [&] { s.cliquebouton(f, 22); });
  s.envoie(f, {Msg::ferme});
  EXPECT_EQ(s.boites().size(), boites + 1);
  EXPECT_EQ(s.bips().size(), bips + 3 + 2 + 2);
  EXPECT_NE(s.fenetre(f), nullptr);
}

// The information tour: OK goes on to the next box; the other button, named
// Close where the window system names the buttons, ends the tour at any box.
TEST_F(Partie, TheInformationTourGoesOnWithOKAndEndsWithClose) {
  demarre();
  bouton(12);
  const std::vector<SystemeEssai::Boite>& b = s.boites();
  ASSERT_EQ(b.size(), 7u);  // 7, the grid's lines, 15, 14, 3, 13, then 2 alone
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(boutonsde(b[k].style), BOITE_OKANNULER) << k;
    EXPECT_NE(b[k].style & BOITE_FERMER, 0u) << k;
  }
  EXPECT_EQ(boutonsde(b[6].style), BOITE_OK);
  s.repond(REPONSE_OK);
  s.repond(REPONSE_OK);
  s.repond(REPONSE_ANNULER);
  bouton(12);
  EXPECT_EQ(b.size(), 7u + 3u);
}

TEST_F(Partie, BoxButtonsSpeakTheGamesLanguageWhenTheBoxOpens) {
  demarre("ver=3.6\r\nlng=2\r\n");
  ASSERT_TRUE(reglages().anglais);
  s.repond(REPONSE_NON);
  bouton(29);
  bouton(36);  // to French: its own box already in French
  s.repond(REPONSE_NON);
  bouton(29);
  ASSERT_EQ(s.boites().size(), 3u);
  EXPECT_TRUE(s.boites()[0].anglais);
  EXPECT_FALSE(s.boites()[1].anglais);
  EXPECT_FALSE(s.boites()[2].anglais);
}

}  // namespace
}  // namespace shelltest
