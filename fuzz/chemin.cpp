// Fuzz target: lattice path texts. Whatever the text, its canonical names
// name the point it reaches: reading either name back gives the same names
// and the same position, and the doubled coordinates of all three agree.
#include <cstddef>
#include <cstdint>
#include <string>

#include "geometry/chemin.h"
#include "geometry/noms.h"
#include "propriete.h"

using tavlofuzz::verifie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string texte = tavlofuzz::texte(data, size);
  tavlo::Chemin c;
  c.fixetexte(texte.c_str());
  c.normalise();
  verifie(c.estnormal(), "a normalised path says so");
  const std::string etendu(c.texteetendu());
  const std::string compact(c.textecompact());

  for (const std::string& nom : {etendu, compact}) {
    tavlo::Chemin d;
    d.fixetexte(nom.c_str());
    d.normalise();
    verifie(d.texteetendu() == etendu, "a canonical name reads back to itself");
    verifie(d.textecompact() == compact, "both canonical names agree");
    verifie(d.x() == c.x() && d.y() == c.y(), "a canonical name reaches the same point");
  }
  verifie(tavlo::doublees(texte.c_str()) == tavlo::doublees(compact.c_str()),
          "the doubled coordinates do not depend on the writing");
  return 0;
}
