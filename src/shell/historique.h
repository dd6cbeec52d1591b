// Historique: the move history behind undo and redo. Every placement and
// erasure of a value is kept as a short record, "v" + value + "," + cell for
// a placement and "/v" + value + "," + cell for an erasure, oldest first,
// with a cursor: the number of records currently applied. The history
// compacts itself, so that a value placed and later erased leaves no trace.
//
//   Historique h;
//   h.note(Historique::PLACEMENT, 3, 17);   // "v3,17"
//   h.note(Historique::EFFACEMENT, 3, 17);  // "/v3,17" cancels it: empty again
//   if (h.peutannuler()) h.annule(grille);  // the last move undone on the grid
//
// Pencil marks are never recorded.
#pragma once

#include <cstdint>

#include "core/grille.h"
#include "text/chaine.h"
#include "text/listechaines.h"

namespace tavlo {

class Historique {
public:
  enum : std::int16_t { PLACEMENT = 1, EFFACEMENT = 2 };

  void videhisto();
  // Drops every record after the cursor, appends, cursor at the end.
  void empile(const char* enregistrement);
  bool peutannuler() const { return curseur_ > 0; }
  bool peutrefaire() const { return curseur_ < liste_.nombre(); }
  // The record at the cursor, then the cursor steps back; "" at 0.
  void recule(Chaine& cible);
  // The cursor steps on, then the record at it; "" when nothing is ahead.
  void avance(Chaine& cible);
  void bornecurseur();
  void retiredeux();  // the last two records
  // Moves every record into cible (emptied first); the cursor stays; returns it.
  std::int16_t sauvehisto(ListeChaines& cible);
  // Copies every item of source in; the cursor kept within 0..records.
  void remethisto(std::int16_t curseur, const ListeChaines& source);

  // Records a move and compacts: a move and its reversal side by side cancel
  // out, and an erasure more than three records old goes together with every
  // earlier placement it reverses.
  void note(std::int16_t genre, std::int16_t valeur, std::int16_t cellule);

  // Undo and redo set the cell's value directly: no rule, no completion test.
  void annule(Grille& g);
  void refait(Grille& g);

  std::int16_t curseur() const { return curseur_; }
  const ListeChaines& enregistrements() const { return liste_; }

private:
  ListeChaines liste_;
  std::int16_t curseur_ = 0;
};

}  // namespace tavlo
