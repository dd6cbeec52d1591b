// The New grid box, the making of a generated grid and its level.
#include "shell/nouvellegrille.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/code.h"
#include "core/generation.h"
#include "platform/services.h"
#include "platform/systeme.h"
#include "settings/chargement.h"
#include "settings/reglages.h"
#include "shell/chronos.h"
#include "shell/indices.h"
#include "shell/jeu.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

// The box's texts and the questions of this file, Windows-1252.
struct Textes {
  const char* titre;
  const char* taille;
  const char* forme;
  const char* niveau;
  const char* code;
  const char* annuler;
  const char* apeupres;  // "about 95 cells": before and after the number
  const char* cases;
  const char* aide;      // what the code field is for
  const char* votre;     // the code of the generated grid, when there is one
  const char* recommence;  // restart at another level: before the code, before the level, after
  const char* auniveau;
  const char* perdus;
  const char* infocode;  // the information lines
  const char* infoniveau;
  const char* infoindices;
  const char* infoctrl;
};

constexpr Textes FRANCAIS = {
    "Nouvelle grille",
    "_Taille\xA0:",
    "_Forme\xA0:",
    "_Niveau\xA0:",
    "_Code\xA0:",
    "_Annuler",
    " (environ ",
    "\xA0" "cases)",
    "Laissez le code vide pour une grille nouvelle,\nou tapez le code d\x92une grille pour la refaire.",
    "Le code de votre grille\xA0: ",
    "Recommencer la grille ",
    " au niveau ",
    "\xA0?\nLes chiffres que vous y avez plac\xE9s seront effac\xE9s.",
    "Code de la grille\xA0: ",
    "Niveau ",
    "Indices demand\xE9s pour cette grille\xA0: ",
    "N ou Ctrl+N cr\xE9" "e une grille nouvelle, Ctrl+L change le niveau de la v\xF4tre,\nH donne un indice.",
};

constexpr Textes ANGLAIS = {
    "New grid",
    "_Size:",
    "S_hape:",
    "_Level:",
    "Co_de:",
    "_Cancel",
    " (about ",
    " cells)",
    "Leave the code empty for a new grid,\nor type a grid's code to make that grid again.",
    "Your grid's code: ",
    "Start grid ",
    " again at level ",
    "?\nThe numbers you have placed in it will be erased.",
    "Grid code: ",
    "Level ",
    "Hints asked for in this grid: ",
    "N or Ctrl+N makes a new grid, Ctrl+L changes the level of yours,\nH gives a hint.",
};

const Textes& textes() { return reglages().anglais ? ANGLAIS : FRANCAIS; }

bool engeneree() { return reglages().grillecour == grillegeneree(); }

void prepare(FormulaireGrille& f, bool memegrille) {
  const Textes& t = textes();
  const bool en = reglages().anglais;
  f.titre = t.titre;
  f.libtaille = t.taille;
  f.libforme = t.forme;
  f.libniveau = t.niveau;
  f.libcode = t.code;
  f.ok = "_OK";
  f.annuler = t.annuler;
  f.tailles.clear();
  for (int k = 0; k < NBTAILLES; ++k) {
    const auto taille = static_cast<Taille>(k);
    f.tailles.push_back(std::string(nomtaille(taille, en)) + t.apeupres +
                        texteentier(casesenviron(taille)) + t.cases);
  }
  f.formes.clear();
  for (int k = 0; k < NBFAMILLES; ++k) f.formes.emplace_back(nomfamille(static_cast<Famille>(k), en));
  Recette r;
  if (recettegardee(r)) {
    f.taille = static_cast<int>(r.taille);
    f.forme = static_cast<int>(r.famille);
  } else {
    f.taille = static_cast<int>(Taille::moyenne);
    f.forme = static_cast<int>(Famille::bloc);
  }
  f.niveau = reglages().niveaugen;
  f.code.clear();
  if (memegrille && engeneree()) f.code = reglages().code.texte();
  f.focuscode = false;
  f.erreur = false;
  f.note = t.aide;
  if (reglages().code.nonvide()) f.note += std::string("\n") + t.votre + reglages().code.texte() + ".";
}

