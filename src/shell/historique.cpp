// The move history and its compaction.
#include "shell/historique.h"

#include "text/nombres.h"
#include "text/texte.h"

namespace tavlo {
namespace {

// A record read back; valide is false when its text is not a move.
struct Coup {
  bool valide = false;
  bool effacement = false;
  std::int16_t valeur = 0, cellule = 0;
};

// "/v3,17" or "v3,17"; any other form is not a move.
Coup lis(const Chaine& enregistrement) {
  // Read from a copy through a char pointer: the optional slash, the v, then the value and the
  // cell, so "/v3,17" is an erasure of 3 at cell 17.
  Chaine t(enregistrement);
  Coup c;
  char* p = t.texte();
  if (p[0] == '/') {
    c.effacement = true;
    ++p;
  }
  if (p[0] != 'v' && p[0] != 'V') return c;
  ++p;
  c.valide = true;
  c.valeur = static_cast<std::int16_t>(entier(p));
  c.cellule = static_cast<std::int16_t>(entier(p));
  return c;
}

}  // namespace

void Historique::videhisto() {
  liste_.efface();
  curseur_ = 0;
}

// Records are numbered from 1. With 5 records and the cursor at 3, records 5 and 4 go, the new one
// becomes record 4 and the cursor 4, so a new move ends every redo.
void Historique::empile(const char* enregistrement) {
  while (liste_.nombre() > curseur_) liste_.supprime(liste_.nombre());
  liste_.ajoutefin(enregistrement);
  curseur_ = liste_.nombre();
}

// At cursor 3 this gives record 3, the last one applied, and leaves the cursor at 2.
void Historique::recule(Chaine& cible) {
  cible.vide();
  if (curseur_ <= 0) return;
  cible.affecte(liste_.element(curseur_));
  --curseur_;
}

void Historique::avance(Chaine& cible) {
  cible.vide();
  if (!peutrefaire()) return;
  ++curseur_;
  cible.affecte(liste_.element(curseur_));
}

void Historique::bornecurseur() {
  if (curseur_ > liste_.nombre()) curseur_ = liste_.nombre();
}

void Historique::retiredeux() {
  liste_.supprime(liste_.nombre());
  if (liste_.nonvide()) liste_.supprime(liste_.nombre());
  bornecurseur();
}

std::int16_t Historique::sauvehisto(ListeChaines& cible) {
  cible.efface();
  liste_.transfere(cible);
  return curseur_;
}

// A cursor of 9 over 4 records becomes 4, and a negative one becomes 0.
void Historique::remethisto(std::int16_t curseur, const ListeChaines& source) {
  liste_.efface();
  liste_.ajouteliste(source);
  curseur_ = static_cast<std::int16_t>(borne(curseur, 0, liste_.nombre()));
}

void Historique::note(std::int16_t genre, std::int16_t valeur, std::int16_t cellule) {
  Chaine r;
  r.affecte(genre == PLACEMENT ? "v" : "/v");
  r.ajoute3(texteentier(valeur), ",", texteentier(cellule));
  empile(r.texte());

  // A move followed by its exact reversal leaves neither record: "v3,17" and then "/v3,17" removes
  // both.
  const std::int16_t n = liste_.nombre();
  if (n >= 2) {
    const char* a = liste_.element(static_cast<std::int16_t>(n - 1));
    const char* b = liste_.element(n);
    if ((a[0] == '/' && egalemaj(a + 1, b)) || (b[0] == '/' && egalemaj(b + 1, a))) retiredeux();
  }

  // The three newest records are left alone: an erasure is kept while it is
  // still among them, so that a quick change of mind can be undone.
  if (liste_.nombre() > 3) {
    Chaine annule;
    // Walks down from the oldest record outside the newest three. An erasure found there is
    // removed along with every earlier record equal to the move it reverses.
    for (int k = liste_.nombre() - 3; k >= 1; --k) {
      const char* e = liste_.element(static_cast<std::int16_t>(k));
      if (e == nullptr || e[0] != '/') continue;
      annule.affecte(e + 1);
      liste_.supprime(static_cast<std::int16_t>(k));
      for (int j = k - 1; j >= 1; --j)
        if (egalemaj(liste_.element(static_cast<std::int16_t>(j)), annule.texte()))
          liste_.supprime(static_cast<std::int16_t>(j));
    }
  }
  // The removals above can leave the cursor past the last record.
  bornecurseur();
}

// Undoing a placement empties the cell, and undoing an erasure puts its value back.
void Historique::annule(Grille& g) {
  if (!peutannuler()) return;
  Chaine r;
  recule(r);
  const Coup c = lis(r);
  if (c.valide) g.fixevaleur(c.cellule, c.effacement ? c.valeur : 0);
}

// Redo applies the record as written: a placement sets its value, and an erasure empties the cell.
void Historique::refait(Grille& g) {
  if (!peutrefaire()) return;
  Chaine r;
  avance(r);
  const Coup c = lis(r);
  if (c.valide) g.fixevaleur(c.cellule, c.effacement ? 0 : c.valeur);
}

}  // namespace tavlo
