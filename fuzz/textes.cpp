// Fuzz target: stored-text decoding and number parsing. A text scrambled as
// the build stores it comes back unscrambled byte for byte; any text
// unscrambles without fault; a number written as text reads back as itself,
// and any text reads as some number, leaving the rest of its fields.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "brouille.h"
#include "propriete.h"
#include "text/chaine.h"
#include "text/debrouille.h"
#include "text/nombres.h"

using tavlofuzz::verifie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A Chaine ends at its first zero byte; so do stored texts.
  const std::string clair = tavlofuzz::texte(data, size);

  tavlo::Chaine stocke;
  tavlo::brouille(clair.c_str(), stocke);
  verifie(clair == tavlo::debrouille(stocke.texte()), "a scrambled text unscrambles to itself");
  const std::string quelconque(tavlo::debrouille(clair.c_str()));
  verifie(quelconque.size() == clair.size(), "unscrambling keeps the length");

  // The first field is read and taken out; what follows its comma stays,
  // less the spaces in front.
  tavlo::Chaine champs(clair.c_str());
  const std::int32_t lu = tavlo::entier(champs.texte());
  const char* reste = std::strchr(clair.c_str(), ',');
  if (reste == nullptr) {
    reste = "";
  } else {
    for (++reste; *reste == ' ';) ++reste;
  }
  verifie(std::strcmp(champs.texte(), reste) == 0, "the later fields stay");
  // A number written reads back as itself, whatever text it came from.
  tavlo::Chaine nombre(tavlo::texteentier(lu));
  verifie(tavlo::entier(nombre.texte()) == lu, "a number read back is itself");
  if (size >= 4) {
    std::int32_t n;
    std::memcpy(&n, data, 4);
    tavlo::Chaine t(tavlo::texteentier(n));
    verifie(tavlo::entier(t.texte()) == n, "a number written reads back");
    const auto largeur = static_cast<std::int16_t>(static_cast<int>(size % 16) - 2);
    tavlo::Chaine z(tavlo::texteentierzero(n, largeur));
    verifie(z.longueur() == (largeur < 0 ? 0 : largeur > 11 ? 11 : largeur),
            "a padded number has its width");
  }
  return 0;
}
