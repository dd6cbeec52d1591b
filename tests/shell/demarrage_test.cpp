// Start-up through the headless window system: the title window first, the
// main window hidden until its first paint gives it the grid's shape, the
// position from the settings, and a second game in the same folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "partie.h"
#include "platform/verrou.h"
#include "settings/messages.h"
#include "shell/cadrage.h"

namespace shelltest {
namespace {

TEST_F(Partie, StartsHiddenBehindTheTitleWindowThenTakesTheGridsShape) {
  demarre();
  const auto& j = s.journal();
  // The title window is made and shown at (60 + 180, 60 + 180) first.
  const std::size_t titre = ligne(j, "creefenetre 1 ");
  const std::size_t montretitre = ligne(j, "place 1 240,240 400x150 montre");
  const std::size_t creation = ligne(j, "creefenetre " + std::to_string(f) + " 60,60 980x820");
  ASSERT_LT(titre, montretitre);
  ASSERT_LT(montretitre, creation);
  // Hidden until the grid is loaded and the empty outline applied.
  const std::string fen = std::to_string(f);
  const std::size_t vide = ligne(j, "forme " + fen + " vide");
  ASSERT_LT(vide, j.size());
  for (std::size_t k = creation; k < vide; ++k) {
    if (j[k].rfind("place " + fen + " ", 0) == 0) {
      EXPECT_NE(j[k].find(" cache"), std::string::npos) << j[k];
    }
    EXPECT_NE(j[k], "montre " + fen + " montre");
  }
  // The first paint gives the shape and hides the title window.
  const std::size_t peinture = ligne(j, "peint " + fen, vide);
  const std::size_t forme = ligne(j, "forme " + fen + " ", vide + 1);
  ASSERT_LT(peinture, forme);
  EXPECT_FALSE(s.fenetre(1)->visible);
  const auto* w = s.fenetre(f);
  ASSERT_TRUE(w->forme.has_value());
  EXPECT_EQ(w->cadre.x, 60);
  EXPECT_EQ(w->cadre.y, 60);
  EXPECT_TRUE(w->visible);

  // The outline: the caption strip, the panel, the groups, nothing else.
  const Region& r = *w->forme;
  const Cadrage& c = cadrage();
  EXPECT_TRUE(r.contient(c.bx + 20, 5));
  EXPECT_TRUE(r.contient(c.bx + 129, c.by - 1));
  EXPECT_FALSE(r.contient(c.bx + 130, 5));
  EXPECT_FALSE(r.contient(c.bx + 19, 5));
  EXPECT_TRUE(r.contient(c.bx + 30, c.by + panneau().bas + 9));
  EXPECT_FALSE(r.contient(c.bx + 29, c.by + 100));  // left of the panel
  const Grille& g = jeu().grille;
  for (std::int16_t k = 1; k <= g.nbhexas(); ++k)
    EXPECT_TRUE(r.contient(c.bx + principale().grille.origx() + g.xdegroupe(k),
                           c.by + principale().grille.origy() - g.ydegroupe(k)));
  EXPECT_FALSE(r.contient(w->cadre.largeur - 1, w->cadre.hauteur - 1));
  EXPECT_EQ(r.englobant().gauche, c.bx + 20);
  EXPECT_LE(r.englobant().droite, c.bx + Cadrage::X0 + c.L + c.R);

  // The stopwatch label shows from the first frame.
  EXPECT_EQ(s.controle(panneau().chrono)->texte, "   0s");
  // Defaults with no settings file: grid 1, cell size 40, French.
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_EQ(jeu().grille.taille(), 40);
  EXPECT_FALSE(reglages().anglais);
  EXPECT_EQ(etataffichage.modeaff, MODE_JEU);
  // The grid and the panel are painted: a cell's yellow, the panel's cyan.
  EXPECT_EQ(s.pixel(f, centrecase(1).x, centrecase(1).y + 2) != 0, true);
  EXPECT_EQ(s.pixel(f, 32, 5), rvb(0, 255, 255));
}

TEST_F(Partie, ThePositionOnlyTakesValuesAboveZero) {
  demarre("ver=3.6\r\nleft=0\r\ntop=-5\r\n");
  EXPECT_EQ(s.fenetre(f)->cadre.x, 60);
  EXPECT_EQ(s.fenetre(f)->cadre.y, 60);
}

TEST_F(Partie, ASecondGameInTheSameFolderBringsTheFirstForwardAndReadsNothing) {
  const std::string texte = "ver=3.6\r\ngri=3\r\nleft=200\r\n";
  fichier("TAVLO-demo117.TXT", texte);
  Verrou premier;  // the game already running here
  ASSERT_TRUE(premier.prends("TAVLO-demo117.lock"));
  EXPECT_FALSE(tavlo::demarre(0, nullptr, false));
  EXPECT_EQ(std::count(s.journal().begin(), s.journal().end(), "premierplan " + std::to_string(::getpid())), 1);
  EXPECT_EQ(s.principale(), 0) << "no window of its own";
  EXPECT_EQ(reglages().grillecour, 0) << "the settings file was not read";
  EXPECT_EQ(reglages().gauche, 60);
  std::ifstream lu("TAVLO-demo117.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()), texte);
  // A first game still starting shows no window yet: asked again a little later.
  remetjeu();
  s.effacejournal();
  s.fixepremierplan(false);
  EXPECT_FALSE(tavlo::demarre(0, nullptr, false));
  EXPECT_GT(std::count(s.journal().begin(), s.journal().end(), "dors 100"), 5);
  EXPECT_EQ(s.principale(), 0);
  // Once the first is gone, the game starts, and holds the folder in turn.
  remetjeu();
  premier.libere();
  demarre();
  EXPECT_EQ(reglages().grillecour, 3);
  Verrou second;
  EXPECT_FALSE(second.prends("TAVLO-demo117.lock"));
}

// A first game whose window cannot be brought forward (on another display)
// is named in a box, in the desktop's language, rather than the second
// start ending in silence.
TEST_F(Partie, ASecondGameThatCannotBringTheFirstForwardSaysWhichProcessRunsThere) {
  Verrou premier;
  ASSERT_TRUE(premier.prends("TAVLO-demo117.lock"));
  s.fixepremierplan(false);
  for (const bool anglais : {false, true}) {
    SCOPED_TRACE(anglais);
    tavlotest::Langue bureau(nullptr, nullptr, anglais ? "en_GB.UTF-8" : "fr_FR.UTF-8");
    remetjeu();
    const std::size_t avant = s.boites().size();
    EXPECT_FALSE(tavlo::demarre(0, nullptr, false));
    ASSERT_EQ(s.boites().size(), avant + 1);
    const SystemeEssai::Boite& b = s.boites().back();
    Chaine attendu;
    reglages().anglais = anglais;
    EXPECT_EQ(b.texte, textedejalance(attendu, ::getpid()).texte());
    EXPECT_NE(b.texte.find(std::to_string(::getpid())), std::string::npos) << b.texte;
    EXPECT_EQ(b.style, BOITE_OK | ICONE_INFORMATION | BOITE_SYSTEME);
    EXPECT_EQ(b.anglais, anglais);
    EXPECT_EQ(s.principale(), 0);
  }
}

// A lock file that is another name of the player's own notes is neither
// written nor truncated: the game starts, unguarded, and says so.
TEST_F(Partie, ALockFileWithAnotherNameIsLeftAloneAndToldOf) {
  fichier("notes.txt", "mes notes\n");
  std::filesystem::create_hard_link("notes.txt", "TAVLO-demo117.lock");
  demarre();
  EXPECT_EQ(lis("notes.txt"), "mes notes\n");
  ASSERT_FALSE(s.boites().empty());
  Chaine attendu;
  EXPECT_EQ(s.boites().front().texte, texteverrouetranger(attendu, "TAVLO-demo117.lock").texte());
  EXPECT_EQ(s.boites().front().style, BOITE_OK | ICONE_EXCLAMATION | BOITE_SYSTEME);
  EXPECT_EQ(reglages().grillecour, 1);
}

// A saved state that puts a 5 on the given 3 of cell 5 of grid 1 is another
// grid's: the game starts at the givens, with none of its values, whether
// the file is of today's format or of the old one (where "gri" holds no
// state), and a save writes the givens only.
TEST_F(Partie, ASavedStateThatContradictsAGivenStartsAtTheGivens) {
  for (const std::string ver : {"ver=3.6\r\n", ""}) {
    SCOPED_TRACE(ver);
    remetjeu();
    std::filesystem::remove("TAVLO-demo117.TXT");
    demarre(ver + "gri=1\r\ngv1:A=DGFGEB\r\n");
    const Grille& g = jeu().grille;
    ASSERT_EQ(reglages().grillecour, 1);
    ASSERT_TRUE(g.estfixe(5));
    EXPECT_EQ(g.valeur(5), 3);
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      EXPECT_TRUE(g.estfixe(i) || g.estvide(i)) << "cell " << i;
    s.repond(REPONSE_OUI);
    bouton(29);
    std::ifstream lu("TAVLO-demo117.TXT", std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()};
    EXPECT_NE(texte.find("gv1:A=HFGCK"), std::string::npos) << texte;
  }
}

}  // namespace
}  // namespace shelltest
