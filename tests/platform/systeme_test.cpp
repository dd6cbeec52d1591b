// Regions and the headless window system.
#include <gtest/gtest.h>

#include "platform/region.h"
#include "platform/essai/systeme.h"

namespace tavlo {
namespace {

TEST(Region, PolygonsTakeThePixelsWhoseCentreIsInside) {
  // A closed square outline, first point repeated: 10 x 10 pixels.
  const Point carre[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const Region r = Region::polygone(carre, 5);
  EXPECT_EQ(r, Region::rectangle(0, 0, 10, 10));
  EXPECT_EQ(r.aire(), 100);
  EXPECT_TRUE(r.contient(9, 9));
  EXPECT_FALSE(r.contient(10, 5));
  // A triangle: row y holds the pixels left of the diagonal x = y.
  const Point tri[] = {{0, 0}, {8, 8}, {0, 8}};
  const Region t = Region::polygone(tri, 3);
  EXPECT_EQ(t.aire(), 0 + 1 + 2 + 3 + 4 + 5 + 6 + 7);  // row y: y pixels
  EXPECT_TRUE(t.contient(0, 7));
  EXPECT_FALSE(t.contient(7, 0));
  // Alternate filling: a self-crossing outline leaves its inner overlap out.
  const Point etoile[] = {{0, 0}, {20, 0}, {20, 10}, {5, 10}, {5, 5}, {15, 5}, {15, 20}, {0, 20}};
  const Region e = Region::polygone(etoile, 8);
  EXPECT_FALSE(e.contient(10, 7));
  EXPECT_TRUE(e.contient(2, 7));
}

TEST(Region, UnionAndIntersectionAreCanonical) {
  Region a = Region::rectangle(0, 0, 10, 10);
  a.unit(Region::rectangle(10, 0, 5, 10));  // touching spans merge
  EXPECT_EQ(a, Region::rectangle(0, 0, 15, 10));
  a.coupe(Region::rectangle(5, 5, 100, 100));
  EXPECT_EQ(a, Region::rectangle(5, 5, 10, 5));
  EXPECT_EQ((Rect{5, 5, 15, 10}), a.englobant());
  a.coupe(Region::rectangle(50, 50, 5, 5));
  EXPECT_TRUE(a.estvide());
  EXPECT_EQ(Rect{}, a.englobant());
  Region b = Region::rectangle(0, 0, 4, 2);
  b.unit(Region::rectangle(6, 1, 2, 2));
  EXPECT_EQ(b.bandes().size(), 4u);  // (0: 0-4) (1: 0-4, 6-8) (2: 6-8)
  EXPECT_EQ(b.aire(), 12);
}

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
  s.fixebordures(3, 24);
  Journal j;
  const Fen f = s.creefenetre(GenreFenetre::principale, "T", {60, 60, 200, 100},
                              [&](Fen w, const Message& m) { return j.procedure(w, m); });
  ASSERT_NE(f, 0);
  EXPECT_EQ(j.recus.front(), Msg::cree);
  EXPECT_EQ(s.client(f), (Dimension{194, 73}));
  EXPECT_EQ(s.origineclient(f), (Point{63, 84}));
  EXPECT_FALSE(s.pompe());  // hidden: nothing to paint
  s.place(f, {60, 60, 200, 100}, true);
  EXPECT_TRUE(s.pompe());
  EXPECT_EQ(s.pixel(f, 5, 5), rvb(255, 0, 255));
  EXPECT_EQ(s.fenetre(f)->peintures, 1);
  s.invalide(f);
  s.invalide(f);
  s.pompe();
  EXPECT_EQ(s.fenetre(f)->peintures, 2);

  s.minuterie(f, 1, 200);
  s.avance(150);
  s.avance(60);
  s.avance(100);
  EXPECT_EQ(std::count(j.recus.begin(), j.recus.end(), Msg::minuterie), 1);
  s.avance(100);
  EXPECT_EQ(std::count(j.recus.begin(), j.recus.end(), Msg::minuterie), 2);

  const Fen b = s.creecontrole(f, GenreControle::bouton, 34, "Gr1", {40, 40, 30, 20});
  EXPECT_FALSE(s.cliquebouton(f, 34));  // hidden
  s.montre(b, Montrer::montre);
  s.active(b, false);
  EXPECT_FALSE(s.cliquebouton(f, 34));
  s.active(b, true);
  EXPECT_TRUE(s.cliquebouton(f, 34));
  EXPECT_EQ(j.recus.back(), Msg::commande);
  s.detruitfenetre(f);
  EXPECT_EQ(j.recus.back(), Msg::detruit);
  EXPECT_EQ(s.controle(b), nullptr);
}

}  // namespace
}  // namespace tavlo
