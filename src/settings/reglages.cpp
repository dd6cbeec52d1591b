// Reading and writing the settings file.
#include "settings/reglages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "core/code.h"
#include "platform/fichier.h"
#include "platform/services.h"
#include "settings/chargement.h"
#include "settings/crochets.h"
#include "settings/textesstockes.h"
#include "text/nombres.h"
#include "text/texte.h"
#include "textes/messages.h"

namespace tavlo {

namespace {

constexpr const char* CLESFIXES[] = {"ver",  "lng",  "gri",   "tca", "top",
                                     "left", "chro", "cviz", "gcode", "gniv"};

// "gv" + n + ":" + letter, the key of a piece of grid n's state.
void clepiece(std::int16_t n, char lettre, Chaine& cible) {
  const char l[2] = {lettre, 0};
  cible.affecte2("gv", texteentier(n));
  cible.ajoute2(":", l);
}

void cletemps(std::int16_t n, Chaine& cible) { cible.affecte2("tps", texteentier(n)); }
void cleindices(std::int16_t n, Chaine& cible) { cible.affecte2("ind", texteentier(n)); }

// The length of the next piece of a state, longueur characters long: 60, or
// the rest when shorter. A value read back loses the spaces at its ends, so
// a piece never ends in one and the next never starts with one: at a run of
// spaces the piece goes on to the code after it, and is longer than 60 only
// then. Every piece but the last still holds 60 characters or more, so a
// state of 26 pieces' length still fits. (A state that begins or ends with
// a space, which no file gives, loses those.)
int longueurpiece(const char* reste, int longueur) {
  int taille = longueur < LONGUEURPIECE ? longueur : LONGUEURPIECE;
  while (taille < longueur && (reste[taille - 1] == ' ' || reste[taille] == ' ')) ++taille;
  return taille;
}

// The keys the reader looks at, folded to capitals; made once per number of
// grids, since every start and every save reads them.
const std::set<std::string>& clesconnues(std::int16_t nbgrilles) {
  static std::int16_t pour = -1;
  static std::set<std::string> cles;
  if (pour == nbgrilles) return cles;
  pour = nbgrilles;
  cles.clear();
  Chaine cle;
  const auto ajoute = [](const char* c) {
    std::string r(c);
    majuscules(r.data());
    cles.insert(std::move(r));
  };
  for (const char* c : CLESFIXES) ajoute(c);
  for (std::int16_t n = 1; n <= nbgrilles; ++n) {
    for (char l = 'A'; l < 'A' + NOMBREPIECES; ++l) {
      clepiece(n, l, cle);
      ajoute(cle.texte());
    }
    cletemps(n, cle);
    ajoute(cle.texte());
    cleindices(n, cle);
    ajoute(cle.texte());
  }
  return cles;
}

// The lines of the file that the reader can use: for each known key, the
// line a sorted list would give first for it (litcle finds the smallest
// line of a key; of lines equal but for case, the later one). Everything
// else is dropped as it is read, so that neither lines of noise nor a huge
// number of lines make the list, and its lookups, long.
bool litcles(const char* chemin, std::int16_t nbgrilles, ListeChaines& cible) {
  Fichier f;
  bool fin;
  if (!ouvrelecture(chemin, f, fin)) return false;
  const std::set<std::string>& connues = clesconnues(nbgrilles);
  std::map<std::string, std::string> lignes;
  Chaine ligne;
  std::string cle;
  while (!fin) {
    lireligne(f, ligne, fin);
    const char* debut = ligne.texte();
    while (*debut == ' ') ++debut;
    const char* egal = std::strchr(debut, '=');
    if (egal == nullptr) continue;
    cle.assign(debut, egal);
    majuscules(cle.data());
    if (!connues.contains(cle)) continue;
    std::string& place = lignes[cle];
    if (place.empty() || compare(ligne.texte(), place.c_str()) != 1) place = ligne.texte();
  }
  // One line per key: their order does not matter to litcle.
  ListeChaines::Ajout ajout(cible);
  for (const auto& [cle, texte] : lignes) ajout.ajoute(texte.c_str());
  return true;
}

// A 0/1 key: its default when the value is empty or absent, else whether
// the number is not 0.
bool drapeau(const ListeChaines& cles, const char* cle, bool defaut) {
  Chaine valeur;
  cles.litcle(cle, valeur);
  if (valeur.estvide()) return defaut;
  return entier(valeur.texte()) != 0;
}

// The cell size nearest t, the smaller on a tie.
std::int16_t tailleproche(std::int32_t t) {
  std::int16_t meilleure = 40;
  std::int64_t ecart = std::llabs(std::int64_t{t} - meilleure);
  for (const std::int16_t v : {50, 60, 70}) {
    const std::int64_t e = std::llabs(std::int64_t{t} - v);
    if (e < ecart) {
      ecart = e;
      meilleure = v;
    }
  }
  return meilleure;
}

// A position on the screen: taken when above 0 and within 16 bits.
void position(const ListeChaines& cles, const char* cle, std::int16_t& cible) {
  const std::int32_t v = cles.litentier(cle);
  if (entre(v, 1, 32767)) cible = static_cast<std::int16_t>(v);
}

// The current format: each grid's pieces "A" to "Z" up to the first missing
// one, its time and its hints. nbgrilles counts the generated grid.
void litparties(const ListeChaines& cles, std::int16_t nbgrilles, Reglages& r) {
  Chaine cle, piece, etat;
  for (std::int16_t n = 1; n <= nbgrilles; ++n) {
    cleindices(n, cle);
    const std::int32_t h = cles.litentier(cle.texte());
    r.indices[n] = entre(h, 0, INDICESMAX) ? h : 0;
    etat.vide();
    for (char l = 'A'; l < 'A' + NOMBREPIECES; ++l) {
      clepiece(n, l, cle);
      cles.litcle(cle.texte(), piece);
      if (piece.estvide()) break;
      etat.ajoute(piece.texte());
      // A state no save could have written describes no grid: none.
      if (etat.longueur() > LONGUEURETAT) {
        etat.vide();
        break;
      }
    }
    // The generated grid's item only when it has a state, so that a file
    // without one reads into the catalogue's five items as it always has.
    if (n < nbgrilles || etat.nonvide()) r.metpartie(n, etat.texte());
    if (r.temps == nullptr) continue;
    cletemps(n, cle);
    const std::int32_t s = cles.litentier(cle.texte());
    r.temps->remet(n, entre(s, 0, SECONDESMAX) ? s : 0);
  }
}

// The old format: "gri" was the grid number, a comma, and one digit per
// cell, 0 for an empty one; the digits become the codes of today.
void litancien(const ListeChaines& cles, Reglages& r) {
  Chaine etat;
  cles.litcle("gri", etat);
  otechamps(etat.texte(), 1);
  // The digits are a comma field: spaces in front are not part of it (and a
  // state could not keep them through a save).
  otespacesdebut(etat.texte());
  traduit(etat.texte(), "1234560", "ABCDEFG");
  if (etat.longueur() > LONGUEURETAT) etat.vide();
  r.metpartie(r.grillecour, etat.texte());
}

}  // namespace

Reglages::Reglages() {
  litligne(textes::messages, "title", 1, titre);
  titre.ajoute(texteentier(chargement().numversion));
  nomfichier.affecte2(titre.texte(), ".TXT");
}

Reglages& reglages() {
  static Reglages r;
  return r;
}

void Reglages::metpartie(std::int16_t n, const char* etat) {
  if (n < 1) return;
  {
    ListeChaines::Ajout ajout(parties);  // one walk, not one per item
    for (std::int16_t k = parties.nombre(); k < n; ++k) ajout.ajoute("");
  }
  parties.change(n, etat);
}

const char* Reglages::partie(std::int16_t n) const {
  const char* p = parties.element(n);
  return p != nullptr ? p : "";
}

std::int16_t grillegeneree() { return static_cast<std::int16_t>(chargement().nbgrilles + 1); }

void Reglages::remetdefauts() {
  code.vide();
  niveaugen = NIVEAUGENDEFAUT;
  for (std::int32_t& n : indices) n = 0;
  grillecour = 0;
  tca = 40;
  anglais = false;
  chro = true;
  cviz = false;
  gauche = 60;
  haut = 60;
  parties.efface();
}

void litreglages(Grille& g) {
  Reglages& r = reglages();
  // A first start speaks the desktop's language; a saved choice wins below.
  r.anglais = !bureaufrancais();
  const std::int16_t nbgrilles = chargement().nbgrilles;
  const std::int16_t generee = grillegeneree();
  r.grillecour = 0;
  r.parties.efface();
  r.code.vide();
  r.niveaugen = NIVEAUGENDEFAUT;
  for (std::int32_t& n : r.indices) n = 0;
  appelle(crochets().oubliedisposition);

  ListeChaines cles;
  if (litcles(r.nomfichier.texte(), generee, cles)) {
    const std::int32_t ver = cles.litentier("ver");
    // A code that does not read makes no grid: none, and nothing of it
    // is kept (its state could fit no grid).
    Chaine code;
    cles.litcle("gcode", code);
    Recette recette;
    const bool code_ok = ver > 1 && decodecode(code.texte(), recette) == ErreurCode::aucune;
    if (code_ok) {
      r.code.affecte(encodecode(recette).c_str());
      const std::int32_t niv = cles.litentier("gniv");
      if (entre(niv, 1, 7)) r.niveaugen = static_cast<std::int16_t>(niv);
    }
    // Another number would load one grid and save its state as another's.
    const std::int32_t gri = cles.litentier("gri");
    if (entre(gri, 1, nbgrilles) || (code_ok && gri == generee))
      r.grillecour = static_cast<std::int16_t>(gri);
    position(cles, "top", r.haut);
    position(cles, "left", r.gauche);
    Chaine lng;
    cles.litcle("lng", lng);
    if (lng.nonvide()) r.anglais = entier(lng.texte()) == 2;
    r.cviz = drapeau(cles, "cviz", false);
    r.chro = drapeau(cles, "chro", true);
    const std::int32_t t = cles.litentier("tca");
    if (t > 0 && t != r.tca) r.tca = tailleproche(t);
    appliquetca(r.tca, g);

    if (ver > 1) {
      litparties(cles, generee, r);
      if (!code_ok) {
        if (*r.partie(generee) != 0) r.metpartie(generee, "");
        r.indices[generee] = 0;
        if (r.temps != nullptr) r.temps->remet(generee, 0);
      }
    } else if (r.grillecour > 0) {
      litancien(cles, r);
    }
  }
  if (r.grillecour == 0) r.grillecour = 1;
}

bool ecritreglages() {
  const Reglages& r = reglages();
  ListeChaines l;
  Chaine ligne;
  ligne.affecte3("***-", r.titre.texte(), "-***");
  l.ajoutefin(ligne.texte());
  litligne(textes::messages, "settings-header", 1, ligne);
  l.ajoutefin(ligne.texte());

  ligne.affecte3(texteentier(vermaj), ".", texteentier(vermin));
  l.ecritcle("ver", ligne.texte());
  l.ecritcle("lng", texteentier(r.anglais ? 2 : 1));
  l.ecritcle("gri", texteentier(r.grillecour));
  l.ecritcle("tca", texteentier(r.tca));
  l.ecritcle("top", texteentier(r.haut));
  l.ecritcle("left", texteentier(r.gauche));
  l.ecritcle("vcr", "3");
  l.ecritcle("cmpd", datecompilation());
  l.ecritcle("chro", r.chro ? "1" : "0");
  l.ecritcle("cviz", r.cviz ? "1" : "0");
  if (r.code.nonvide()) {
    l.ecritcle("gcode", r.code.texte());
    l.ecritcle("gniv", texteentier(r.niveaugen));
  }

  const std::int16_t nbgrilles = grillegeneree();
  // Every grid with a state, those beyond with hints, and the generated
  // grid whenever it has a code.
  std::int16_t dernier = r.parties.nombre();
  for (std::int16_t n = 1; n <= nbgrilles; ++n)
    if (r.indices[n] > 0 || (n == nbgrilles && r.code.nonvide())) dernier = std::max(dernier, n);
  Chaine cle, piece;
  // The state lines go at the end in one walk of the list.
  ListeChaines::Ajout fin(l);
  for (std::int16_t n = 1; n <= dernier; ++n) {
    const char* etat = r.partie(n);
    // Longer than 26 pieces could not be read back whole: not written.
    const int longueur = static_cast<int>(longueurtexte(etat));
    char lettre = 'A';
    for (int debut = 0, taille; longueur <= LONGUEURETAT && debut < longueur; debut += taille) {
      taille = longueurpiece(etat + debut, longueur - debut);
      clepiece(n, lettre++, cle);
      piece.affecte(etat + debut);
      tronque(piece.texte(), static_cast<std::int16_t>(taille));
      ligne.affecte3(cle.texte(), "=", piece.texte());
      fin.ajoute(ligne.texte());
    }
    // The generated grid's time and hints only with its code: read back
    // without one, they would be dropped.
    if (n > nbgrilles || (n == nbgrilles && r.code.estvide())) continue;
    if (r.indices[n] > 0) {
      cleindices(n, cle);
      ligne.affecte3(cle.texte(), "=", texteentier(r.indices[n]));
      fin.ajoute(ligne.texte());
    }
    // Times as they always were: for the grids with an item, and for the
    // generated grid (its code is there).
    if (!r.chro || r.temps == nullptr || (n > r.parties.nombre() && n != nbgrilles)) continue;
    const std::int32_t s = r.temps->secondes(n);
    if (s <= 0) continue;
    cletemps(n, cle);
    ligne.affecte3(cle.texte(), "=", texteentier(s));
    fin.ajoute(ligne.texte());
  }
  return sauve(l, r.nomfichier.texte());
}

}  // namespace tavlo
