// Fuzz target: a game-state text applied to one of the built-in grids, as a
// saved state is when its grid loads. Givens never change, whatever the
// text; a text that does not fit leaves only the givens; and the state the
// grid then holds, written and read back, is the same state.
//
// The grids are built once: a run only puts its grid back to the givens.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/etatjeu.h"
#include "core/grille.h"
#include "propriete.h"
#include "settings/chargement.h"

using tavlofuzz::verifie;

namespace {

struct Integree {
  tavlo::Grille g;
  std::vector<std::int16_t> donnees;  // by cell: the given's value, 0 for a free cell
};

std::vector<std::unique_ptr<Integree>>& integrees() {
  static std::vector<std::unique_ptr<Integree>> v = [] {
    std::vector<std::unique_ptr<Integree>> r;
    for (const tavlo::GrilleIntegree& gi : tavlo::grillesintegrees) {
      auto e = std::make_unique<Integree>();
      tavlo::chargement().dernier.vide();  // each grid into its own Grille
      tavlo::metgrille(gi.id, e->g);
      e->g.construit();
      e->donnees.assign(static_cast<std::size_t>(e->g.nbcases()) + 1, 0);
      for (std::int16_t i = 1; i <= e->g.nbcases(); ++i)
        if (e->g.estfixe(i)) e->donnees[static_cast<std::size_t>(i)] = e->g.valeur(i);
      r.push_back(std::move(e));
    }
    return r;
  }();
  return v;
}

void auxdonnees(tavlo::Grille& g) {
  g.retourfixes();
  g.effacetoutesmarques();
  tavlo::evenements().efface();
}

void donneesintactes(const Integree& e, const char* quand) {
  for (std::int16_t i = 1; i <= e.g.nbcases(); ++i) {
    const std::int16_t d = e.donnees[static_cast<std::size_t>(i)];
    verifie(e.g.estfixe(i) == (d != 0), quand);
    if (d != 0) verifie(e.g.valeur(i) == d, quand);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  auto& grilles = integrees();
  Integree& e = *grilles[data[0] % grilles.size()];
  tavlo::Grille& g = e.g;
  const std::string texte = tavlofuzz::texte(data + 1, size - 1);

  auxdonnees(g);
  const bool convient = tavlo::litetatjeu(g, texte.c_str());
  donneesintactes(e, "a read never changes a given");
  if (!convient) {
    verifie(tavlo::evenements().estvide() && !g.ademarques(), "a text that does not fit leaves nothing");
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      verifie(g.estfixe(i) || g.estvide(i), "a text that does not fit leaves only the givens");
  }
  g.construit();
  donneesintactes(e, "the queued records never change a given");

  tavlo::Chaine ecrit;
  tavlo::ecritetatjeu(g, ecrit);
  auxdonnees(g);
  verifie(tavlo::litetatjeu(g, ecrit.texte()), "a written state fits its grid");
  g.construit();
  donneesintactes(e, "a written state keeps the givens");
  tavlo::Chaine relu;
  tavlo::ecritetatjeu(g, relu);
  verifie(std::string(relu.texte()) == ecrit.texte(), "a state written and read back is the same");
  return 0;
}
