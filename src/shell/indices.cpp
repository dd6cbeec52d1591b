// The hint command and the hint on show.
#include "shell/indices.h"

#include <string>
#include <vector>

#include "core/etatjeu.h"
#include "core/solveur.h"
#include "platform/services.h"
#include "platform/systeme.h"
#include "settings/chargement.h"
#include "settings/reglages.h"
#include "shell/commandes.h"
#include "shell/chronos.h"
#include "shell/jeu.h"

namespace tavlo {
namespace {

struct Montre {
  Indice indice;
  bool actif = false;
  Chaine grille;  // the grid's name and level when it was given
  Chaine etat;    // the board then (etatjeu)
};

Montre& montre() {
  static Montre m;
  return m;
}

// The grid and its level, as "name,level".
void nomniveau(const Grille& g, Chaine& grille) {
  grille.affecte2(g.nom.texte(), ",");
  Chaine niveau;
  g.libelleniveau(niveau);
  grille.ajoute(niveau.texte());
}

// What identifies the board a hint was given for: the grid, its level and
// what the player has placed.
void empreinte(Grille& g, Chaine& grille, Chaine& etat) {
  nomniveau(g, grille);
  ecritetatjeu(g, etat);
}

// The solution of the grid in play: the generated grid's own, or for a
// catalogue grid the one its givens have (kept while the grid and its
// level stay the same).
const std::vector<std::int16_t>& solution(Grille& g) {
  const Reglages& r = reglages();
  const GrilleGeneree& gg = chargement().generee;
  if (r.grillecour == grillegeneree() && gg.code == r.code.texte()) return gg.solution;
  static Chaine pour;
  static std::vector<std::int16_t> valeurs;
  Chaine cle;
  nomniveau(g, cle);
  if (!pour.egale(cle.texte()) || valeurs.empty()) {
    valeurs = resous(g).valeurs;
    pour.affecte(cle.texte());
  }
  return valeurs;
}

// The sentence when no step can be shown.
const char* sansindice(const Grille& g, bool anglais) {
  if (g.toutrempli())
    return anglais ? "The grid is full: there is nothing left to hint at."
                   : "La grille est pleine\xA0: il n\x92y a plus rien \xE0 indiquer.";
  return anglais ? "No hint can be found for the board as it stands."
                 : "Aucun indice ne se d\xE9" "duit de la grille telle qu\x92" "elle est.";
}

}  // namespace

void montreindice() {
  Jeu& j = jeu();
  Reglages& r = reglages();
  if (r.grillecour < 1) return;
  Montre& m = montre();
  Grille& g = j.grille;
  const std::vector<std::int16_t>& s = solution(g);
  m.indice = s.empty() ? Indice{} : indice(g, s);
  std::string texte;
  if (m.indice.genre == GenreIndice::aucun) {
    m.actif = false;
    texte = sansindice(g, r.anglais);
  } else {
    m.actif = true;
    empreinte(g, m.grille, m.etat);
    std::int32_t& compte = r.indices[r.grillecour];
    if (compte < INDICESMAX) ++compte;
    texte = m.indice.texte(r.anglais);
  }
  j.aredessiner = true;
  // Once the outline is on screen; the box holds the stopwatch and refuses
  // play behind it like every box.
  systeme().apres([texte] {
    EnCommande c;
    TenueChrono t;
    message(texte.c_str(), ICONE_INFORMATION);
  });
}

void effaceindice() {
  Montre& m = montre();
  if (!m.actif) return;
  m.actif = false;
  jeu().aredessiner = true;
}

const Indice* indicemontre() {
  Montre& m = montre();
  if (!m.actif) return nullptr;
  Chaine grille, etat;
  empreinte(jeu().grille, grille, etat);
  if (!grille.egale(m.grille.texte()) || !etat.egale(m.etat.texte())) {
    m.actif = false;
    return nullptr;
  }
  return &m.indice;
}

}  // namespace tavlo
