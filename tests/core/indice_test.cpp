// Hints on positions from real play: a player who follows every hint, makes
// mistakes now and then (a legal value that is wrong, a pencil mark rubbed
// out) and keeps marks for the eliminations. Each hint must be true of the
// board: its value is the solution's, its reason holds, a mistake is named
// before anything else and without its right value.
#include "core/indice.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>

#include "core/generation.h"
#include "core/hasard.h"
#include "core/regles.h"
#include "outils.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

bool touche(const Grille& g, std::int16_t a, std::int16_t b) {
  for (int k = 0; k < Voisinage::NB; ++k)
    if (g.voisin(a, k) == b) return true;
  return false;
}

// The candidates a player sees in an empty cell: the rule, narrowed by the
// cell's marks when it has some.
unsigned vus(Grille& g, std::int16_t i) {
  recalculepossibles(g);
  const unsigned regle = static_cast<unsigned>(g.possibles(i)) & 63u;
  return g.marques(i) != 0 ? regle & static_cast<unsigned>(g.marques(i)) : regle;
}

void verifieraison(Grille& g, const std::vector<std::int16_t>& sol, const Indice& h) {
  const auto s = [&sol](std::int16_t i) { return sol[static_cast<std::size_t>(i)]; };
  ASSERT_TRUE(g.estvide(h.cellule));
  EXPECT_FALSE(h.francais.empty());
  EXPECT_FALSE(h.anglais.empty());
  EXPECT_EQ(h.francais.find(" :"), std::string::npos) << "a no-break space before a colon";
  if (h.genre == GenreIndice::placement) {
    EXPECT_EQ(h.valeur, s(h.cellule)) << h.anglais;
  }
  if (h.genre == GenreIndice::elimination) {
    EXPECT_NE(h.exclues, 0u);
    EXPECT_EQ((h.exclues >> (s(h.cellule) - 1)) & 1u, 0u) << "ruled out the solution: " << h.anglais;
  }
  switch (h.etape) {
    case ETAPE_SEUL:
      // every value named touches the cell; the others are marked out
      for (std::int16_t c : h.raison) {
        EXPECT_TRUE(touche(g, h.cellule, c));
        EXPECT_NE(g.valeur(c), 0);
        EXPECT_NE(g.valeur(c), h.valeur);
      }
      EXPECT_EQ(vus(g, h.cellule), 1u << (h.valeur - 1)) << h.anglais;
      break;
    case ETAPE_CACHE:
      // in the hexagon, no other cell can take the value
      ASSERT_NE(h.groupe, 0);
      EXPECT_EQ(h.raison.size(), 5u);
      for (std::int16_t c : h.raison) {
        EXPECT_TRUE(touche(g, h.cellule, c));
        if (g.estvide(c)) {
          EXPECT_EQ((vus(g, c) >> (h.valeur - 1)) & 1u, 0u) << h.anglais;
        } else {
          EXPECT_NE(g.valeur(c), h.valeur);
        }
      }
      break;
    case ETAPE_CONFINE: {
      // the value's place in the hexagon is among the cells shown, which
      // all touch the cell
      ASSERT_NE(h.groupe, 0);
      const int v = std::countr_zero(h.exclues) + 1;
      bool trouvee = false;
      for (std::int16_t c : h.raison) {
        EXPECT_TRUE(touche(g, h.cellule, c));
        trouvee = trouvee || s(c) == v;
      }
      EXPECT_TRUE(trouvee) << h.anglais;
      break;
    }
    case ETAPE_PAIRE:
    case ETAPE_PAIRECACHEE: {
      // the pair holds two values between them that the cell cannot take
      ASSERT_GE(h.raison.size(), 1u);
      const std::int16_t autre = h.raison.front();
      const unsigned deux = (1u << (s(autre) - 1)) | (1u << (s(h.cellule) - 1));
      if (h.etape == ETAPE_PAIRE) {
        ASSERT_EQ(h.raison.size(), 2u);
        const unsigned paire = (1u << (s(h.raison[0]) - 1)) | (1u << (s(h.raison[1]) - 1));
        EXPECT_EQ(std::popcount(paire), 2);
        EXPECT_EQ(paire & h.exclues, h.exclues);
        for (std::int16_t c : h.raison) EXPECT_TRUE(touche(g, h.cellule, c));
        const std::string a(1, static_cast<char>('0' + std::countr_zero(paire) + 1));
        const std::string b(1, static_cast<char>('0' + 32 - std::countl_zero(paire)));
        EXPECT_NE(h.francais.find("se partagent le " + a + " et le " + b + "."), std::string::npos)
            << h.francais;
        EXPECT_NE(h.anglais.find("hold " + a + " and " + b + " between them."), std::string::npos)
            << h.anglais;
      } else {
        EXPECT_EQ(h.raison.size(), 1u);
        EXPECT_NE(h.groupe, 0);
        EXPECT_EQ(deux & h.exclues, 0u) << h.anglais;
      }
      break;
    }
    default:
      ADD_FAILURE() << "no such step";
  }
}

struct Partie {
  std::unique_ptr<Grille> g = std::make_unique<Grille>();
  GrilleGeneree gg;
};

Partie partie(const Recette& r, std::int16_t niveau) {
  Partie p;
  EXPECT_EQ(genere(r, p.gg), ErreurGeneration::aucune);
  coretest::charge(*p.g, p.gg.lignes);
  p.g->fixeniveau(niveau);
  p.g->construit();
  return p;
}

