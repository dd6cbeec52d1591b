// Tests of the grid catalogue and of loading built-in grids: the splitting of
// stored definition lines, cherchegrille's table and side effects, and what
// metgrille keeps or rebuilds.
#include "settings/chargement.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/grille.h"
#include "settings/crochets.h"
#include "settings/textesstockes.h"
#include "textes/grilles.h"

namespace tavlo {
namespace {

// Copies the list's elements into a vector, reading them by the 1-based index that runs from 1 to
// nombre().
std::vector<std::string> contenu(const ListeChaines& l) {
  std::vector<std::string> r;
  for (std::int16_t n = 1; n <= l.nombre(); ++n) r.emplace_back(l.element(n));
  return r;
}

// The loading state is program-wide: each test starts with nothing built.
class Chargements : public ::testing::Test {
protected:
  // Clearing the remembered last identifier makes each test's first metgrille build its grid
  // afresh instead of keeping it, and removing the size hook stops one test's callback from firing
  // in another.
  void SetUp() override {
    Chargement& c = chargement();
    c.dernier.vide();
    crochets().changetaille = nullptr;
  }
  // ReloadSetsTheTableLevelAgainAndKeepsTheSize installs a hook that captures a local vector by
  // reference, so the hook must be removed before that vector goes out of scope.
  void TearDown() override { SetUp(); }

