// Fuzz target: grid definition lines through the complete build, a level and
// the solver. One line of input is one line of a definition as the built-in
// texts hold them (comma-separated, "%" suffixes); the first byte picks the
// level. Any text gives some grid and never a fault; building the same lines
// twice gives the same grid; a unique solution keeps the givens and breaks
// no rule.
//
// The entries (fields of the lines) make the grid in order until their cost
// would pass COUTMAX. What a build costs under the sanitizers follows the
// cells and the length of their names, which every step of the build
// compares, copies and allocates: an entry costs the cells it names (six
// for a group, one for a cell) times its name length plus COUTNOM. A few
// entries cost little; the cap lets a grid of four groups among a score of
// cells be built (some twenty entries, a dozen complete and partial
// groups), and keeps the runs near 800 a second under the sanitizers, as
// with the three entries the target took before; no input can ask for a
// build of tens of milliseconds (a whole catalogue grid, or names of
// hundreds of steps). At 1200 (a dozen groups, some sixty cells) the runs
// are four times slower.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/lignedef.h"
#include "core/solveur.h"
#include "propriete.h"
#include "settings/chargement.h"
#include "text/listechaines.h"

using tavlofuzz::verifie;

namespace {

// The solver's search grows fast with free cells; the grids below this size
// are where its decisions are many and quick.
constexpr int CASESSOLVEUR = 48;

// The cost a run may build, and the part of an entry's cost that does not
// grow with its name.
constexpr std::int64_t COUTMAX = 400;
constexpr std::int64_t COUTNOM = 16;

std::int64_t coutde(const char* entree) {
  tavlo::LigneDef d;
  if (!d.lit(entree)) return 1;  // names nothing, read and dropped
  const std::int64_t cellules = (d.groupe != 0 ? 6 : 0) + (d.cellule != 0 ? 1 : 0);
  return cellules * (static_cast<std::int64_t>(std::strlen(d.texteetendu())) + COUTNOM);
}

// What the runs built, told when the fuzzer ends: how many grids, how many of
// more than three entries, the largest.
struct Bilan {
  std::int64_t grilles = 0, grandes = 0;
  std::int16_t entreesmax = 0, casesmax = 0, groupesmax = 0;
  Bilan() {
    std::atexit([] {
      const Bilan& b = bilan();
      std::fprintf(stderr,
                   "definitions built: %lld, of more than three entries: %lld; largest: %d entries, "
                   "%d cells, %d groups\n",
                   static_cast<long long>(b.grilles), static_cast<long long>(b.grandes), b.entreesmax,
                   b.casesmax, b.groupesmax);
    });
  }
  static Bilan& bilan() {
    static Bilan b;
    return b;
  }
};

void construit(const tavlo::ListeChaines& defs, std::int16_t niveau, tavlo::Grille& g) {
  g.setfromgrivecdef(defs);
  g.fixeniveau(niveau);
  g.construit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto niveau = static_cast<std::int16_t>(1 + data[0] % 7);
  tavlo::ListeChaines defs;
  std::int16_t entrees = 0;
  {
    tavlo::ListeChaines::Ajout ajout(defs);
    std::int64_t total = 0;
    std::string ligne;
    tavlo::ListeChaines champs;
    for (std::size_t k = 1; k <= size && total <= COUTMAX; ++k) {
      const char c = k < size ? static_cast<char>(data[k]) : '\n';
      if (c != '\n' && c != '\r' && c != 0) {
        ligne += c;
        continue;
      }
      champs.efface();
      tavlo::ajoutedefinition(ligne.c_str(), champs);
      ligne.clear();
      for (const char* entree : champs) {
        total += coutde(entree);
        if (total > COUTMAX) break;
        ajout.ajoute(entree);
        ++entrees;
      }
    }
  }

  // The neighbours, the dearest table, are made for the first build only:
  // the solver checks them.
  tavlo::Grille a, b;
  construit(defs, niveau, a);
  construit(defs, niveau, b);
  a.assurevoisins();
  verifie(a.nbcases() == b.nbcases() && a.nbhexas() == b.nbhexas() && a.nbgroupes() == b.nbgroupes(),
          "the same lines give the same counts");
  Bilan& bilan = Bilan::bilan();
  ++bilan.grilles;
  if (entrees > 3) ++bilan.grandes;
  bilan.entreesmax = std::max(bilan.entreesmax, entrees);
  bilan.casesmax = std::max(bilan.casesmax, a.nbcases());
  bilan.groupesmax = std::max(bilan.groupesmax, a.nbgroupes());
  // The names in one walk of each list (element(i) walks from the front).
  auto nomb = b.cases().begin();
  std::int16_t i = 0;
  for (const char* noma : a.cases()) {
    ++i;
    verifie(nomb != b.cases().end() && std::strcmp(noma, *nomb) == 0, "the same cells in the same order");
    ++nomb;
    const tavlo::Case& x = a.cellule(i);
    const tavlo::Case& y = b.cellule(i);
    verifie(x.x == y.x && x.y == y.y && x.lig == y.lig && x.col == y.col, "the same positions");
    verifie(x.val == y.val && x.fixe == y.fixe && x.sol == y.sol && x.niv == y.niv, "the same givens");
    if (x.fixe) verifie(x.val == x.sol && x.val >= 1 && x.val <= 6, "a given holds its value");
    for (int k = 0; k < tavlo::Voisinage::NB; ++k) {
      const std::int16_t v = a.voisin(i, k);
      verifie(v >= 0 && v <= a.nbcases() && v != i, "a neighbour is another cell");
    }
  }
  verifie(i == a.nbcases() && nomb == b.cases().end(), "as many names as cells");

  if (a.nbcases() > CASESSOLVEUR) return 0;
  const tavlo::Resolution r = tavlo::resous(a);
  verifie(r.solutions >= 0 && r.solutions <= 2, "solutions are counted to two");
  verifie(!r.raisonnement || r.solutions == 1, "reasoning finds only a unique solution");
  if (r.solutions != 1) return 0;
  verifie(r.valeurs.size() == static_cast<std::size_t>(a.nbcases()) + 1, "one value per cell");
  for (std::int16_t i = 1; i <= a.nbcases(); ++i) {
    const std::int16_t v = r.valeurs[static_cast<std::size_t>(i)];
    verifie(v >= 1 && v <= 6, "a solution fills every cell");
    if (a.estfixe(i)) verifie(v == a.valeur(i), "a solution keeps the givens");
    for (int k = 0; k < tavlo::Voisinage::NB; ++k) {
      const std::int16_t n = a.voisin(i, k);
      if (n > 0) verifie(r.valeurs[static_cast<std::size_t>(n)] != v, "touching cells differ");
    }
  }
  return 0;
}
