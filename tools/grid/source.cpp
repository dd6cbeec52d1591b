// Where tavlo-grid takes a grid from.
#include "source.h"

#include "core/code.h"
#include "core/etatjeu.h"
#include "core/grille.h"
#include "core/regles.h"
#include "platform/fichier.h"
#include "settings/chargement.h"
#include "text/texte.h"

namespace tavlo::outil {

namespace {

// Real grids have some dozens of lines; far more would only make the list
// searches of the core crawl and the 16-bit cell numbers overflow.
constexpr int LIGNESMAX = 1000;

}  // namespace

// Compares every built-in identifier through egalemaj and stops at the first match; no match gives
// false.
bool estintegree(const std::string& id) {
  for (const GrilleIntegree& g : grillesintegrees)
    if (egalemaj(g.id, id.c_str())) return true;
  return false;
}

// On a generation error only erreur is set and g is left as it was. On success g gets the
// generated lines and level NIVEAUCODE, but it is not built.
bool chargerecette(const Recette& r, Grille& g, GrilleGeneree& gg, std::string& erreur) {
  const ErreurGeneration e = genere(r, gg);
  if (e != ErreurGeneration::aucune) {
    erreur = texteerreur(e, true);
    return false;
  }
  ListeChaines lignes;
  for (const std::string& l : gg.lignes) lignes.ajoutefin(l.c_str());
  g.setfromgrivecdef(lignes);
  // prepare may later replace this level with d.niveau.
  g.fixeniveau(NIVEAUCODE);
  return true;
}

bool chargecode(const std::string& code, Grille& g, std::string& erreur) {
  Recette r;
  const ErreurCode e = decodecode(code.c_str(), r);
  if (e != ErreurCode::aucune) {
    erreur = texteerreurcode(e, true);
    return false;
  }
  GrilleGeneree gg;
  return chargerecette(r, g, gg, erreur);
}

// The order matters: a source that is both a built-in identifier and a valid code loads as
// built-in, and only what is neither is read as a file.
bool prepare(const Demande& d, Grille& g, std::string& erreur) {
  Recette r;
  if (d.integreepermise && estintegree(d.source)) {
    metgrille(d.source.c_str(), g);
  } else if (d.integreepermise && decodecode(d.source.c_str(), r) == ErreurCode::aucune) {
    GrilleGeneree gg;
    if (!chargerecette(r, g, gg, erreur)) return false;
  } else {
    ListeChaines lignes;
    if (!charge(lignes, d.source.c_str())) {
      erreur = "cannot read " + d.source;
      // Decodes again only to say why the source was not taken as a code.
      if (d.integreepermise)
        erreur += std::string(" (nor is it a built-in grid or a grid code: ") +
                  texteerreurcode(decodecode(d.source.c_str(), r), true) + ")";
      return false;
    }
    if (lignes.nombre() > LIGNESMAX) {
      erreur = d.source + " has more than " + std::to_string(LIGNESMAX) + " definition lines";
      return false;
    }
    g.setfromgrivecdef(lignes);
  }
  // The level is set before construit so that the build uses it.
  if (d.niveau) g.fixeniveau(static_cast<std::int16_t>(*d.niveau));
  g.construit();
  g.assurevoisins();
  if (d.etat) {
    litetatjeu(g, d.etat->c_str());
    // The state is read once the neighbour table exists.
    g.construit();  // applies the queued records of the state
  }
  // Candidates come last so they reflect the applied state.
  recalculepossibles(g);
  return true;
}

}  // namespace tavlo::outil
