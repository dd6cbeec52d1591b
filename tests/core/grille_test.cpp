// The grid model: lists and tables built from a definition, the cell
// accessors, the resets and the hit tests.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/etatjeu.h"
#include "core/grille.h"
#include "core/regles.h"
#include "outils.h"

namespace tavlo {
namespace {

using coretest::charge;

// Copies each string of a ListeChaines into a vector, keeping its order, so a whole list can be
// checked with one EXPECT_EQ.
std::vector<std::string> elements(const ListeChaines& l) {
  std::vector<std::string> v;
  for (const char* s : l) v.emplace_back(s);
  return v;
}

// Probes the twelve neighbour slots 0 to 11 and counts the nonzero ones. It relies on voisin
// returning 0 for an empty slot, as the out-of-range checks further down expect.
int nbvoisins(const Grille& g, std::int16_t i) {
  int n = 0;
  for (int k = 0; k < 12; ++k) n += g.voisin(i, k) != 0;
  return n;
}

// A lone group gives six cells in two rows of three. Each cell counts the five others as
// neighbours.
TEST(Grille, OneGroupAtTheOrigin) {
  Grille g;
  charge(g, {"X"});
  g.construit();
  g.assurevoisins();
  EXPECT_EQ(g.nbcases(), 6);
  EXPECT_EQ(g.nbhexas(), 1);
  EXPECT_EQ(g.nbhexaps(), 0);
  EXPECT_EQ(g.nbgroupes(), 1);
  EXPECT_EQ(g.nbpoints(), 7);
  // ":" sorts before the letters, so the origin's two triangles come first.
  EXPECT_EQ(elements(g.cases()),
            (std::vector<std::string>{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
  EXPECT_EQ(g.nblignes(), 2);
  EXPECT_EQ(g.nbcolonnes(), 3);
  struct Attendu {
    const char* nom;
    std::int16_t lig, col, x, y;
  };
  // Row 1 holds the cells with positive y and row 2 those with negative y. Columns run left to
  // right at x -20, 0 and 20, and colbis equals col here.
  for (const Attendu& a : {Attendu{"D:AB", 1, 1, -20, 11}, Attendu{"C:AF", 1, 2, 0, 24},
                           Attendu{":AB", 1, 3, 20, 11}, Attendu{"D:AF", 2, 1, -20, -11},
                           Attendu{"E:AB", 2, 2, 0, -24}, Attendu{":AF", 2, 3, 20, -11}}) {
    SCOPED_TRACE(a.nom);
    const std::int16_t i = g.numero(a.nom);
    ASSERT_NE(i, 0);
    const Case& c = g.cellule(i);
    EXPECT_EQ(c.lig, a.lig);
    EXPECT_EQ(c.col, a.col);
    EXPECT_EQ(c.colbis, a.col);
    EXPECT_EQ(c.x, a.x);
    EXPECT_EQ(c.y, a.y);
    EXPECT_EQ(nbvoisins(g, i), 5);
    // haut is true only for names containing ":AB". "C:AF" sits in row 1 but is not haut, so haut
    // does not follow the row.
    EXPECT_EQ(g.haut(i), std::string(a.nom).find(":AB") != std::string::npos);
  }
  EXPECT_EQ(g.xdegroupe(1), 0);
  EXPECT_EQ(g.ydegroupe(1), 0);
  // "A:AB" names no cell of this grid, so numero returns 0, the same "none" value the other
  // lookups use.
  EXPECT_EQ(g.numero("A:AB"), 0);
}

// The comment below names ":AB" and ":AF" as lying on the shared edge, and the count is ten rather
// than twelve. The four groups are the two hexagons plus the two partial groups at B and F.
TEST(Grille, TwoNeighbouringGroups) {
  Grille g;
  charge(g, {"X", "XA"});
  g.construit();
  g.assurevoisins();
  EXPECT_EQ(g.nbcases(), 10);
  EXPECT_EQ(g.nbhexas(), 2);
  EXPECT_EQ(elements(g.hexaps()), (std::vector<std::string>{"B", "F"}));
  EXPECT_EQ(g.nbgroupes(), 4);
  // The second hexagon's centre lies 40 to the right of the origin's. The partial group at B sits
  // midway in x at (20, 35).
  EXPECT_EQ(g.xdegroupe(2), 40);
  EXPECT_EQ(g.xdegroupe(3), 20);  // partial group at B
  EXPECT_EQ(g.ydegroupe(3), 35);
  // The two cells on the shared edge touch every other cell.
  EXPECT_EQ(nbvoisins(g, g.numero(":AB")), 9);
  EXPECT_EQ(nbvoisins(g, g.numero(":AF")), 9);
}

// Marks form a bit set in which value v sets bit v-1, so marks 6 and 1 give 32 + 1 = 33. Toggling
// 6 twice restores 33, and 0, 7 and -1 lie outside 1..6 and change nothing.
TEST(Grille, MarksToggled) {
  Grille g;
  charge(g, {"X"});
  g.construit();
  EXPECT_FALSE(g.ademarques());
  g.basculemarque(2, 6);
  g.basculemarque(2, 1);
  EXPECT_EQ(g.marques(2), 33);
  EXPECT_TRUE(g.ademarques());
  g.basculemarque(2, 6);
  g.basculemarque(2, 6);
  EXPECT_EQ(g.marques(2), 33);
  for (std::int16_t v : {0, 7, -1}) g.basculemarque(2, v);
  EXPECT_EQ(g.marques(2), 33);
  g.effacetoutesmarques();
  EXPECT_FALSE(g.ademarques());
}

TEST(Grille, BackToTheFixedNumbers) {
  Grille g;
  charge(g, {"X", "WPJ%100"});  // ":AB" is a given 1 at level 6
  g.construit();
  const std::int16_t donnee = g.numero(":AB");
  ASSERT_TRUE(g.estfixe(donnee));
  g.fixevaleur(g.numero(":AF"), 2);
  g.fixevaleur(g.numero("D:AB"), 3);
  g.basculemarque(g.numero("D:AB"), 4);
  g.basculemarque(g.numero("E:AB"), 5);
  recalculepossibles(g);

  // retourfixes clears player values and candidate sets but keeps the given and every mark. "D:AB"
  // still holds mark 4 (bit 8) after losing its value 3, and "E:AB" keeps mark 5 (bit 16).
  g.retourfixes();
  for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
    EXPECT_EQ(g.valeur(i), i == donnee ? 1 : 0) << i;
    EXPECT_EQ(g.possibles(i), 0) << i;
  }
  EXPECT_EQ(g.marques(g.numero("D:AB")), 8);
  EXPECT_EQ(g.marques(g.numero("E:AB")), 16);
}

TEST(Grille, AllFilled) {
  Grille g;
  charge(g, {"X", "WPJ%100"});
  g.construit();
  // Of the six cells, one is the given 1 and one is left empty. The other four get 2, 3, 4 and 5,
  // and toutrempli only turns true once the last empty cell gets 6.
  const std::int16_t vide = g.numero("E:AB");
  std::int16_t v = 2;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
    if (i != vide && !g.estfixe(i)) g.fixevaleur(i, v++);
  }
  EXPECT_FALSE(g.toutrempli());
  g.fixevaleur(vide, 6);
  EXPECT_TRUE(g.toutrempli());
}

// Index 0, negatives, 7 (one past six cells) and 32767 are ignored by the setters and read back as
// 0 or false.
TEST(Grille, AccessorsOutsideTheTable) {
  Grille g;
  EXPECT_EQ(g.valeur(1), 0);  // nothing loaded yet
  charge(g, {"X"});
  g.construit();
  for (std::int16_t i : {0, -1, 7, 32767}) {
    g.fixevaleur(i, 3);
    g.basculemarque(i, 1);
    g.fixepossibles(i, 63);
    EXPECT_EQ(g.valeur(i), 0);
    EXPECT_FALSE(g.estpossible(i, 1));
    EXPECT_EQ(g.voisin(i, 0), 0);
    EXPECT_EQ(g.xdegroupe(i), 0);
  }
  g.fixevaleur(1, 7);  // not a value
  EXPECT_EQ(g.valeur(1), 0);
  // Slot 12 is one past the twelve slots 0..11.
  EXPECT_EQ(g.voisin(1, 12), 0);
}

TEST(Grille, HitTests) {
  Grille g;
  charge(g, {"X", "XA"});
  g.construit();
  const std::int16_t ab = g.numero(":AB");  // centre (20, 11)
  // caseen hits within taille / 2 = 20 of a centre when taille is 40. (20, 31) is exactly 20 above
  // (20, 11).
  EXPECT_EQ(g.caseen(20, 11), ab);
  EXPECT_EQ(g.caseen(20, 31), ab);  // 20 = taille / 2
  EXPECT_EQ(g.caseen(20, -100), 0);

  // hexaen hits within taille / 6 = 6 of a hexagon centre, so (0, 6) hits and (0, 7) misses.
  EXPECT_EQ(g.hexaen(0, 6), 1);  // taille / 6
  EXPECT_EQ(g.hexaen(0, 7), 0);
  EXPECT_EQ(g.groupeen(0, 6), 1);
  // The partial group at B is centred at (20, 35), and its radius of taille / 4 = 10 reaches 45
  // but not 46.
  EXPECT_EQ(g.groupeen(20, 45), 3);  // partial centre B, taille / 4
  EXPECT_EQ(g.groupeen(20, 46), 0);
  EXPECT_EQ(g.sommeten(41, 5), g.points().cherche("A"));
  EXPECT_EQ(g.sommeten(20, 11), 0);

  // Each mark is hit at the place it is drawn.
  for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
    for (int k = 1; k <= 6; ++k) {
      std::int16_t x = 0, y = 0;
      g.positionmarque(i, k, x, y);
      EXPECT_EQ(g.marqueen(i, x, y), k) << "cell " << i << " mark " << k;
    }
  }

  Chaine libelle;
  // The label gives the row, then the column: ":AB" is row 1, column 3 in the table above.
  g.libellecase(ab, libelle);
  EXPECT_STREQ(libelle.texte(), "L1 C3");
}

TEST(Grille, ACellAtTheEdgeOfTheRadius) {
  Grille g;
  charge(g, {"X"});
  g.construit();
  // (20, 32) is 21 from ":AB" and further from every other centre.
  EXPECT_EQ(g.caseen(20, 32), 0);
  std::int16_t gauche, droite, dessus, dessous;
  // boite returns its four edges through its references. Top is positive y and bottom negative, as
  // with the cells' y.
  g.boite(gauche, droite, dessus, dessous);
  EXPECT_EQ(gauche, -60);
  EXPECT_EQ(droite, 60);
  EXPECT_EQ(dessus, 64);
  EXPECT_EQ(dessous, -64);
}

TEST(Grille, SizeAndAngleRecomputeThePositions) {
  Grille g;
  charge(g, {"X"});
  g.construit();
  const std::int16_t ab = g.numero(":AB");
  EXPECT_EQ(g.petit().pas(), 14);  // 40 / 3 = 13, made even

  g.fixetaille(50);
  EXPECT_FALSE(g.positionsok());
  EXPECT_EQ(g.petit().pas(), 18);  // 50 / 3 rounds to 17, made even
  // After the resize the positions are stale, yet caseen and xdecase already answer at the new
  // scale. ":AB" goes from (20, 11) at size 40 to (25, 14), about 50 / 40 times larger.
  EXPECT_EQ(g.caseen(25, 14), ab);
  EXPECT_EQ(g.xdecase(ab), 25);

  g.fixeangle(90);
  EXPECT_EQ(g.angle(), 90);
  EXPECT_EQ(g.grand().direction(0).x, 0);
  EXPECT_EQ(g.grand().direction(0).y, 50);
  g.assurepositions();
  // At 90 degrees, direction 0 points along y, and ":AB" moves from (25, 14) to (-14, 25), a
  // quarter turn counter-clockwise.
  EXPECT_EQ(g.xdecase(ab), -14);
  EXPECT_EQ(g.ydecase(ab), 25);
}

TEST(Grille, LoadingResetsTheTablesAndKeepsTheSize) {
  Grille g;
  g.fixetaille(60);
  charge(g, {"X", "XA"});
  g.construit();
  g.assurevoisins();
  // Reloading drops the built cell and neighbour tables and the values table but keeps size 60.
  // The cell count of 6 is already there before construit runs.
  charge(g, {"X"});
  EXPECT_FALSE(g.casesok());
  EXPECT_FALSE(g.voisinsok());
  EXPECT_EQ(g.nbcases(), 6);
  EXPECT_EQ(g.taille(), 60);
  EXPECT_EQ(g.valeurs().nombre(), 0);
}

// Whatever the lines hold, loading, building, judging and the state text
// stay within the tables (the sanitizers watch the memory).
TEST(Grille, ArbitraryDefinitions) {
  std::string long1;
  // long1 is 10000 characters of path and never starts a group itself.
  for (int k = 0; k < 5000; ++k) long1 += "A9";
  std::string long2 = "X";
  for (int k = 0; k < 30; ++k) long2 += "A9";  // 270 steps: too far to draw
  std::string long3 = "X";
  for (int k = 0; k < 20; ++k) long3 += "A9";  // 180 steps: still a grid
  // These are edge cases: empty and cut-short lines, ":" without a path, a leading digit, a path
  // ended by "0", huge and negative tags, and very long paths.
  std::vector<std::vector<std::string>> definitions = {
      {""}, {"W"}, {"V"}, {"X%"}, {"XW"}, {"XWZZ%"}, {":A"}, {"9W"}, {"A0000W"},
      {"WPJ%99999999999999", "VUJ%-5"}, {long1 + "W"}, {long2}, {long3}, {"X" + long1},
  };
  // A fixed seed keeps the 150 random definitions the same on every run. The alphabet mixes the
  // format's characters with lowercase, a space and bytes outside ASCII.
  std::mt19937 gen(7);
  const std::string alphabet = "XABCDEFWV0123456789:%PJQ xaw\xe9\x01\xff";
  for (int n = 0; n < 150; ++n) {
    std::vector<std::string> def;
    for (int l = static_cast<int>(gen() % 6); l >= 0; --l) {
      std::string ligne;
      for (int c = static_cast<int>(gen() % 12); c > 0; --c) ligne += alphabet[gen() % alphabet.size()];
      def.push_back(ligne);
    }
    definitions.push_back(def);
  }
  for (const auto& def : definitions) {
    Grille g;
    charge(g, def);
    // 120 percent asks for level 7, which most of these definitions cannot allow.
    g.fixepourcent(120);
    g.construit();
    recalculepossibles(g);
    // i runs from 0 to nbcases + 1, so an index past each end is judged too, and i % 7 covers
    // values 0 to 6.
    for (std::int16_t i = 0; i <= g.nbcases() + 1; ++i) juge(g, i, static_cast<std::int16_t>(i % 7));
    Chaine etat;
    ecritetatjeu(g, etat);
    // The state text written for a grid must read back on that same grid.
    EXPECT_TRUE(litetatjeu(g, etat.texte()));
    g.caseen(0, 0);
    g.groupeen(0, 0);
    g.sommeten(0, 0);
    g.assuretrous();
  }
  Grille g;
  // With both long lines, the result is one hexagon of six cells: the line of 270 steps
  // contributes no hexagon, while the line of 180 steps does.
  charge(g, {long2.c_str(), long3.c_str()});
  EXPECT_EQ(g.nbhexas(), 1);
  EXPECT_EQ(g.nbcases(), 6);
}

}  // namespace
}  // namespace tavlo
