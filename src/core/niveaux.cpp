// Grille: loading a definition and the seven levels. Every valued cell of a
// definition carries a tag; a level shows as givens the cells whose tag
// reaches its threshold. On loosely packed grids a shift raises the
// effective level of the easy levels, so they show fewer givens there.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/grille.h"
#include "core/lignedef.h"
#include "text/nombres.h"
#include "text/texte.h"

namespace tavlo {

namespace {

constexpr std::int16_t POURCENTS[7] = {75, 80, 85, 90, 95, 100, 120};

// The positions of a list's items by name, ignoring case, the first of equal
// names kept: what ListeChaines::cherche answers, without a walk per name.
class Noms {
public:
  explicit Noms(const ListeChaines& liste) {
    std::int16_t n = 0;
    for (const char* nom : liste) {
      if (n == ListeChaines::MAXITEMS) break;
      positions_.emplace(plie(nom), ++n);
    }
  }
  std::int16_t numero(const char* nom) const {
    const auto trouve = positions_.find(plie(nom));
    return trouve == positions_.end() ? 0 : trouve->second;
  }

private:
  static std::string plie(const char* nom) {
    std::string s(nom);
    for (char& c : s) c = majuscule(c);
    return s;
  }
  std::unordered_map<std::string, std::int16_t> positions_;
};

}  // namespace

void Grille::setfromgrivecdef(const ListeChaines& lignes) {
  vide();
  LigneDef d;
  std::string nomcase;
  // "name=value,tag" of each valued cell, the last line's for a cell given
  // twice, in the order the cells first come. Names are upper case and end
  // with their ":AB" or ":AF", so none is the start of another: written key
  // by key with ecritcle, the list would hold the same items, as many as it
  // has room for in that order, sorted by name.
  std::vector<std::string> items;
  std::unordered_map<std::string, std::size_t> itemde;
  {
    // One walk over the lines and one for each list built (by position and
    // appending at the end, each would walk the whole list once more).
    ListeChaines::Ajout centres(hexas_), cellules(cases_);
    for (const char* ligne : lignes) {
      if (!d.lit(ligne)) continue;
      if (d.groupe) centres.ajoute(d.texteetendu());
      if (!d.cellule) continue;
      nomcase.assign(d.texteetendu());
      nomcase += d.haut ? ":AB" : ":AF";
      cellules.ajoute(nomcase.c_str());
      if (d.val != 0) {
        std::string item = nomcase;
        item += '=';
        item += std::to_string(d.val);
        item += ',';
        item += std::to_string(d.niv);
        const auto [place, neuf] = itemde.emplace(nomcase, items.size());
        if (neuf) items.push_back(std::move(item));
        else items[place->second] = std::move(item);
        valeurspresentes_ = 1;
      }
    }
  }
  {
    ListeChaines::Ajout ajout(valeurs_);
    for (const std::string& item : items)
      if (!ajout.ajoute(item.c_str())) break;
  }
  valeurs_.trie();
  cases_.triunique();
  hexas_.triunique();
  assurelistes();
}

// ---- Levels ----

std::int16_t Grille::pourcentdeniveau(int k) { return k >= 1 && k <= 7 ? POURCENTS[k - 1] : 75; }

std::int16_t Grille::niveaudepourcent(int p) {
  for (int k = 1; k <= 7; ++k) {
    if (POURCENTS[k - 1] == p) return static_cast<std::int16_t>(k);
  }
  return 1;
}

std::int16_t Grille::calculedecalage() {
  assurelistes();
  int plus = 0;
  Chemin c;
  // hexas_.cherche() for each neighbour, in constant time.
  const Noms centres(hexas_);
  for (const char* centre : hexas_) {
    int entoures = 0;
    for (int k = 0; k < 6; ++k) {
      c.fixetexte(centre);
      c.fixecompte(k, static_cast<std::uint16_t>(c.compte(k) + 1));
      if (centres.numero(c.texteetendu()) != 0) ++entoures;
    }
    plus = std::max(plus, entoures);
  }
  return static_cast<std::int16_t>(std::min(3, 6 - plus));
}

bool Grille::niveau7disponible() {
  assurecases();
  assurevaleurs();
  bool a120 = false;
  bool a100 = false;
  for (std::size_t i = 1; i < tablecases_.size(); ++i) {
    a120 = a120 || tablecases_[i].niv == 120;
    a100 = a100 || tablecases_[i].niv == 100;
  }
  if (a120 && !a100) {
    for (Case& c : tablecases_) c.niv = std::min<std::int16_t>(c.niv, 100);
  }
  return a120 && a100;
}

void Grille::fixepourcent(std::int16_t p) {
  pourcentchoisi_ = p;
  resolu_ = 0;
  if (p == 120 && !niveau7disponible()) pourcentchoisi_ = 100;
}

void Grille::fixeniveau(std::int16_t k) {
  niveau_ = k;
  decalage_ = calculedecalage();
  if (k == 7) {
    niveaueff_ = niveauaffiche_ = niveau7disponible() ? 7 : 6;
  } else {
    niveaueff_ = static_cast<std::int16_t>(std::min(6, k + decalage_));
    niveauaffiche_ = k;
  }
  pourcentchoisi_ = pourcentdeniveau(k);
  pourcentapplique_ = pourcentdeniveau(niveaueff_);
  resolu_ = 1;
}

void Grille::resoutpourcent() {
  if (resolu_) return;
  if (pourcentchoisi_ <= 74) pourcentchoisi_ = 100;
  fixeniveau(niveaudepourcent(pourcentchoisi_));
}

void Grille::assurevaleurs() {
  if (valeursok_) return;
  assurecases();
  for (Case& c : tablecases_) {
    c.sol = c.niv = 0;
    c.fixe = 0;
  }
  if (valeurspresentes_) {
    // Each item split at its first "=" (separe), in one walk of the list, and
    // its name numbered as numero() would.
    const Noms numeros(cases_);
    std::string cle;
    Chaine valeur;
    for (const char* item : valeurs_) {
      const char* egal = std::strchr(item, '=');
      cle.assign(item, egal != nullptr ? static_cast<std::size_t>(egal - item) : 0);
      valeur.affecte(egal != nullptr ? egal + 1 : "");
      const std::int16_t i = numeros.numero(cle.c_str());
      if (!estcase(i)) continue;
      const std::int32_t v = entier(valeur.texte());
      const std::int32_t tag = entier(valeur.texte());
      // Only a value the rule knows makes a given; the definition reader
      // never writes another, but valeurs is a plain list.
      if (v < 1 || v > 6) continue;
      Case& c = modifiable(i);
      c.sol = static_cast<std::int16_t>(v);
      c.niv = static_cast<std::int16_t>(borne(tag, 0, 10000));
      c.fixe = 1;
    }
  }
  valeursok_ = 1;
  // A grid without values has no givens to show, and revealing would only
  // empty the cells the player filled.
  if (valeurspresentes_) revele(pourcentapplique_);
}

void Grille::revele(std::int16_t p) {
  for (std::size_t i = 1; i < tablecases_.size(); ++i) {
    Case& c = tablecases_[i];
    if (c.niv < p || c.sol <= 0) {
      c.val = 0;
      c.fixe = 0;
    } else {
      c.val = c.sol;
      c.fixe = 1;
    }
  }
  pourcentdernier_ = p;
}

void Grille::appliqueniveau() {
  if (!valeurspresentes_) {
    valeursok_ = 0;
    return;
  }
  assurevaleurs();
  resoutpourcent();
  if (pourcentapplique_ != pourcentdernier_) revele(pourcentapplique_);
}

void Grille::libelleniveau(Chaine& cible) const { cible.affecte(texteentier(niveauaffiche_)); }

}  // namespace tavlo
