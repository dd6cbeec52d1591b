// The keyboard cursor, playing at it, and the shortcuts.
#include "shell/clavier.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "rendering/affichage.h"
#include "shell/actioncase.h"
#include "shell/indices.h"
#include "shell/cadrage.h"
#include "shell/choix.h"
#include "shell/commandes.h"
#include "shell/fenetreprincipale.h"
#include "shell/jeu.h"

namespace tavlo {
namespace {

// The digit 0..9 of a main-keyboard or keypad key, -1 for any other key.
int chiffrede(std::int32_t k) {
  if (k >= TOUCHE_0 && k <= TOUCHE_0 + 9) return k - TOUCHE_0;
  if (k >= TOUCHE_PAVE0 && k <= TOUCHE_PAVE0 + 9) return k - TOUCHE_PAVE0;
  return -1;
}

bool valide(const CurseurClavier& c, const Grille& g) {
  return g.estcase(c.cellule) && std::strcmp(c.grille.texte(), g.nom.texte()) == 0;
}

std::int32_t pasvers(std::int32_t manque, std::int32_t taille) {
  return (manque + taille - 1) / taille;
}

// A panned grid moves, as its arrows move it, until the cursor's cell lies
// a cell size inside the part of the window on the screen.
void suitcurseur(std::int16_t i) {
  Cadrage& k = cadrage();
  Grille& g = jeu().grille;
  if ((k.OX == 0 && k.OY == 0) || !g.estcase(i)) return;
  const Canevas& c = principale().grille;
  const std::int32_t t = g.taille();
  const std::int32_t x = c.origx() + g.xdecase(i), y = c.origy() - g.ydecase(i);
  const std::int32_t gauche = Cadrage::X0 + t, droite = Cadrage::X0 + k.L + k.R - k.OX - t;
  const std::int32_t haut = t, bas = k.T + k.B - k.OY - t;
  float dx = 0, dy = 0;
  if (k.OX > 0 && x < gauche) dx = static_cast<float>(pasvers(gauche - x, t));
  else if (k.OX > 0 && x > droite) dx = -static_cast<float>(pasvers(x - droite, t));
  if (k.OY > 0 && y < haut) dy = -static_cast<float>(pasvers(haut - y, t));
  else if (k.OY > 0 && y > bas) dy = static_cast<float>(pasvers(y - bas, t));
  if (dx == 0 && dy == 0) return;
  k.decalx += dx;
  k.decaly += dy;
  jeu().dispositionok = false;  // the layout keeps the offsets within the grid
}

void fleche(std::int32_t touche) {
  CurseurClavier& c = curseurclavier();
  Jeu& j = jeu();
  Grille& g = j.grille;
  if (!valide(c, g)) {
    c.cellule = casecentrale(g);
    c.grille.affecte(g.nom.texte());
    if (c.cellule == 0) return;
  } else if (c.montre) {
    c.cellule = deplacecurseur(g, c.cellule, touche);
  }
  c.montre = true;
  c.souris = systeme().souris();
  suitcurseur(c.cellule);
  j.aredessiner = true;
}

// Shift+digit: mark n toggled, as the right click on it; 0 writes all six,
// or clears them when all six are there. Marks are not moves: no history.
void marque(std::int16_t i, int n) {
  Jeu& j = jeu();
  j.casecour = i;
  j.aredessiner = true;
  if (n >= 1) j.grille.basculemarque(i, static_cast<std::int16_t>(n));
  else j.grille.fixemarques(i, j.grille.marques(i) == Grille::TOUTES ? 0 : Grille::TOUTES);
}

// Backspace and Delete: a click with the eraser, which stays the number
// chosen only if the click chose it (a given picks its own value).
void efface(std::int16_t i) {
  Jeu& j = jeu();
  const std::int16_t avant = j.chiffre;
  j.chiffre = 0;
  cliquecase(i);
  if (j.chiffre == 0) j.chiffre = avant;
}

// The shortcut's command for this key in the current mode, 0 for none.
std::int16_t raccourci(std::int32_t k, bool ctrl, bool maj) {
  const std::int16_t mode = etataffichage.modeaff;
  if (ctrl) {
    if (k == 'Q') return 22;
    if (mode == MODE_PAGES) return 0;
    if (k == 'N') return 37;
    if (k == 'L') return 39;
    if (mode != MODE_JEU) return 0;
    if (k == 'Z') return maj ? 9 : 8;
    if (k == 'Y') return 9;
    if (k == 'S') return 29;
    return 0;
  }
  if (mode == MODE_PAGES) {
    if (k == TOUCHE_ECHAP) return 23;
    if (k == TOUCHE_PAGEPREC) return 25;
    if (k == TOUCHE_PAGESUIV) return 26;
    return 0;
  }
  if (k == 'H' && !maj && mode == MODE_JEU) return 38;
  return k == TOUCHE_F1 ? 24 : 0;
}

}  // namespace

CurseurClavier& curseurclavier() {
  static CurseurClavier c;
  return c;
}

std::int16_t casecurseur() {
  const CurseurClavier& c = curseurclavier();
  return c.montre && valide(c, jeu().grille) ? c.cellule : 0;
}

std::int16_t casecentrale(Grille& g) {
  g.assurepositions();
  const std::int16_t n = g.nbcases();
  if (n < 1) return 0;
  std::int32_t xmin = g.xdecase(1), xmax = xmin, ymin = g.ydecase(1), ymax = ymin;
  for (std::int16_t i = 2; i <= n; ++i) {
    xmin = std::min<std::int32_t>(xmin, g.xdecase(i));
    xmax = std::max<std::int32_t>(xmax, g.xdecase(i));
    ymin = std::min<std::int32_t>(ymin, g.ydecase(i));
    ymax = std::max<std::int32_t>(ymax, g.ydecase(i));
  }
  // Doubled, so that the centre stays whole.
  const std::int64_t cx = xmin + xmax, cy = ymin + ymax;
  std::int16_t meilleure = 1;
  std::int64_t record = -1;
  for (std::int16_t i = 1; i <= n; ++i) {
    const std::int64_t dx = 2 * g.xdecase(i) - cx, dy = 2 * g.ydecase(i) - cy;
    const std::int64_t d = dx * dx + dy * dy;
    if (record < 0 || d < record) {
      record = d;
      meilleure = i;
    }
  }
  return meilleure;
}

std::int16_t deplacecurseur(Grille& g, std::int16_t i, std::int32_t touche) {
  g.assurepositions();
  if (!g.estcase(i)) return i;
  const Case d = g.cellule(i);
  const bool ligne = touche == TOUCHE_GAUCHE || touche == TOUCHE_DROITE;
  if (!ligne && touche != TOUCHE_HAUT && touche != TOUCHE_BAS) return i;
  // Rows count from the top: up is towards a smaller row.
  const int sens = touche == TOUCHE_GAUCHE || touche == TOUCHE_HAUT ? -1 : 1;
  std::int16_t meilleure = i;
  std::tuple<int, int, int> record{};
  for (std::int16_t k = 1; k <= g.nbcases(); ++k) {
    const Case& c = g.cellule(k);
    std::tuple<int, int, int> cle;
    if (ligne) {
      if (c.lig != d.lig || (c.col - d.col) * sens <= 0) continue;
      cle = {std::abs(c.col - d.col), 0, 0};
    } else {
      if ((c.lig - d.lig) * sens <= 0) continue;
      cle = {std::abs(c.lig - d.lig), std::abs(c.x - d.x), c.col};
    }
    if (meilleure == i || cle < record) {
      record = cle;
      meilleure = k;
    }
  }
  return meilleure;
}

void toucheclavier(const Message& m) {
  const std::int32_t k = m.param;
  const bool ctrl = (m.modificateurs & MOD_CTRL) != 0, maj = (m.modificateurs & MOD_MAJ) != 0;
  if (const std::int16_t id = raccourci(k, ctrl, maj); id != 0) {
    commande(id);
    if (!systeme().afocus(principale().fen)) systeme().donnefocus(principale().fen);
    return;
  }
  if (ctrl || etataffichage.modeaff != MODE_JEU) return;
  if (k == TOUCHE_ECHAP) {
    effaceindice();
    return;
  }
  CurseurClavier& c = curseurclavier();
  const int n = chiffrede(k);
  const bool versfleche = k >= TOUCHE_GAUCHE && k <= TOUCHE_BAS;
  const bool gomme = k == TOUCHE_RETOUR || k == TOUCHE_SUPPR;
  if (!versfleche && !gomme && (n < 0 || n > 6)) return;
  // Without the cursor a digit only chooses the number, as it always has.
  if (!versfleche && casecurseur() == 0) return;
  // The grid takes no key while a box is open, as it takes no click. A digit
  // is refused by the key poll, which beeps once however long it is held.
  if (entrees().encommande >= 1) {
    if (versfleche || gomme) bipsrefus();
    return;
  }
  if (versfleche) fleche(k);
  else if (gomme) efface(c.cellule);
  else if (maj) marque(c.cellule, n);
  else c.ajouer = static_cast<std::int16_t>(n);
}

void joueaucurseur() {
  CurseurClavier& c = curseurclavier();
  const std::int16_t n = std::exchange(c.ajouer, -1);
  if (n < 0 || casecurseur() == 0 || etataffichage.modeaff != MODE_JEU) return;
  // The poll has chosen the digit, unless a lower one was held down too.
  if (jeu().chiffre != n) choisit(n, true);
  cliquecase(c.cellule);
}

void notecase(std::int16_t i) {
  if (i == 0) return;
  CurseurClavier& c = curseurclavier();
  c.cellule = i;
  c.grille.affecte(jeu().grille.nom.texte());
}

void cachecurseur() {
  CurseurClavier& c = curseurclavier();
  if (!c.montre) return;
  c.montre = false;
  jeu().aredessiner = true;
}

void sourisbouge(Point ecran) {
  const CurseurClavier& c = curseurclavier();
  if (c.montre && (ecran.x != c.souris.x || ecran.y != c.souris.y)) cachecurseur();
}

}  // namespace tavlo
