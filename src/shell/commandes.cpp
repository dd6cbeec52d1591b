// The command table, clicks, drags, marked points and the help pages.
#include "shell/commandes.h"

#include <algorithm>
#include <utility>

#include "core/etatjeu.h"
#include "core/regles.h"
#include "drawing/pointeurs.h"
#include "platform/services.h"
#include "rendering/affichage.h"
#include "settings/chargement.h"
#include "settings/messages.h"
#include "settings/reglages.h"
#include "shell/actioncase.h"
#include "shell/bulle.h"
#include "shell/cadrage.h"
#include "shell/choix.h"
#include "shell/clavier.h"
#include "shell/chronos.h"
#include "shell/fenetreprincipale.h"
#include "shell/indices.h"
#include "shell/nouvellegrille.h"
#include "shell/jeu.h"
#include "shell/panneau.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

// Fills message q from the message table, shows it as a question box in the given style and
// returns the player's answer, true on Yes.
bool demande(std::int16_t q, std::uint32_t style) {
  Chaine t;
  return question(textemessage(t, q).texte(), style);
}

// The new size goes into the settings first, then the panel's states are refreshed, all of the
// window's buffers are freed, and the size and then the current style are applied to the grid
// before the redraw.
void changetca(std::int16_t tca) {
  Jeu& j = jeu();
  reglages().tca = tca;
  panneau().rafraichir = true;
  panneau().etatspanneau();
  principale().tampons.liberetout();
  appliquetca(tca, j.grille);
  appliquestyle(j.affichage, j.affichage.style);
  j.aredessiner = true;
}

// A chain of boxes: the grid's name and cell count, its details, then messages 15, 14, 3 and 13 in
// that order. Closing any box ends the chain, and only a run through all of them reaches the
// closing message 2.
void information() {
  TenueChrono t;
  Jeu& j = jeu();
  Chaine texte;
  // OK goes on to the next box; the other button closes the tour.
  constexpr std::uint32_t style = ICONE_INFORMATION | BOITE_FERMER;
  textemessage(texte, 7, j.grille.nom.texte(), texteentier(j.grille.nbcases()));
  if (!confirme(texte.texte(), style)) return;
  if (!confirme(texteinfogrille(texte).texte(), style)) return;
  for (std::int16_t n : {15, 14, 3, 13})
    if (!confirme(textemessage(texte, n).texte(), style)) return;
  message(textemessage(texte, 2).texte(), ICONE_INFORMATION);
}

// The question's second button is the default. Only on Yes does the tooltip go, the window
// minimise and the iconic state get set.
void pause() {
  TenueChrono t;
  if (!demande(8, ICONE_EXCLAMATION | DEFAUT_BOUTON2)) return;
  bulle().cache();
  systeme().montre(principale().fen, Montrer::minimise);
  fixeiconique(true);
}

// Undo history and the current grid's stopwatch are reset along with the cells, so undo cannot
// step back past the return to the givens.
void retourfixes() {
  TenueChrono t;
  if (!demande(10, ICONE_EXCLAMATION | DEFAUT_BOUTON2)) return;
  Jeu& j = jeu();
  j.grille.retourfixes();
  recalculepossibles(j.grille);
  j.historique.videhisto();
  chronos()[reglages().grillecour].raz();
  j.aredessiner = true;
}

// The language flips before the box opens, so the confirmation is already shown in the new
// language.
void langue() {
  Reglages& r = reglages();
  r.anglais = !r.anglais;
  systeme().langueboites(r.anglais);
  panneau().textesbulles();
  TenueChrono t;
  Chaine nom;
  message(textelangue(nom).texte(), ICONE_INFORMATION);
}

// With a grid loaded, its state and undo history are written into entrees() and its stopwatch
// stopped, for retourgrille to restore. Without a grid there is nothing to hold.
void montrepages() {
  Jeu& j = jeu();
  bulle().cache();
  etataffichage.surbrillance = false;
  if (reglages().grillecour > 0) {
    fixeactif(false);  // held while the pages are shown
    Entrees& e = entrees();
    ecritetatjeu(j.grille, e.etattenu);
    e.curseurtenu = j.historique.sauvehisto(e.histotenu);
  }
  j.page = 1;
  etataffichage.modeaff = MODE_PAGES;
  pointeurs().etat.pages = true;
  choisitpointeur();
  for (bool& a : etataffichage.fleches.actives) a = false;
  panneau().textesbulles();
  panneau().montrepanneau(Montrer::cache);
  cadrage().sansforme(principale().fen);
  j.aredessiner = true;
}