TEST(Indice, JusquALaFinAvecDesErreurs) {
  generation::Hasard h = generation::Hasard::melangeur(9);
  int paretape[NBETAPES] = {};
  int erreurs = 0, marquesfausses = 0, chainees = 0;
  for (const auto& [recette, niveau] :
       std::vector<std::pair<Recette, std::int16_t>>{{{Taille::petite, Famille::dentelle, 1}, 7},
                                                     {{Taille::moyenne, Famille::anneau, 4}, 7},
                                                     {{Taille::moyenne, Famille::bloc, 2}, 3},
                                                     {{Taille::grande, Famille::bloc, 5}, 7},
                                                     {{Taille::bande, Famille::bloc, 1}, 6}}) {
    Partie p = partie(recette, niveau);
    Grille& g = *p.g;
    const std::vector<std::int16_t>& sol = p.gg.solution;
    SCOPED_TRACE(p.gg.code);
    for (int coup = 0; !estresolue(g); ++coup) {
      ASSERT_LT(coup, 4 * g.nbcases()) << "hints that lead nowhere";
      // now and then a mistake, which the next hint must name first
      if (coup % 9 == 4) {
        std::int16_t faute = 0;
        for (int essai = 0; essai < 50 && faute == 0; ++essai) {
          const auto i = static_cast<std::int16_t>(1 + h.sous(static_cast<std::uint32_t>(g.nbcases())));
          if (!g.estvide(i)) continue;
          recalculepossibles(g);
          const unsigned autres = static_cast<unsigned>(g.possibles(i)) & 63u &
                                  ~(1u << (sol[static_cast<std::size_t>(i)] - 1));
          if (autres == 0) continue;
          g.fixevaleur(i, static_cast<std::int16_t>(std::countr_zero(autres) + 1));
          faute = i;
        }
        if (faute != 0) {
          const Indice e = indice(g, sol);
          EXPECT_EQ(e.genre, GenreIndice::valeurfausse);
          EXPECT_EQ(e.cellule, faute);
          EXPECT_EQ(e.valeur, 0) << "a mistake is named without the right value";
          g.fixevaleur(faute, 0);
          ++erreurs;
        }
      }
      if (coup % 13 == 6) {
        for (const std::int16_t i : positions(g.nbcases())) {
          if (!g.estvide(i) || g.marques(i) == 0) continue;
          const std::int16_t bonne = static_cast<std::int16_t>(1 << (sol[static_cast<std::size_t>(i)] - 1));
          g.fixemarques(i, static_cast<std::int16_t>(g.marques(i) & ~bonne));
          const Indice e = indice(g, sol);
          EXPECT_EQ(e.genre, GenreIndice::marquesfausses);
          EXPECT_EQ(e.cellule, i);
          g.fixemarques(i, static_cast<std::int16_t>(g.marques(i) | bonne));
          ++marquesfausses;
          break;
        }
      }
      const Indice i = indice(g, sol);
      ASSERT_TRUE(i.genre == GenreIndice::placement || i.genre == GenreIndice::elimination)
          << i.anglais;
      verifieraison(g, sol, i);
      ++paretape[std::countr_zero(static_cast<unsigned>(i.etape))];
      if (i.genre == GenreIndice::placement) {
        chainees += i.etape != ETAPE_SEUL && i.etape != ETAPE_CACHE;
        g.fixevaleur(i.cellule, i.valeur);
      } else {
        // the player writes the cell's candidates without the ruled-out values
        g.fixemarques(i.cellule, static_cast<std::int16_t>(vus(g, i.cellule) & ~i.exclues));
      }
    }
    EXPECT_EQ(indice(g, sol).genre, GenreIndice::aucun);
  }
  EXPECT_GT(erreurs, 10);
  EXPECT_GT(marquesfausses, 0);
  EXPECT_GT(chainees, 0);
  for (int k = 0; k < NBETAPES; ++k) EXPECT_GT(paretape[k], 0) << nometape(k, true);
}

TEST(Indice, Phrases) {
  Partie p = partie({Taille::petite, Famille::bloc, 3}, 1);
  Grille& g = *p.g;
  const Indice i = indice(g, p.gg.solution);
  ASSERT_EQ(i.genre, GenreIndice::placement);
  ASSERT_EQ(i.etape, ETAPE_SEUL);
  const std::string v(1, static_cast<char>('0' + i.valeur));
  EXPECT_EQ(i.anglais.rfind("Only " + v + " fits here: ", 0), 0u) << i.anglais;
  EXPECT_EQ(i.francais.rfind("Seul le " + v + " va ici\xA0: ", 0), 0u) << i.francais;
  EXPECT_EQ(&i.texte(true), &i.anglais);
  // a wrong value is named in both languages, with the typographic
  // apostrophe in French
  for (const std::int16_t c : positions(g.nbcases())) {
    if (!g.estvide(c)) continue;
    recalculepossibles(g);
    const unsigned autres = static_cast<unsigned>(g.possibles(c)) & 63u &
                            ~(1u << (p.gg.solution[static_cast<std::size_t>(c)] - 1));
    if (autres == 0) continue;
    g.fixevaleur(c, static_cast<std::int16_t>(std::countr_zero(autres) + 1));
    const Indice f = indice(g, p.gg.solution);
    EXPECT_EQ(f.francais, "Cette valeur est fausse\xA0: ce n\x92" "est pas celle de la solution.");
    EXPECT_EQ(f.anglais, "This value is wrong: the solution has another one here.");
    break;
  }
}

}  // namespace
}  // namespace tavlo
