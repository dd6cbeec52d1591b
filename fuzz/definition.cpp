// Fuzz target: grid definition lines through the complete build, a level and
// the solver. One line of input is one line of a definition as the built-in
// texts hold them (comma-separated, "%" suffixes); the first byte picks the
// level. Any text gives some grid and never a fault; building the same lines
// twice gives the same grid; a unique solution keeps the givens and breaks
// no rule.
//
// Only the first ENTREES entries (fields of the lines) make the grid. Three
// groups already make a fourth between them, partial groups, shared edges
// and neighbours across groups, and reach nearly every branch of the
// building that a large grid reaches; a large grid under the sanitizers
// costs milliseconds a run, and the fuzzer must try a thousand a second.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/solveur.h"
#include "propriete.h"
#include "settings/chargement.h"
#include "text/listechaines.h"

using tavlofuzz::verifie;

namespace {

// The solver's search grows fast with free cells; the grids below this size
// are where its decisions are many and quick.
constexpr int CASESSOLVEUR = 48;

// Entries read per run: a group brings six cells, a cell one.
constexpr std::int16_t ENTREES = 3;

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
  std::string ligne;
  for (std::size_t k = 1; k <= size; ++k) {
    const char c = k < size ? static_cast<char>(data[k]) : '\n';
    if (c != '\n' && c != '\r' && c != 0) {
      ligne += c;
      continue;
    }
    tavlo::ajoutedefinition(ligne.c_str(), defs);
    ligne.clear();
    if (defs.nombre() >= ENTREES) break;
  }
  while (defs.nombre() > ENTREES) defs.supprime(defs.nombre());

  // The neighbours, the dearest table, are made for the first build only:
  // the solver checks them.
  tavlo::Grille a, b;
  construit(defs, niveau, a);
  construit(defs, niveau, b);
  a.assurevoisins();
  verifie(a.nbcases() == b.nbcases() && a.nbhexas() == b.nbhexas() && a.nbgroupes() == b.nbgroupes(),
          "the same lines give the same counts");
  for (std::int16_t i = 1; i <= a.nbcases(); ++i) {
    const tavlo::Case& x = a.cellule(i);
    const tavlo::Case& y = b.cellule(i);
    verifie(std::string(a.cases().element(i)) == b.cases().element(i), "the same cells in the same order");
    verifie(x.x == y.x && x.y == y.y && x.lig == y.lig && x.col == y.col, "the same positions");
    verifie(x.val == y.val && x.fixe == y.fixe && x.sol == y.sol && x.niv == y.niv, "the same givens");
    if (x.fixe) verifie(x.val == x.sol && x.val >= 1 && x.val <= 6, "a given holds its value");
    for (int k = 0; k < tavlo::Voisinage::NB; ++k) {
      const std::int16_t v = a.voisin(i, k);
      verifie(v >= 0 && v <= a.nbcases() && v != i, "a neighbour is another cell");
    }
  }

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
