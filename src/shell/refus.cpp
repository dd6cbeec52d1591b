// The red mark of a refused move and its timer.
#include "shell/refus.h"

#include "platform/systeme.h"
#include "shell/fenetreprincipale.h"
#include "shell/jeu.h"

namespace tavlo {

Refus& refus() {
  static Refus r;
  return r;
}

void montrerefus(std::int16_t cellule, std::int16_t chiffre) {
  refus() = {cellule, chiffre};
  jeu().aredessiner = true;
  // Started again: the half second counts from the latest refusal.
  const Fen f = principale().fen;
  systeme().arreteminuterie(f, MINUTERIEREFUS);
  systeme().minuterie(f, MINUTERIEREFUS, DUREEREFUS);
}

void finrefus() {
  systeme().arreteminuterie(principale().fen, MINUTERIEREFUS);
  if (refus().cellule == 0) return;
  refus() = {};
  jeu().aredessiner = true;
}

}  // namespace tavlo