// The grid is reloaded from the settings, then overwritten with the state held over the pages,
// rebuilt and its possibles recomputed. A completed held grid has its stopwatch stopped again.
// With no current grid the window goes back to the empty mode and the history is cleared.
void retourgrille() {
  Jeu& j = jeu();
  bulle().cache();
  pointeurs().etat.pages = false;
  const std::int16_t n = reglages().grillecour;
  if (n < 1) {
    etataffichage.modeaff = MODE_VIDE;
    j.historique.videhisto();
  } else {
    chargegrille(n, "", false, j.grille);
    Entrees& e = entrees();
    litetatjeu(j.grille, e.etattenu.texte());
    j.grille.construit();
    recalculepossibles(j.grille);
    // The load ran the stopwatch for the state saved in the settings; the
    // state held over the pages may be a completed grid, whose time is over.
    if (j.grille.toutrempli()) chronos()[n].arrete();
    etataffichage.modeaff = MODE_JEU;
    j.historique.remethisto(e.curseurtenu, e.histotenu);
    panneau().textesbulles();
    panneau().montrepanneau(Montrer::montre);
    fixeactif(true);
  }
  choisitpointeur();
  j.aredessiner = true;
}

// Pages stay within 1..9: from page 9, tourne(1) gives borne(10, 1, 9) = 9.
void tourne(std::int16_t delta) {
  Jeu& j = jeu();
  j.page = static_cast<std::int16_t>(borne(j.page + delta, 1, 9));
  j.aredessiner = true;
}

// Only a successful load asks for a redraw.
void chargeparnumero(std::int16_t n) {
  if (chargegrille(n, "", true, jeu().grille)) jeu().aredessiner = true;
}

// Unknown ids do nothing. Ids 13..19 choose numbers 0..6. The cell size steps by 10 within 40..70,
// so from 65 id 10 gives min(75, 70) = 70. Grid buttons map 34, 31, 33, 32, 30 to grids 1 to 5.
void execute(std::int16_t id) {
  Jeu& j = jeu();
  switch (id) {
    case 2: case 3: case 4: case 5: cadrage().pas(id); break;
    case 8:
      j.historique.annule(j.grille);
      j.aredessiner = true;
      break;
    case 9:
      j.historique.refait(j.grille);
      j.aredessiner = true;
      break;
    case 10: changetca(static_cast<std::int16_t>(std::min(reglages().tca + 10, 70))); break;
    case 12: information(); break;
    case 13: case 14: case 15: case 16: case 17: case 18: case 19:
      choisit(static_cast<std::int16_t>(id - 13), false);
      break;
    case 20: pause(); break;
    case 21: changetca(static_cast<std::int16_t>(std::max(reglages().tca - 10, 40))); break;
    case 22: procedure(principale().fen, {Msg::ferme}); break;
    case 23: retourgrille(); break;
    case 24: montrepages(); break;
    case 25: tourne(-1); break;
    case 26: tourne(1); break;
    case 27: retourfixes(); break;
    case 29: {
      TenueChrono t;
      sauveavecquestion(11);
      break;
    }
    case 30: chargeparnumero(5); break;
    case 31: chargeparnumero(2); break;
    case 32: chargeparnumero(4); break;
    case 33: chargeparnumero(3); break;
    case 34: chargeparnumero(1); break;
    case 36: langue(); break;
    case 37: nouvellegrille(false); break;
    case 38:
      if (etataffichage.modeaff == MODE_JEU) montreindice();
      break;
    case 39:
      if (etataffichage.modeaff != MODE_PAGES) nouvellegrille(true);
      break;
    default: break;
  }
}

}  // namespace

// A single function-local instance shared by every caller.
Entrees& entrees() {
  static Entrees e;
  return e;
}

// Subtracts the canvas origin and flips y: with origin (100, 300), client (130, 250) gives (30,
// 50).
Point engrille(Point client) {
  const Canevas& c = principale().grille;
  return {client.x - c.origx(), c.origy() - client.y};
}

// With no current grid nothing is written and the result is true. Otherwise the state goes into
// the grid's entry and the whole settings file is rewritten.
bool enregistre() {
  Reglages& r = reglages();
  if (r.grillecour <= 0) return true;
  Chaine etat;
  ecritetatjeu(jeu().grille, etat);
  r.metpartie(r.grillecour, etat.texte());
  if (ecritreglages()) return true;
  signaleechec();
  return false;
}

void sauveavecquestion(std::int16_t q) {
  if (demande(q, ICONE_QUESTION)) enregistre();
}

// The guard lives through execute, so a command that opens a box keeps encommande at 1 or more and
// any command arriving meanwhile beeps.
void commande(std::int16_t id) {
  Entrees& e = entrees();
  if (e.encommande >= 1) {
    bipsrefus();
    return;
  }
  EnCommande c;
  execute(id);
}

namespace {

// Beyond this distance from the press, a press on a lattice point is a drag;
// within the smaller one, a click that marks the point.
constexpr std::int32_t SEUILGLISSE = 24, SEUILJALON = 5;

// The drag from the press to a client pixel, in grid pixels (y upward).
Point trajet(const Entrees& e, Point client) { return {client.x - e.bas.x, e.bas.y - client.y}; }

// Pans by what the grid has not yet followed of a drag.
void suit(Entrees& e, Point t) {
  // engage is set even for a zero move. Only the part of the drag not yet shown is panned: with
  // suivi (30, 0) and t (42, -5), the grid moves by (12, -5).
  e.engage = true;
  if (t.x == e.suivi.x && t.y == e.suivi.y) return;
  cadrage().glisse(t.x - e.suivi.x, t.y - e.suivi.y);
  e.suivi = t;
}

}  // namespace

