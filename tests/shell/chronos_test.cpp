// Stopwatches: times, display texts and the rule that lets one run; in the
// game, held while a box is open or the help pages show, over once the grid
// is complete.
#include <gtest/gtest.h>

#include <functional>

#include "outils.h"
#include "partie.h"
#include "shell/chronos.h"

namespace tavlo {
namespace {

using Stopwatch = shelltest::AvecSysteme;

TEST_F(Stopwatch, DisplayTexts) {
  struct Cas {
    std::int32_t secondes;
    const char* texte;
  };
  const Cas cas[] = {{0, "0s"},          {7, "7s"},          {42, " 42s"},
                     {59, " 59s"},       {60, "1mn 00s"},    {427, "7mn 07s"},
                     {3599, "59mn 59s"}, {3600, "1h 00mn"},  {3725, "1h 02mn"},
                     {25 * 3600, "25h 00mn"}};
  for (const Cas& c : cas) {
    Chrono k;
    k.ajoutesec(c.secondes);
    Chaine t;
    k.textechrono(t);
    EXPECT_STREQ(t.texte(), c.texte) << c.secondes;
  }
}

TEST_F(Stopwatch, PeriodsAddUpAndTheTickWrapIsHarmless) {
  s.fixetictac(0xFFFFF000u);  // 4096 ms before the counter wraps
  Chrono k;
  EXPECT_EQ(k.secondes(), 0);
  k.demarre();
  s.avance(2500);
  k.demarre();  // closes 2.5 s: 2 seconds, 25 tenths, and starts again
  EXPECT_EQ(k.secondes(), 2);
  EXPECT_EQ(k.dixiemes(), 25);
  EXPECT_TRUE(k.enmarche());
  s.avance(4000);  // across the wrap
  EXPECT_EQ(k.secondes(), 6);
  k.arrete();
  s.avance(10000);
  EXPECT_EQ(k.secondes(), 6);
  k.raz();
  EXPECT_EQ(k.secondes(), 0);
  EXPECT_FALSE(k.enmarche());
}

TEST_F(Stopwatch, OnlyTheCurrentGridRunsAndOnlyWhenAllowed) {
  Chronos c;
  c.regle(false, 2, false);
  EXPECT_FALSE(c[2].enmarche());  // option off: nothing runs
  c.regle(true, 2, false);
  EXPECT_TRUE(c[2].enmarche());
  EXPECT_FALSE(c[1].enmarche());
  c.fixeactif(false);  // a box is open
  c.regle(true, 2, false);
  EXPECT_FALSE(c[2].enmarche());
  c.fixeactif(true);
  c.fixeiconique(true);
  c.regle(true, 2, false);
  EXPECT_FALSE(c[2].enmarche());
  c.fixeiconique(false);
  c.regle(true, 3, false);  // another grid: 2 stops, 3 runs
  EXPECT_FALSE(c[2].enmarche());
  EXPECT_TRUE(c[3].enmarche());
  c.regle(true, 3, true);  // complete and running: left as it is
  EXPECT_TRUE(c[3].enmarche());
  c[3].arrete();
  c.regle(true, 3, true);  // complete and stopped: stays stopped
  EXPECT_FALSE(c[3].enmarche());
  c.regle(true, 9, false);  // no such grid: everything stops
  EXPECT_FALSE(c[9].enmarche());
}

}  // namespace
}  // namespace tavlo

namespace shelltest {
namespace {

TEST_F(Partie, TheStopwatchIsHeldWhileEveryBoxIsOpen) {
  demarre();
  struct Cas {
    const char* nom;
    std::function<void()> action;
    int boites;
    std::int32_t refus = REPONSE_NON;
  };
  // Each box is declined after ten seconds: No, or Cancel where Cancel is
  // the answer that changes nothing.
  const Cas cas[] = {
      {"pause", [&] { bouton(20); }, 1},
      {"fixed numbers", [&] { bouton(27); }, 1},
      {"save", [&] { bouton(29); }, 1},
      {"information", [&] { bouton(12); }, 1},
      {"language", [&] { bouton(36); }, 1},
      {"another grid", [&] { bouton(31); }, 1},
      {"close", [&] { s.envoie(f, {Msg::ferme}); s.pompe(); }, 1, REPONSE_ANNULER},
  };
  for (const Cas& c : cas) {
    const std::size_t avant = s.boites().size();
    const std::int32_t t = chronos()[1].secondes();
    ASSERT_TRUE(chronos()[1].enmarche()) << c.nom;
    s.repond(c.refus, [&] { s.avance(10000); });
    c.action();
    EXPECT_EQ(s.boites().size(), avant + static_cast<std::size_t>(c.boites)) << c.nom;
    EXPECT_EQ(chronos()[1].secondes(), t) << c.nom;
    s.avance(2000);
    EXPECT_EQ(chronos()[1].secondes(), t + 2) << c.nom;
  }
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_NE(s.fenetre(f), nullptr);
}

TEST_F(Partie, HeldStopwatchesStayHeld) {
  // The pan advice holds it like any other box.
  s.fixeecran({1280, 1024});
  s.repond(REPONSE_OK, [&] { s.avance(10000); });
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\n");
  ASSERT_EQ(s.boites().size(), 1u);
  EXPECT_EQ(chronos()[5].secondes(), 0);
  // On the help pages a cancelled close question leaves it held.
  bouton(24);
  s.repond(REPONSE_ANNULER);
  s.envoie(f, {Msg::ferme});
  s.avance(5000);
  EXPECT_EQ(chronos()[5].secondes(), 0);
  bouton(23);
  s.avance(2000);
  EXPECT_EQ(chronos()[5].secondes(), 2);
}

TEST_F(Partie, ACompletedGridsTimeIsOverEvenAfterTheHelpPages) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  place(i, sol[static_cast<std::size_t>(i)]);
  s.repond(REPONSE_OUI);
  bouton(29);  // a game in progress saved
  const std::int16_t derniere = presquefini(sol);
  clic(chiffrepalette(sol[static_cast<std::size_t>(derniere)]));
  s.repond(REPONSE_OK);
  s.repond(REPONSE_NON);  // the completed grid not saved
  clic(centrecase(derniere));
  ASSERT_TRUE(jeu().grille.toutrempli());
  bouton(24);
  bouton(23);
  ASSERT_TRUE(jeu().grille.toutrempli());
  const std::int32_t t = chronos()[1].secondes();
  s.avance(5000);
  EXPECT_FALSE(chronos()[1].enmarche());
  EXPECT_EQ(chronos()[1].secondes(), t);
}

}  // namespace
}  // namespace shelltest
