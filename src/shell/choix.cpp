// Number selection and the key poll.
#include "shell/choix.h"

#include "drawing/pointeurs.h"
#include "platform/systeme.h"
#include "shell/actioncase.h"
#include "shell/commandes.h"
#include "shell/jeu.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

std::int16_t serie = 0;

void compte(std::int16_t n) {
  const bool avant = etataffichage.surbrillance;
  if (n == NOMBRELIENS) {
    serie = static_cast<std::int16_t>(borne(serie + 1, 1, SERIELIENS));
    if (serie == SERIELIENS) etataffichage.surbrillance = true;
  } else {
    serie = 0;
    etataffichage.surbrillance = false;
  }
  if (etataffichage.surbrillance != avant) jeu().aredessiner = true;
}

void montrechiffre() {
  pointeurs().etat.chiffre = jeu().chiffre;
  choisitpointeur();
}

// The first digit key 0..6 from base that counts.
bool premiere(std::int32_t base) {
  Systeme& s = systeme();
  for (std::int16_t k = 0; k <= 6; ++k)
    if (s.touche(base + k)) {
      choisit(k, true);
      return true;
    }
  return false;
}

// While a box is open the keys choose nothing: every key is read (so that
// none acts once the box is gone), and a press is refused with two short
// beeps, once however long the key is held.
bool refusee = false;

void refusetouches() {
  Systeme& s = systeme();
  bool une = s.touche(TOUCHE_TAB);
  for (std::int32_t base : {TOUCHE_0, TOUCHE_PAVE0})
    for (std::int32_t k = 0; k <= 6; ++k) une = s.touche(base + k) || une;
  if (une && !refusee) bipsrefus();
  refusee = une;
}

}  // namespace

std::int16_t serieliens() { return serie; }
void remetchoix() {
  serie = 0;
  refusee = false;
}

void choisit(std::int16_t n, bool clavier) {
  if (n < 0 || n > 6) return;
  Jeu& j = jeu();
  const std::int16_t avant = j.chiffre;
  j.chiffre = n;
  if (!clavier || avant != n) j.aredessiner = true;
  compte(n);
  montrechiffre();
}

void touches() {
  if (entrees().encommande >= 1) {
    refusetouches();
    return;
  }
  // A key that acted here and is still held when a box opens (the digit that
  // completed the grid, say) is not refused: only presses meant for the box are.
  const bool chiffre = premiere(TOUCHE_0);
  const bool pave = premiere(TOUCHE_PAVE0);
  const bool tab = systeme().touche(TOUCHE_TAB);
  if (tab)
    choisit(static_cast<std::int16_t>(jeu().chiffre >= 6 || jeu().chiffre < 1 ? 1 : jeu().chiffre + 1),
            true);
  refusee = chiffre || pave || tab;
}

}  // namespace tavlo