// Whether starting the generated grid again would erase something: numbers
// or marks placed in it (in play), or a saved state (not in play).
bool travailperdu() {
  const std::int16_t n = grillegeneree();
  if (reglages().grillecour != n) return *reglages().partie(n) != 0;
  Grille& g = jeu().grille;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if ((g.estremplie(i) && !g.estfixe(i)) || (!g.estremplie(i) && g.marques(i) != 0)) return true;
  return false;
}

// What OK asks for, once the box's fields are read: false when the box must
// show again (f.note then says why).
bool applique(FormulaireGrille& f) {
  Reglages& r = reglages();
  const bool en = r.anglais;
  const auto niveau = static_cast<std::int16_t>(borne(f.niveau, 1, 7));
  Recette recette;
  if (f.code.find_first_not_of(" \t-") == std::string::npos) {
    recette.taille = static_cast<Taille>(borne(f.taille, 0, NBTAILLES - 1));
    recette.famille = static_cast<Famille>(borne(f.forme, 0, NBFAMILLES - 1));
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch().count();
    recette.graine = grainede(static_cast<std::uint64_t>(maintenant) ^
                              (std::uint64_t{systeme().tictac()} << 32));
  } else {
    const ErreurCode e = decodecode(f.code.c_str(), recette);
    if (e != ErreurCode::aucune) {
      f.note = texteerreurcode(e, en);
      f.erreur = true;
      f.focuscode = true;
      return false;
    }
    // The generated grid of the settings: the same level takes it up where
    // it was saved; another level starts it again, after a question when
    // that erases play.
    Recette gardee;
    if (recettegardee(gardee) && gardee == recette) {
      if (niveau == r.niveaugen) {
        if (chargegrille(grillegeneree(), "", engeneree(), jeu().grille)) {
          effaceindice();
          jeu().aredessiner = true;
        }
        return true;
      }
      if (travailperdu()) {
        const Textes& t = textes();
        std::string q = std::string(t.recommence) + r.code.texte() + t.auniveau +
                        texteentier(niveau) + t.perdus;
        if (!question(q.c_str(), ICONE_QUESTION | DEFAUT_BOUTON2)) return true;
      }
    }
  }
  const ErreurGeneration e = chargegeneree(recette, niveau, true, jeu().grille);
  if (e != ErreurGeneration::aucune) {
    f.note = texteerreur(e, en);
    f.erreur = true;
    return false;
  }
  chronos()[grillegeneree()].raz();
  reglechronos();
  effaceindice();
  jeu().aredessiner = true;
  return true;
}

}  // namespace

void nouvellegrille(bool memegrille) {
  TenueChrono t;
  FormulaireGrille f;
  prepare(f, memegrille);
  while (systeme().formulairegrille(f)) {
    if (applique(f)) return;
  }
}

Chaine& nomgrillecour(Chaine& cible) {
  const Reglages& r = reglages();
  if (engeneree()) cible.affecte(r.code.texte());
  else cible.affecte(texteentier(r.grillecour));
  return cible;
}

Chaine& texteinfogrille(Chaine& cible) {
  const Reglages& r = reglages();
  const Textes& t = textes();
  const std::int16_t n = r.grillecour;
  cible.vide();
  if (engeneree()) {
    cible.affecte3(t.infocode, r.code.texte(), "\n");
    const GrilleGeneree& gg = chargement().generee;
    if (gg.code == r.code.texte()) {
      const std::string note = textenote(gg.notes[r.niveaugen], r.anglais);
      cible.ajoute3(t.infoniveau, texteentier(r.niveaugen), r.anglais ? ": " : "\xA0: ");
      cible.ajoute2(note.c_str(), "\n");
    }
  }
  const std::int32_t h = n >= 1 && n <= 7 ? r.indices[n] : 0;
  cible.ajoute3(t.infoindices, texteentier(h), "\n");
  cible.ajoute(t.infoctrl);
  return cible;
}

}  // namespace tavlo
