// The main window through the headless window system: its first paint, the
// celebration of a completed grid, closing, minimising and moving, a whole
// game played by messages, and no play behind a box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "partie.h"
#include "platform/fichier.h"
#include "shell/chronos.h"
#include "settings/messages.h"

namespace shelltest {
namespace {

TEST_F(Partie, TheFirstPaintMakesItsBuffersAtTheSizeItGivesTheWindow) {
  // The window is made at 980 x 820 and the first paint's layout shrinks
  // it to the grid; that paint's context still has the old size, and its
  // buffers (three of the client's size) are made at the new one.
  ASSERT_TRUE(tavlo::demarre(0, nullptr, false));
  f = principale().fen;
  const Dimension avant = s.client(f);
  auto contexte = creecontexteimage(avant.cx, avant.cy);
  Message m{Msg::peint};
  m.contexte = contexte.get();
  s.envoie(f, m);
  const Dimension apres = s.client(f);
  EXPECT_LT(apres.cx, avant.cx);
  EXPECT_EQ(principale().tampons.client(), apres);
  s.pompe();
  EXPECT_EQ(principale().tampons.client(), apres);
}

TEST_F(Partie, ACompletedGridIsCelebratedOnceAfterThePaintThatShowsIt) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  Grille& g = jeu().grille;
  std::int16_t derniere = 0;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i)) derniere = i;
  for (std::int16_t i = 1; i < derniere; ++i)
    if (g.estvide(i)) place(i, sol[static_cast<std::size_t>(i)]);
  ASSERT_TRUE(s.bips().empty());
  const std::size_t boites = s.boites().size();
  if (jeu().chiffre != sol[static_cast<std::size_t>(derniere)]) clic(chiffrepalette(sol[static_cast<std::size_t>(derniere)]));
  s.repond(REPONSE_NON);  // congratulation (OK), then the save question
  const Point p = centrecase(derniere);
  s.clique(f, p.x, p.y);
  EXPECT_TRUE(s.bips().empty());  // not before the paint
  const int peintures = s.fenetre(f)->peintures;
  s.pompe();
  EXPECT_GT(s.fenetre(f)->peintures, peintures);
  EXPECT_EQ(s.bips(), (std::vector<Bip>{{800, 80}, {1200, 35}, {1600, 35}}));
  ASSERT_EQ(s.boites().size(), boites + 2);
  Chaine bravo, question;
  textemessage(bravo, 6, "1");
  textemessage(question, 12);
  EXPECT_EQ(s.boites()[boites].texte, bravo.texte());
  EXPECT_EQ(s.boites()[boites + 1].texte, question.texte());
  // Later paints celebrate nothing; the stopwatch stays stopped.
  const std::int32_t t = chronos()[1].secondes();
  s.invalide(f);
  s.bouge(f, 10, 10);
  s.pompe();
  s.avance(4000);
  EXPECT_EQ(s.bips().size(), 3u);
  EXPECT_EQ(s.boites().size(), boites + 2);
  EXPECT_EQ(chronos()[1].secondes(), t);
}

