// The headless window system.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/essai/systeme.h"

namespace tavlo {
namespace {

// Records each message kind the window procedure receives, in arrival order. On a paint it fills a
// 10 x 10 square in magenta, so the test can read that colour back from the window's pixels; the
// brush is destroyed once the fill is done.
struct Journal {
  std::vector<Msg> recus;
  std::int32_t procedure(Fen, const Message& m) {
    recus.push_back(m.msg);
    if (m.msg == Msg::peint) {
      Objet b = creebrosse(rvb(255, 0, 255));
      m.contexte->remplit({0, 0, 10, 10}, b);
      detruitobjet(b);
    }
    return 0;
  }
};

TEST(SystemeEssai, BoxesAnswerFromTheScriptThenByTheirDefaultButton) {
  SystemeEssai s;
  int pendant = 0;
  // Scripts one answer, plus a callback that runs while the box is up. Boxes shown after the
  // script is used up answer with their default button: the second one under DEFAUT_BOUTON2 (Non),
  // otherwise the first (Oui, or OK).
  s.repond(REPONSE_NON, [&] { ++pendant; });
  EXPECT_EQ(s.boite("Q?", "T", BOITE_OUINON | ICONE_QUESTION), REPONSE_NON);
  EXPECT_EQ(pendant, 1);
  EXPECT_EQ(s.boite("Q?", "T", BOITE_OUINON | DEFAUT_BOUTON2), REPONSE_NON);
  EXPECT_EQ(s.boite("Q?", "T", BOITE_OUINON), REPONSE_OUI);
  EXPECT_EQ(s.boite("Q?", "T", BOITE_OKANNULER), REPONSE_OK);
  ASSERT_EQ(s.boites().size(), 4u);
  EXPECT_EQ(s.boites()[0].titre, "T");
  EXPECT_EQ(iconede(s.boites()[0].style), ICONE_QUESTION);
}

TEST(SystemeEssai, KeysCountWhenDownOrPressedSinceTheLastPoll) {
  SystemeEssai s;
  // A tapped key counts once, at the next poll, and that poll consumes it. A key held down with
  // appuie counts at every poll until relache.
  s.tape(TOUCHE_0 + 3);
  EXPECT_TRUE(s.touche(TOUCHE_0 + 3));
  EXPECT_FALSE(s.touche(TOUCHE_0 + 3));
  s.appuie(TOUCHE_TAB);
  EXPECT_TRUE(s.touche(TOUCHE_TAB));
  EXPECT_TRUE(s.touche(TOUCHE_TAB));
  s.relache(TOUCHE_TAB);
  EXPECT_FALSE(s.touche(TOUCHE_TAB));
}

TEST(SystemeEssai, WindowsPaintWhenShownAndInvalidatedAndTimersFire) {
  SystemeEssai s;
  // Borders of 3 and 24 turn the 200 x 100 frame at (60,60) into a client area of 194 x 73
  // (200-3-3, 100-24-3) whose origin is (63,84).
  s.fixebordures(3, 24);
  Journal j;
  const Fen f = s.creefenetre(GenreFenetre::principale, "T", {60, 60, 200, 100},
                              [&](Fen w, const Message& m) { return j.procedure(w, m); });
  ASSERT_NE(f, 0);
  EXPECT_EQ(j.recus.front(), Msg::cree);
  EXPECT_EQ(s.client(f), (Dimension{194, 73}));
  EXPECT_EQ(s.origineclient(f), (Point{63, 84}));
  // pompe reports whether any painting happened.
  EXPECT_FALSE(s.pompe());  // hidden: nothing to paint
  s.place(f, {60, 60, 200, 100}, true);
  EXPECT_TRUE(s.pompe());
  EXPECT_EQ(s.pixel(f, 5, 5), rvb(255, 0, 255));
  EXPECT_EQ(s.fenetre(f)->peintures, 1);
  // The two invalidations are merged into one paint, so the count goes from 1 to 2.
  s.invalide(f);
  s.invalide(f);
  s.pompe();
  EXPECT_EQ(s.fenetre(f)->peintures, 2);

  // Timer 1 fires every 200 ms. At 210 ms it has fired once, at 310 ms still once, and at 410 ms
  // it fires a second time.
  s.minuterie(f, 1, 200);
  s.avance(150);
  s.avance(60);
  s.avance(100);
  EXPECT_EQ(std::count(j.recus.begin(), j.recus.end(), Msg::minuterie), 1);
  s.avance(100);
  EXPECT_EQ(std::count(j.recus.begin(), j.recus.end(), Msg::minuterie), 2);

  // Control 34 starts hidden. A click counts only when the control is shown and enabled, and then
  // it sends commande to the parent's procedure.
  const Fen b = s.creecontrole(f, GenreControle::bouton, 34, "Gr1", {40, 40, 30, 20});
  EXPECT_FALSE(s.cliquebouton(f, 34));  // hidden
  s.montre(b, Montrer::montre);
  s.active(b, false);
  EXPECT_FALSE(s.cliquebouton(f, 34));
  s.active(b, true);
  EXPECT_TRUE(s.cliquebouton(f, 34));
  EXPECT_EQ(j.recus.back(), Msg::commande);
  // Destroying the parent also takes its control, which is no longer found.
  s.detruitfenetre(f);
  EXPECT_EQ(j.recus.back(), Msg::detruit);
  EXPECT_EQ(s.controle(b), nullptr);
}

// The buttons of each kind of box, named in the game's language, the
// affirmative one last; Close in place of Cancel where the box asks for it.
TEST(Boites, ButtonsByStyleAndLanguage) {
  const struct {
    std::uint32_t style;
    bool anglais;
    std::vector<std::pair<std::string, std::int32_t>> boutons;
  } cas[] = {
      {BOITE_OK | ICONE_INFORMATION, true, {{"_OK", REPONSE_OK}}},
      {BOITE_OUINON, false, {{"_Non", REPONSE_NON}, {"_Oui", REPONSE_OUI}}},
      {BOITE_OUINON | DEFAUT_BOUTON2, true, {{"_No", REPONSE_NON}, {"_Yes", REPONSE_OUI}}},
      {BOITE_OKANNULER, true, {{"_Cancel", REPONSE_ANNULER}, {"_OK", REPONSE_OK}}},
      {BOITE_OKANNULER, false, {{"_Annuler", REPONSE_ANNULER}, {"_OK", REPONSE_OK}}},
      {BOITE_OKANNULER | BOITE_FERMER, true, {{"_Close", REPONSE_ANNULER}, {"_OK", REPONSE_OK}}},
      {BOITE_OKANNULER | BOITE_FERMER | ICONE_INFORMATION, false,
       {{"_Fermer", REPONSE_ANNULER}, {"_OK", REPONSE_OK}}},
      {BOITE_ENREGISTRER, false,
       {{"_Ne pas enregistrer", REPONSE_NON}, {"_Annuler", REPONSE_ANNULER}, {"_Enregistrer", REPONSE_OUI}}},
      {BOITE_ENREGISTRER, true,
       {{"Do_n't Save", REPONSE_NON}, {"_Cancel", REPONSE_ANNULER}, {"_Save", REPONSE_OUI}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.style << (c.anglais ? " en" : " fr"));
    std::vector<std::pair<std::string, std::int32_t>> vus;
    // The order counts as well as the pairs, because the affirmative button has to come last.
    for (const BoutonBoite& b : boutonsboite(c.style, c.anglais)) vus.emplace_back(b.texte, b.reponse);
    EXPECT_EQ(vus, c.boutons);
  }
}

}  // namespace
}  // namespace tavlo