// Each open command raises the counter, which the destructor lowers without letting it go below
// zero.
EnCommande::EnCommande() {
  ++entrees().encommande;
  bulle().cache();
}

// A drag can start only in game mode, from a lattice point that lies in no cell.
void appuigauche(Point client) {
  Entrees& e = entrees();
  e.souris = e.bas = client;
  e.basgrille = engrille(client);
  e.suivi = {0, 0};
  e.engage = false;
  Grille& g = jeu().grille;
  e.glissement = etataffichage.modeaff == MODE_JEU && g.caseen(e.basgrille.x, e.basgrille.y) == 0 &&
                 g.sommeten(e.basgrille.x, e.basgrille.y) != 0;
}

// Until the drag engages, the pointer must get more than 24 pixels from the press. After that,
// every move pans.
void glissegauche(Point client) {
  Entrees& e = entrees();
  if (!e.glissement) return;
  const Point t = trajet(e, client);
  if (!e.engage && distance(0, 0, t.x, t.y) <= SEUILGLISSE) return;
  suit(e, t);
}

// The order decides what a release means: a pan arrow first, then, in game mode only, the cell,
// the lattice point and the palette, each tested at the press position.
void clicgauche(Point client) {
  Entrees& e = entrees();
  e.haut = client;
  e.hautgrille = engrille(client);
  // A drag the grid already follows ends where it is: a release over a pan
  // arrow is not a click on it.
  const bool glissement = std::exchange(e.glissement, false) && e.engage;

  const Fleches& f = etataffichage.fleches;
  bool pris = false;
  // The arrows are skipped when a drag had engaged.
  for (int k = 0; k < 4 && !glissement; ++k) {
    const Rect& z = f.zones[k];
    if (f.actives[k] && client.x >= z.gauche && client.x <= z.droite && client.y >= z.haut &&
        client.y <= z.bas) {
      cadrage().pas(pasdefleche(k));
      pris = true;
    }
  }
  if (pris || etataffichage.modeaff != MODE_JEU) return;

  Jeu& j = jeu();
  const std::int16_t cellule = j.grille.caseen(e.basgrille.x, e.basgrille.y);
  if (cellule != 0) {
    cliquecase(cellule);
    return;
  }
  const std::int16_t point = j.grille.sommeten(e.basgrille.x, e.basgrille.y);
  if (point != 0) {
    // The grid may have followed the drag already: measured in client pixels.
    const Point t = trajet(e, client);
    const std::int32_t d = distance(0, 0, t.x, t.y);
    // A release beyond 24 pixels pans even if no move engaged the drag. Between 6 and 24 pixels
    // nothing happens.
    if (glissement || d > SEUILGLISSE) {
      suit(e, t);
    } else if (d <= SEUILJALON) {
      std::int16_t* jalons = j.jalons;
      // Clicking the newest marked point clears all three. Any other point is pushed in front and
      // the oldest dropped: [4, 7, 9] with point 2 becomes [2, 4, 7].
      if (jalons[0] == point) {
        jalons[0] = jalons[1] = jalons[2] = 0;
      } else {
        jalons[2] = jalons[1];
        jalons[1] = jalons[0];
        jalons[0] = point;
      }
      j.aredessiner = true;
    }
    return;
  }
  // Only palette numbers 1..6 choose a number. Anything else is ignored.
  const std::int16_t n = palette(client);
  if (n >= 1 && n <= 6) choisit(n, false);
}

// The possibles are recomputed before the cell action runs, and the keyboard cursor moves to the
// clicked cell.
void cliquecase(std::int16_t i) {
  Jeu& j = jeu();
  j.casecour = i;
  notecase(i);
  j.aredessiner = true;
  recalculepossibles(j.grille);
  actioncase();
}

void clicdroit() {
  if (etataffichage.modeaff != MODE_JEU) return;
  Jeu& j = jeu();
  // The last stored pointer position is used, not a press.
  const Point p = engrille(entrees().souris);
  const std::int16_t cellule = j.grille.caseen(p.x, p.y);
  if (cellule == 0) return;
  j.casecour = cellule;
  notecase(cellule);
  j.aredessiner = true;
  // With cviz off, the first right click on an unmarked cell fills all of its marks. Otherwise
  // only the mark under the pointer toggles, and none toggles if marqueen returns 0.
  if (!reglages().cviz && j.grille.marques(cellule) == 0) {
    j.grille.fixemarques(cellule, Grille::TOUTES);
    return;
  }
  const std::int16_t k = j.grille.marqueen(cellule, p.x, p.y);
  if (k != 0) j.grille.basculemarque(cellule, k);
}

}  // namespace tavlo
