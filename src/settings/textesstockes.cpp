// Looking up stored texts and unscrambling their lines.
#include "settings/textesstockes.h"

#include "text/debrouille.h"
#include "text/nombres.h"
#include "text/texte.h"

namespace tavlo {

// Compares each of the first r.nombre entries with nom through egalemaj and returns the first
// match. It returns null when none matches, and so also when r.nombre is 0 or below.
const TexteStocke* cherchetexte(const RecueilTextes& r, const char* nom) {
  for (std::int16_t k = 0; k < r.nombre; ++k)
    if (egalemaj(r.textes[k].nom, nom)) return &r.textes[k];
  return nullptr;
}

// Lines are numbered from 1. It returns null for a null text or for n outside 1..t->nombre, so the
// result of cherchetexte can be passed in unchecked.
const char* lignebrouillee(const TexteStocke* t, std::int16_t n) {
  if (t == nullptr || n < 1 || n > t->nombre) return nullptr;
  return t->lignes[n - 1];
}

bool litligne(const RecueilTextes& r, const char* nom, std::int16_t n, Chaine& cible) {
  const char* l = lignebrouillee(cherchetexte(r, nom), n);
  // cible is emptied on failure, so a caller never reads text left from an earlier call.
  if (l == nullptr) {
    cible.vide();
    return false;
  }
  cible.affecte(debrouille(l));
  return true;
}

void ajoutelignes(const TexteStocke* t, ListeChaines& cible) {
  if (t == nullptr) return;
  ListeChaines::Ajout ajout(cible);
  // The numbers from positions start at 1, hence n - 1. One Ajout serves every line, which are
  // appended in stored order.
  for (const std::int16_t n : positions(t->nombre)) ajout.ajoute(debrouille(t->lignes[n - 1]));
}

}  // namespace tavlo
