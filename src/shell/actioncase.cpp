// Placing, erasing, refusing, with their sounds.
#include "shell/actioncase.h"

#include "core/regles.h"
#include "drawing/pointeurs.h"
#include "platform/systeme.h"
#include "shell/choix.h"
#include "shell/jeu.h"
#include "shell/refus.h"

namespace tavlo {

void bipsrefus() {
  systeme().bip(800, 5);
  systeme().bip(1200, 5);
}

void actioncase() {
  Jeu& j = jeu();
  const std::int16_t c = j.casecour;
  const Jugement r = juge(j.grille, c, j.chiffre);
  switch (r.issue) {
    case Issue::placee:
      j.historique.note(Historique::PLACEMENT, r.valeur, c);
      if (r.resolue) j.bravo = true;
      j.aredessiner = true;
      break;
    case Issue::marquesotees:
      systeme().bip(200, 50);
      j.aredessiner = true;
      break;
    case Issue::donnee:
      j.chiffre = r.valeur;
      if (r.valeur >= 1 && r.valeur <= 6) choisit(r.valeur, false);
      break;
    case Issue::effacee: {
      j.historique.note(Historique::EFFACEMENT, r.valeur, c);
      j.aredessiner = true;
      EtatPointeur& e = pointeurs().etat;
      e.effacement = true;
      choisitpointeur();
      systeme().bip(250, 80);
      systeme().bip(200, 80);
      systeme().bip(150, 80);
      e.effacement = false;
      choisitpointeur();
      break;
    }
    case Issue::refusee:
    case Issue::rien:
      // A cell number outside the grid never gets here: the caller hit a cell.
      bipsrefus();
      // After the beeps: the half second is the mark's time on the screen.
      montrerefus(c, j.chiffre);
      break;
  }
}

}  // namespace tavlo