// Closing asks Save, Don't save or Cancel (the same from "X", Ctrl+Q and
// the window's close button): Cancel keeps the game, Don't save ends it
// writing nothing, and a Save that fails says so and keeps the game open.
TEST_F(Partie, ClosingOffersToSaveFirst) {
  demarre();
  s.repond(REPONSE_ANNULER);
  bouton(22);
  ASSERT_EQ(s.boites().size(), 1u);
  const std::uint32_t style = s.boites()[0].style;
  EXPECT_EQ(boutonsde(style), BOITE_ENREGISTRER);
  EXPECT_EQ(reponsedefaut(style), REPONSE_OUI);  // Save, by Enter
  Chaine q9;
  EXPECT_EQ(s.boites()[0].texte, textemessage(q9, 9).texte());
  EXPECT_NE(s.fenetre(f), nullptr);
  EXPECT_TRUE(chronos()[1].enmarche());

  avantremplacement = [](const char*) { return false; };
  s.repond(REPONSE_OUI);
  s.repond(REPONSE_OK);  // the warning that the save failed
  s.envoie(f, {Msg::ferme});
  avantremplacement = nullptr;
  EXPECT_EQ(s.boites().size(), 3u);
  EXPECT_EQ(s.reponsesrestantes(), 0u);
  EXPECT_NE(s.fenetre(f), nullptr);
  EXPECT_FALSE(std::filesystem::exists("TAVLO-demo117.TXT"));

  s.repond(REPONSE_NON);
  s.envoie(f, {Msg::ferme});
  EXPECT_EQ(s.fenetre(f), nullptr);
  EXPECT_TRUE(s.aquitte());
  EXPECT_EQ(s.boucle(), 0);
  EXPECT_FALSE(std::filesystem::exists("TAVLO-demo117.TXT"));  // Don't save writes nothing
}

// Save on closing keeps what was played since the last save: the value
// placed comes back at the next start.
TEST_F(Partie, SavingOnClosingKeepsThePlay) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  place(i, sol[static_cast<std::size_t>(i)]);
  ASSERT_EQ(jeu().grille.valeur(i), sol[static_cast<std::size_t>(i)]);
  s.repond(REPONSE_OUI);
  s.envoie(f, {Msg::ferme});
  EXPECT_EQ(s.fenetre(f), nullptr);
  ASSERT_TRUE(std::filesystem::exists("TAVLO-demo117.TXT"));

  // Started again from that file: the value is there.
  remetjeu();
  demarre();
  EXPECT_EQ(jeu().grille.valeur(i), sol[static_cast<std::size_t>(i)]);
}

TEST_F(Partie, PlaysGridOneToTheEndAndSavesItThroughMessagesOnly) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  Grille& g = jeu().grille;
  s.repond(REPONSE_OK);
  s.repond(REPONSE_OUI);  // save the solved grid
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i)) place(i, sol[static_cast<std::size_t>(i)]);
  EXPECT_EQ(s.reponsesrestantes(), 0u);
  ASSERT_TRUE(std::filesystem::exists("TAVLO-demo117.TXT"));
  std::ifstream lu("TAVLO-demo117.TXT", std::ios::binary);
  std::stringstream contenu;
  contenu << lu.rdbuf();
  EXPECT_NE(contenu.str().find("gv1:A="), std::string::npos);

  // Started again from that file: the same grid, solved.
  remetjeu();
  demarre();
  for (std::int16_t i = 1; i <= jeu().grille.nbcases(); ++i)
    EXPECT_EQ(jeu().grille.valeur(i), sol[static_cast<std::size_t>(i)]) << i;
}

TEST_F(Partie, MinimisingHoldsTheStopwatchAndMovingIsRemembered) {
  demarre();
  const std::int32_t t = chronos()[1].secondes();
  s.iconifie(f, true);
  s.avance(5000);
  EXPECT_EQ(chronos()[1].secondes(), t);
  s.iconifie(f, false);
  s.avance(3000);
  EXPECT_EQ(chronos()[1].secondes(), t + 3);
  // The pause minimises after its question; restoring lets it run again.
  s.repond(REPONSE_OUI);
  bouton(20);
  EXPECT_TRUE(s.fenetre(f)->iconique);
  s.avance(5000);
  EXPECT_EQ(chronos()[1].secondes(), t + 3);
  s.iconifie(f, false);
  s.avance(1000);
  EXPECT_EQ(chronos()[1].secondes(), t + 4);

  // A move by the player is the window's position from then on.
  s.place(f, {200, 150, s.fenetre(f)->cadre.largeur, s.fenetre(f)->cadre.hauteur}, true);
  s.envoie(f, {Msg::deplacement});
  EXPECT_EQ(reglages().gauche, 200);
  EXPECT_EQ(reglages().haut, 150);
  // The stopwatch label shows the time, padded to sit in the middle.
  s.avance(200);
  EXPECT_EQ(panneau().chrono != 0 ? s.controle(panneau().chrono)->texte : "", "   " + std::to_string(t + 4) + "s");
}