  // A first empty cell that is not a given, after the grid's level is shown.
  static std::int16_t casevide(Grille& g) {
    // Returns 0 when no such cell exists, and every caller asserts a positive result before using
    // it.
    g.construit();
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      if (g.estvide(i) && !g.estfixe(i)) return i;
    return 0;
  }
};

// Trace the first case: %95 sets the suffix for A and B, and %0 clears it, so C stays bare. A
// suffix with no token after it adds nothing, empty tokens are skipped, and a token starting with
// # is dropped.
TEST(AjouteDefinition, TokensTakeTheSuffixInForceOnTheirLine) {
  const struct {
    std::vector<const char*> lignes;
    std::vector<std::string> defs;
  } cas[] = {
      {{"%95,A,B,%0,C"}, {"A%95", "B%95", "C"}},
      {{"#x"}, {}},
      {{"X, #group at the origin, XA"}, {"X", "XA"}},
      {{"  A  ,B ,  %80 , C "}, {"A", "B", "C%80"}},
      {{"%80,A,%90,B,%120"}, {"A%80", "B%90"}},
      {{"A,,B,"}, {"A", "B"}},
      {{"%95,A", "B"}, {"A%95", "B"}},  // every line starts without suffix
      {{"", ",", "%90", "#"}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes.front());
    ListeChaines defs;
    // The existing entry shows that ajoutedefinition appends to the list rather than replacing it.
    defs.ajoutefin("before");
    for (const char* l : c.lignes) ajoutedefinition(l, defs);
    std::vector<std::string> attendu{"before"};
    attendu.insert(attendu.end(), c.defs.begin(), c.defs.end());
    EXPECT_EQ(contenu(defs), attendu);
  }
}

TEST_F(Chargements, CherchegrilleFindsEachBuiltInGridWithItsLevel) {
  Chargement& c = chargement();
  for (const GrilleIntegree& gi : grillesintegrees) {
    SCOPED_TRACE(gi.id);
    // Resetting the draft and the level makes each check see only what this lookup wrote, not what
    // the previous grid left.
    c.brouillon.efface();
    c.niveauforce = 0;
    ASSERT_TRUE(cherchegrille(gi.id));
    EXPECT_EQ(c.niveauforce, gi.niveau);
    const TexteStocke* t = cherchetexte(textes::grilles, gi.id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c.brouillon.nombre(), t->nombre);
    EXPECT_GT(c.brouillon.nombre(), 0);
  }
  c.brouillon.efface();
}

// Only the exact "1251-1" matches: a prefix or a leading space does not. The edition and the grid
// count are set even when the lookup fails.
TEST_F(Chargements, CherchegrilleAlwaysSetsTheEditionAndGridCount) {
  Chargement& c = chargement();
  for (const char* id : {"X", "", "1251-1", "1251", " 1251-1", "catalogue"}) {
    SCOPED_TRACE(id);
    c.numversion = 0;
    c.nbgrilles = 0;
    c.niveauforce = 0;
    c.brouillon.efface();
    const bool trouve = cherchegrille(id);
    EXPECT_EQ(trouve, std::string(id) == "1251-1");
    EXPECT_EQ(c.numversion, 117);
    EXPECT_EQ(c.nbgrilles, 5);
    EXPECT_EQ(c.brouillon.estvide(), !trouve);
    EXPECT_EQ(c.niveauforce, trouve ? 2 : 0);
  }
  c.brouillon.efface();
  // A null identifier is not found.
  EXPECT_FALSE(cherchegrille(nullptr));
}

TEST_F(Chargements, EveryBuiltInGridBuildsAtItsLevel) {
  for (const GrilleIntegree& gi : grillesintegrees) {
    SCOPED_TRACE(gi.id);
    Grille g;
    g.fixeniveau(1);  // a level chosen earlier gives way to the table's
    metgrille(gi.id, g);
    EXPECT_STREQ(g.nom.texte(), gi.id);
    EXPECT_GT(g.nbcases(), 0);
    EXPECT_TRUE(g.niveauresolu());
    EXPECT_EQ(g.niveau(), gi.niveau);
    EXPECT_EQ(g.niveauaffiche(), gi.niveau);
    EXPECT_TRUE(g.casesok());
    EXPECT_TRUE(g.voisinsok());
    const Chargement& c = chargement();
    // After a build, the remembered identifier is the id followed by a comma, and the draft is
    // emptied.
    EXPECT_EQ(c.dernier.texte(), std::string(gi.id) + ",");
    EXPECT_TRUE(c.brouillon.estvide());
    EXPECT_EQ(c.niveauforce, gi.niveau);
    EXPECT_EQ(c.style, 6);
  }
}

TEST_F(Chargements, UnknownIdentifierLeavesTheGridAsItWas) {
  Grille g;
  metgrille("1251-2", g);
  const std::int16_t i = casevide(g);
  ASSERT_GT(i, 0);
  g.fixevaleur(i, 4);
  const std::int16_t cases = g.nbcases();
  Chargement& c = chargement();
  // Style is set to 0 first, to show that a failed lookup still sets it back to 6.
  c.style = 0;

  for (const char* id : {"X", "", "1251", "catalogue"}) {
    SCOPED_TRACE(id);
    metgrille(id, g);
    EXPECT_STREQ(g.nom.texte(), "1251-2");
    EXPECT_EQ(g.nbcases(), cases);
    EXPECT_EQ(g.valeur(i), 4);
    EXPECT_STREQ(c.dernier.texte(), "1251-2,");
    EXPECT_TRUE(c.brouillon.estvide());
    EXPECT_EQ(c.niveauforce, 0);
    EXPECT_EQ(c.style, 6);
    EXPECT_EQ(c.numversion, 117);
  }
}

TEST_F(Chargements, SameIdentifierKeepsTheGridAnotherRebuildsIt) {
  Grille g;
  metgrille("1239-1", g);
  const std::int16_t i = casevide(g);
  ASSERT_GT(i, 0);
  g.fixevaleur(i, 3);
  g.fixemarques(i, 5);

  metgrille("1239-1", g);
  g.construit();
  EXPECT_EQ(g.valeur(i), 3);
  EXPECT_EQ(g.marques(i), 5);
  // The cell holds 3, so only bit 3-1 = 2 is set, giving the value 4.
  EXPECT_EQ(g.possibles(i), 1 << 2);  // recomputed: a filled cell keeps its own value

  // Loading another identifier in between replaces the remembered one, so loading 1239-1 again
  // rebuilds the grid and loses the value and the marks.
  metgrille("1222-65", g);
  EXPECT_STREQ(g.nom.texte(), "1222-65");
  metgrille("1239-1", g);
  g.construit();
  EXPECT_EQ(g.valeur(i), 0);
  EXPECT_EQ(g.marques(i), 0);
}

TEST_F(Chargements, ReloadSetsTheTableLevelAgainAndKeepsTheSize) {
  std::vector<std::int16_t> tailles;
  // The hook checks that the grid already holds the size it is told about.
  crochets().changetaille = [&](Grille& g, std::int16_t t) {
    EXPECT_EQ(g.taille(), t);
    tailles.push_back(t);
  };
  Grille g;
  g.fixetaille(60);
  metgrille("1920-5", g);
  EXPECT_EQ(g.taille(), 60);
  g.fixeniveau(1);
  g.fixetaille(70);
  metgrille("1920-5", g);
  EXPECT_EQ(g.niveau(), 5);
  EXPECT_EQ(g.taille(), 70);
  // The hook runs once per load, with the size the grid had before that load.
  EXPECT_EQ(tailles, (std::vector<std::int16_t>{60, 70}));
}

TEST_F(Chargements, CatalogueEntries) {
  Chargement& c = chargement();
  EXPECT_STREQ(c.catalogue.texte(), "1251-1,1443-22,2037-1,1920-5,1932-34");
  // Every grid number names a built-in grid.
  Chaine id;
  for (std::int16_t n = 1; n <= c.nbgrilles; ++n) {
    entreecatalogue(n, id);
    SCOPED_TRACE(id.texte());
    Chargement& etat = chargement();
    etat.brouillon.efface();
    EXPECT_TRUE(cherchegrille(id.texte()));
    etat.brouillon.efface();
  }

  const Chaine sauve(c.catalogue);
  // Trace: entries are trimmed, the empty fourth entry gives "", number 6 is past the end and
  // gives "", and numbers 0 and -32768 give the first entry.
  c.catalogue.affecte(" a , b ,c,,e");
  const struct {
    std::int16_t n;
    const char* id;
  } cas[] = {{1, "a"}, {2, "b"}, {3, "c"}, {4, ""}, {5, "e"}, {6, ""}, {0, "a"}, {-32768, "a"}};
  for (const auto& k : cas) {
    entreecatalogue(k.n, id);
    EXPECT_STREQ(id.texte(), k.id) << k.n;
  }
  // The catalogue is program-wide, so it is restored for the tests that follow.
  c.catalogue.affecte(sauve.texte());
}

}  // namespace
}  // namespace tavlo
