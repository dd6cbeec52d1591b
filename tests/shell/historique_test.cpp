// The move history: recording, compaction, undo and redo.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "outils.h"
#include "shell/historique.h"

namespace tavlo {
namespace {

// Copies each record of the history, oldest first, into strings so whole histories can be compared
// with one EXPECT_EQ.
std::vector<std::string> contenu(const Historique& h) {
  std::vector<std::string> r;
  for (const char* e : h.enregistrements()) r.emplace_back(e);
  return r;
}

struct Coup {
  std::int16_t genre, valeur, cellule;
};

// A named list of moves fed to note in order, and the records expected once all of them are noted.
struct Cas {
  const char* nom;
  std::vector<Coup> coups;
  std::vector<std::string> attendu;
};

// Lets gtest name a failing case by its nom instead of dumping its bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class Compaction : public ::testing::TestWithParam<Cas> {};

TEST_P(Compaction, KeepsOnlyTheMovesThatStillMatter) {
  Historique h;
  for (const Coup& c : GetParam().coups) h.note(c.genre, c.valeur, c.cellule);
  EXPECT_EQ(contenu(h), GetParam().attendu);
  // The cursor must equal the record count, so after noting alone nothing is left to redo.
  EXPECT_EQ(h.curseur(), static_cast<std::int16_t>(GetParam().attendu.size()));
}

constexpr std::int16_t P = Historique::PLACEMENT, E = Historique::EFFACEMENT;

// Records read "v<value>,<cell>" for a placement and "/v<value>,<cell>" for an erasure. In the
// fourth case the eighth move, v1,9, leaves /v3,17 with three newer records after it, so both it
// and v3,17 are dropped.
INSTANTIATE_TEST_SUITE_P(
    Historique, Compaction,
    ::testing::Values(
        Cas{"PlacedThenErasedAtOnce", {{P, 3, 17}, {E, 3, 17}}, {}},
        Cas{"ErasedThenPlacedBack", {{P, 2, 4}, {E, 3, 17}, {P, 3, 17}}, {"v2,4"}},
        Cas{"ErasureAmongTheThreeNewestStays",
            {{P, 3, 17}, {P, 1, 1}, {P, 2, 2}, {P, 4, 4}, {E, 3, 17}, {P, 5, 5}, {P, 6, 6}},
            {"v3,17", "v1,1", "v2,2", "v4,4", "/v3,17", "v5,5", "v6,6"}},
        Cas{"ErasureOlderThanThreeGoesWithItsPlacement",
            {{P, 3, 17}, {P, 1, 1}, {P, 2, 2}, {P, 4, 4}, {E, 3, 17}, {P, 5, 5}, {P, 6, 6}, {P, 1, 9}},
            {"v1,1", "v2,2", "v4,4", "v5,5", "v6,6", "v1,9"}},
        Cas{"EveryEarlierPlacementItReversesGoes",
            {{P, 3, 17}, {P, 1, 1}, {P, 3, 17}, {P, 2, 2}, {E, 3, 17}, {P, 5, 5}, {P, 6, 6}, {P, 4, 4}},
            {"v1,1", "v2,2", "v5,5", "v6,6", "v4,4"}},
        Cas{"AnotherValueOrCellIsNotAReversal", {{P, 3, 17}, {E, 3, 18}, {E, 4, 17}},
            {"v3,17", "/v3,18", "/v4,17"}}),
    [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// recule and avance hand back the record they step over, or an empty string when the cursor cannot
// move.
TEST(Historique, CursorMovesAndANewMoveDropsWhatCouldBeRedone) {
  Historique h;
  h.note(P, 1, 1);
  h.note(P, 2, 2);
  Chaine r;
  h.recule(r);
  EXPECT_STREQ(r.texte(), "v2,2");
  EXPECT_TRUE(h.peutannuler());
  EXPECT_TRUE(h.peutrefaire());
  h.avance(r);
  EXPECT_STREQ(r.texte(), "v2,2");
  EXPECT_FALSE(h.peutrefaire());
  h.avance(r);
  EXPECT_STREQ(r.texte(), "");
  h.recule(r);
  h.recule(r);
  h.recule(r);
  EXPECT_STREQ(r.texte(), "");
  EXPECT_EQ(h.curseur(), 0);
  h.recule(r);  // at 0 nothing moves
  EXPECT_EQ(h.curseur(), 0);
  h.avance(r);
  h.note(P, 3, 3);  // "v2,2" could have been redone: gone
  EXPECT_EQ(contenu(h), (std::vector<std::string>{"v1,1", "v3,3"}));
  EXPECT_FALSE(h.peutrefaire());
}

TEST(Historique, SetAsideAndBroughtBackWithItsCursor) {
  Historique h;
  h.note(P, 1, 1);
  h.note(P, 2, 2);
  h.note(P, 3, 3);
  Chaine r;
  h.recule(r);
  ListeChaines tenue;
  tenue.ajoutefin("old");
  // Returns the cursor (3 records, one step back, gives 2) and fills tenue with the records,
  // replacing "old": three entries, not four.
  const std::int16_t c = h.sauvehisto(tenue);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(tenue.nombre(), 3);
  EXPECT_TRUE(h.enregistrements().estvide());
  h.remethisto(c, tenue);
  EXPECT_EQ(contenu(h), (std::vector<std::string>{"v1,1", "v2,2", "v3,3"}));
  EXPECT_EQ(h.curseur(), 2);
  EXPECT_EQ(tenue.nombre(), 3);  // copied, not moved
  // The restored cursor is held to 0 through the record count: 9 gives 3 and -4 gives 0.
  h.remethisto(9, tenue);
  EXPECT_EQ(h.curseur(), 3);
  h.remethisto(-4, tenue);
  EXPECT_EQ(h.curseur(), 0);
}

using HistoriqueGrille = shelltest::AvecSysteme;

TEST_F(HistoriqueGrille, UndoAndRedoSetTheCellsDirectly) {
  Grille& g = chargecatalogue(1);
  // Starts at cell 1 and stops at the first cell that is neither given nor filled.
  std::int16_t i = 1;
  while (g.estfixe(i) || g.estremplie(i)) ++i;
  Historique h;
  g.fixevaleur(i, 4);
  h.note(P, 4, i);
  // The first annule only passes over "x9"; the second reaches the placement.
  h.empile("x9");  // not a move: undoing it changes nothing
  h.annule(g);
  EXPECT_EQ(g.valeur(i), 4);
  h.annule(g);
  EXPECT_EQ(g.valeur(i), 0);  // the placement undone
  h.refait(g);
  EXPECT_EQ(g.valeur(i), 4);
  g.fixevaleur(i, 0);
  h.note(E, 4, i);  // cancels the placement: nothing left
  EXPECT_FALSE(h.peutannuler());
  h.videhisto();
  h.note(P, 1, 1);
  h.note(P, 1, 2);
  // The cell holds 0, yet undoing this erasure writes 2 into it, showing annule sets the value
  // straight from the record.
  h.note(E, 2, i);
  h.annule(g);
  EXPECT_EQ(g.valeur(i), 2);  // the erasure undone: the value is back
  h.refait(g);
  EXPECT_EQ(g.valeur(i), 0);
}

}  // namespace
}  // namespace tavlo