TEST_F(Partie, NoPlayBehindABoxClicksAndKeysAreRefusedWithTwoBeeps) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  const std::int16_t v = sol[static_cast<std::size_t>(i)];
  const std::int16_t autre = static_cast<std::int16_t>(v == 6 ? 5 : v + 1);
  clic(chiffrepalette(v));
  std::int16_t point = 0;
  for (std::int16_t q = 1; q <= jeu().grille.nbpoints() && point == 0; ++q) {
    const Point p = sommet(q);
    if (jeu().grille.caseen(p.x - principale().grille.origx(), principale().grille.origy() - p.y) == 0) point = q;
  }
  ASSERT_NE(point, 0);
  struct Cas {
    const char* nom;
    std::function<void()> pendant;
    std::size_t bips;
  };
  const Point c = centrecase(i), pal = chiffrepalette(autre), som = sommet(point);
  const Cas cas[] = {
      {"a cell", [&] { s.clique(f, c.x, c.y); }, 2},
      {"pencil marks", [&] { s.cliquedroit(f, c.x, c.y); }, 2},
      {"the palette", [&] { s.clique(f, pal.x, pal.y); }, 2},
      {"a marked point", [&] { s.clique(f, som.x, som.y); }, 2},
      {"a drag", [&] { s.glisse(f, som.x, som.y, som.x + 60, som.y + 40); }, 2},
      {"a press before the box closes", [&] { s.envoie(f, {Msg::gauchebas, 0, c.x, c.y}); }, 0},
      {"a digit key", [&] { s.tape(TOUCHE_0 + autre); s.bouge(f, 300, 300); }, 2},
      // Held over several messages: refused once.
      {"a held key", [&] {
         s.appuie(TOUCHE_PAVE0 + autre);
         s.bouge(f, 300, 300);
         s.bouge(f, 301, 300);
         s.relache(TOUCHE_PAVE0 + autre);
       }, 2},
      {"tab", [&] { s.tape(TOUCHE_TAB); s.bouge(f, 300, 300); }, 2},
  };
  for (const Cas& k : cas) {
    const std::size_t bips = s.bips().size();
    s.repond(REPONSE_NON, k.pendant);
    bouton(27);  // "F": its question stays open meanwhile
    EXPECT_EQ(s.bips().size(), bips + k.bips) << k.nom;
    for (std::size_t b = bips; b < s.bips().size(); b += 2)
      EXPECT_EQ(std::vector<Bip>(s.bips().begin() + static_cast<std::ptrdiff_t>(b), s.bips().begin() + static_cast<std::ptrdiff_t>(b + 2)),
                (std::vector<Bip>{{800, 5}, {1200, 5}})) << k.nom;
    EXPECT_EQ(jeu().grille.valeur(i), 0) << k.nom;
    EXPECT_EQ(jeu().grille.marques(i), 0) << k.nom;
    EXPECT_EQ(jeu().chiffre, v) << k.nom;
    EXPECT_EQ(jeu().jalons[0], 0) << k.nom;
    EXPECT_FALSE(jeu().bravo) << k.nom;
  }
  // The release of the press made under the box is refused too; nothing
  // pressed meanwhile acts once the box is gone; then play goes on.
  std::size_t bips = s.bips().size();
  s.envoie(f, {Msg::gauchehaut, 0, c.x, c.y});
  EXPECT_EQ(s.bips().size(), bips + 2);
  EXPECT_EQ(jeu().grille.valeur(i), 0);
  s.bouge(f, 300, 300);
  EXPECT_EQ(jeu().chiffre, v);
  bips = s.bips().size();
  clic(c);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_EQ(s.bips().size(), bips);
}

}  // namespace
}  // namespace shelltest
