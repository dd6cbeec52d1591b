// New grids from recipes: each one a puzzle at every level as the game
// shows it, graded in order, the same lines on every platform (pinned by a
// hash, so that a change in any step of the making shows here), and the
// step-by-step reasoning agreeing with the fast solver.
#include "core/generation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code.h"
#include "core/hasard.h"
#include "core/raisonnement.h"
#include "core/solveur.h"
#include "outils.h"

namespace tavlo {
namespace {

// FNV-1a over the lines, each ended by a line feed.
std::uint64_t empreinte(const std::vector<std::string>& lignes) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (const std::string& l : lignes) {
    for (char c : l) {
      h ^= static_cast<unsigned char>(c);
      h *= 0x100000001B3ull;
    }
    h ^= '\n';
    h *= 0x100000001B3ull;
  }
  return h;
}

struct Chargee {
  std::unique_ptr<Grille> g = std::make_unique<Grille>();
  Plateau p;
};

Chargee charge(const GrilleGeneree& gg) {
  Chargee c;
  coretest::charge(*c.g, gg.lignes);
  c.g->construit();
  c.p = Plateau(*c.g);
  return c;
}

// The engine of the codes is SplitMix64 as published: its first output
// from state 0 is 0xE220A8397B1DCDAF, whose top half is the first draw.
TEST(Generation, MoteurDesCodes) {
  generation::Hasard h = generation::Hasard::melangeur(0);
  EXPECT_EQ(h.brut(), 0xE220A839u);
  EXPECT_EQ(h.brut(), 0x6E789E6Au);
}

// Any change to the shapes, the engine, the solver's steps or the tags
// changes these, and so the grid every shared code names.
TEST(Generation, DefinitionsEpinglees) {
  struct Cas {
    Recette r;
    const char* code;
    int cases;
    std::uint64_t empreinte;
  };
  const Cas cas[] = {
      {{Taille::petite, Famille::bloc, 1}, "33WQHW9T4A", 38, 360020960285779652ull},
      {{Taille::moyenne, Famille::anneau, 2026}, "326MJSB6D5", 93, 17688384922202354211ull},
      {{Taille::grande, Famille::dentelle, 77}, "32KRATYZEQ", 168, 10142186165966219307ull},
      {{Taille::bande, Famille::serpent, 0xFFFFFFFFu}, "33QMYXV5V9", 126, 4955354507057139471ull},
  };
  for (const Cas& c : cas) {
    GrilleGeneree gg;
    ASSERT_EQ(genere(c.r, gg), ErreurGeneration::aucune);
    EXPECT_EQ(gg.code, c.code);
    EXPECT_EQ(gg.cases, c.cases) << gg.code;
    EXPECT_EQ(empreinte(gg.lignes), c.empreinte) << gg.code;
  }
}

TEST(Generation, MemeRecetteMemesLignes) {
  const Recette r{Taille::moyenne, Famille::dentelle, 5};
  GrilleGeneree a, b;
  ASSERT_EQ(genere(r, a), ErreurGeneration::aucune);
  ASSERT_EQ(genere(r, b), ErreurGeneration::aucune);
  EXPECT_EQ(a.lignes, b.lignes);
  GrilleGeneree autre;
  ASSERT_EQ(genere({Taille::moyenne, Famille::dentelle, 6}, autre), ErreurGeneration::aucune);
  EXPECT_NE(a.lignes, autre.lignes);
}

TEST(Generation, RecetteHorsTable) {
  GrilleGeneree gg;
  gg.cases = -1;
  EXPECT_EQ(genere({static_cast<Taille>(4), Famille::bloc, 1}, gg), ErreurGeneration::recette);
  EXPECT_EQ(genere({Taille::bande, static_cast<Famille>(9), 1}, gg), ErreurGeneration::recette);
  EXPECT_EQ(gg.cases, -1) << "a refusal leaves the output alone";
  for (auto e : {ErreurGeneration::recette, ErreurGeneration::forme, ErreurGeneration::solution}) {
    EXPECT_STRNE(texteerreur(e, true), "");
    EXPECT_STRNE(texteerreur(e, false), "");
  }
}

// Over every size and family: one solution, reached by reasoning at every
// level; fewer givens and a grade never easier as the level rises; the low
// levels need "seul" only, levels 6 and 7 the hardest step the grid needs.
TEST(Generation, ProprietesSurDesCodes) {
  int dures = 0;
  int egales = 0;
  for (int t = 0; t < NBTAILLES; ++t) {
    for (int f = 0; f < NBFAMILLES; ++f) {
      for (std::uint32_t graine : {11u, 4000000000u}) {
        const Recette r{static_cast<Taille>(t), static_cast<Famille>(f), graine};
        GrilleGeneree gg;
        ASSERT_EQ(genere(r, gg), ErreurGeneration::aucune);
        SCOPED_TRACE(gg.code);
        Chargee c = charge(gg);
        ASSERT_EQ(c.g->nbcases(), gg.cases);
        EXPECT_TRUE(c.g->niveau7disponible());
        int avant = gg.cases + 1;
        for (std::int16_t k = 1; k <= 7; ++k) {
          SCOPED_TRACE(k);
          c.g->fixeniveau(k);
          c.g->appliqueniveau();
          const std::vector<std::int16_t> d = donneesde(*c.g);
          const Resolution res = c.p.resous(d);
          EXPECT_EQ(res.solutions, 1);
          EXPECT_TRUE(res.raisonnement);
          EXPECT_EQ(res.valeurs, gg.solution);
          EXPECT_LE(res.donnees, avant);
          avant = res.donnees;
          const Note n = note(c.p, d);
          EXPECT_EQ(n, gg.notes[k]);
          EXPECT_TRUE(n.resolue);
          if (k > 1) {
            EXPECT_GE(n.plusdure, gg.notes[k - 1].plusdure);
          }
        }
        EXPECT_LE(gg.notes[1].plusdure, 0);
        EXPECT_LE(gg.notes[2].plusdure, 0);
        EXPECT_GE(gg.notes[6].plusdure, 2) << "level 6 needs confinement at least";
        egales += gg.notes[6].plusdure == gg.notes[7].plusdure;
        dures += gg.notes[7].plusdure >= 3;
      }
    }
  }
  // Most grids need a pair at level 7, and level 6 needs what level 7
  // needs; the smallest shapes may not have room for a pair, nor for one
  // that a single given less brings.
  EXPECT_GE(dures, 24);
  EXPECT_GE(egales, 28);
}

// The steps one at a time end where the fast solver ends, for each rung of
// the ladder, on the givens of every level and on givens thinned at random.
TEST(Generation, PasAPasCommeLeSolveur) {
  generation::Hasard h = generation::Hasard::melangeur(3);
  for (int t = 0; t < 2; ++t) {
    for (int f = 0; f < NBFAMILLES; ++f) {
      GrilleGeneree gg;
      ASSERT_EQ(genere({static_cast<Taille>(t), static_cast<Famille>(f), 8}, gg), ErreurGeneration::aucune);
      SCOPED_TRACE(gg.code);
      Chargee c = charge(gg);
      for (int essai = 0; essai < 30; ++essai) {
        std::vector<std::int16_t> d = gg.solution;
        const std::uint32_t garde = 15 + h.sous(40);
        for (std::size_t i = 1; i < d.size(); ++i)
          if (h.sous(100) >= garde) d[i] = 0;
        for (int k = 0; k < NBETAPES; ++k) {
          std::vector<std::int16_t> sol;
          const bool vite = c.p.deduit(d, &sol, echelle(k));
          const Note n = note(c.p, d, echelle(k));
          ASSERT_EQ(n.resolue, vite) << "rung " << k << " try " << essai;
          EXPECT_LE(n.plusdure, k);
        }
      }
    }
  }
}

TEST(Generation, Textes) {
  for (int t = 0; t < NBTAILLES; ++t) {
    Taille lue = Taille::petite;
    EXPECT_TRUE(tailledemot(motdetaille(static_cast<Taille>(t)), lue));
    EXPECT_EQ(static_cast<int>(lue), t);
    EXPECT_GT(casesenviron(static_cast<Taille>(t)), t == 0 ? 0 : casesenviron(static_cast<Taille>(t - 1)));
    EXPECT_STRNE(nomtaille(static_cast<Taille>(t), false), nomtaille(static_cast<Taille>(t), true));
  }
  for (int f = 0; f < NBFAMILLES; ++f) {
    Famille lue = Famille::bloc;
    EXPECT_TRUE(familledemot(motdefamille(static_cast<Famille>(f)), lue));
    EXPECT_EQ(static_cast<int>(lue), f);
  }
  Taille t;
  Famille f;
  EXPECT_TRUE(tailledemot("BANDE", t));
  EXPECT_FALSE(tailledemot("band", t));
  EXPECT_FALSE(familledemot(nullptr, f));
  Note n;
  n.etapes = ETAPE_SEUL | ETAPE_PAIRE;
  n.plusdure = 3;
  n.usages = 2;
  n.resolue = true;
  EXPECT_EQ(textenote(n, true), "Only candidate, Pair (hardest: Pair, 2 times)");
  EXPECT_EQ(textenote(n, false), "Seul possible, Paire (la plus dure\xA0: Paire, 2 fois)");
}

}  // namespace
}  // namespace tavlo
