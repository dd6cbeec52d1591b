// Fuzz target: grid codes as a player types them. Any text is refused with
// a reason the box can show, and a refusal changes nothing; a code that is
// taken names one recipe, which writes back as the same code once case,
// spaces and hyphens are set aside, and makes a grid with one solution that
// reasoning reaches at every level.
//
// The grid is made and checked for the two smaller sizes only: a band under
// the sanitizers takes most of a second, and the making is the same code
// at every size (the unit tests go through all of them).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/code.h"
#include "core/generation.h"
#include "core/solveur.h"
#include "propriete.h"
#include "text/listechaines.h"

using tavlofuzz::verifie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texte = tavlofuzz::texte(data, size);
  const tavlo::Recette avant{tavlo::Taille::grande, tavlo::Famille::serpent, 12345};
  tavlo::Recette r = avant;
  const tavlo::ErreurCode e = tavlo::decodecode(texte.c_str(), r);
  if (e != tavlo::ErreurCode::aucune) {
    verifie(r == avant, "a refused code changes nothing");
    verifie(*tavlo::texteerreurcode(e, true) != 0 && *tavlo::texteerreurcode(e, false) != 0,
            "a refusal has a reason in both languages");
    return 0;
  }
  std::string net;
  for (char c : texte)
    if (c != ' ' && c != '-' && c != '\t') net += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  verifie(tavlo::encodecode(r) == net, "a code taken writes back as itself");

  if (r.taille > tavlo::Taille::moyenne) return 0;
  tavlo::GrilleGeneree gg;
  verifie(tavlo::genere(r, gg) == tavlo::ErreurGeneration::aucune, "a code taken makes its grid");
  verifie(gg.code == net, "the grid carries its code");
  auto g = std::make_unique<tavlo::Grille>();
  tavlo::ListeChaines l;
  for (const std::string& d : gg.lignes) l.ajoutefin(d.c_str());
  g->setfromgrivecdef(l);
  g->construit();
  const tavlo::Plateau p(*g);
  for (std::int16_t k = 1; k <= 7; ++k) {
    g->fixeniveau(k);
    g->appliqueniveau();
    const tavlo::Resolution res = p.resous(tavlo::donneesde(*g));
    verifie(res.solutions == 1 && res.raisonnement, "one solution, by reasoning, at every level");
    verifie(res.valeurs == gg.solution, "the solution the grid was made with");
  }
  return 0;
}
