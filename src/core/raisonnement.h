// Raisonnement: the solver's reasoning steps one at a time, each the easiest
// that applies, as a player would take them. It grades a set of givens (which
// steps the way to the solution needs, and how often the hardest) and gives
// the hints their next step. The fast solver (solveur.h) reaches the same
// end with the same steps; this one says how it got there.
//
//   Raisonnement r(plateau, donnees);   // donnees[i]: value of cell i, 0 empty
//   Pas p;
//   while (r.suivant(p)) r.applique(p);
//   if (r.vides() == 0) ...             // solved by reasoning
//
//   Note n = note(plateau, donnees);    // the same loop, counted
#pragma once

#include <cstdint>
#include <vector>

#include "core/solveur.h"

namespace tavlo {

// One step. A placement (seul, cache) puts valeur in cellule; the other steps
// take candidates away: otes lists each cell and the values (bits) it loses.
struct Pas {
  Etape etape = ETAPE_SEUL;
  int cellule = 0;  // the placement's cell; for an elimination, its first cell
  int valeur = 0;   // the value placed; for confine, the value taken away
  int groupe = -1;  // the complete group (Plateau numbering) of cache, confine, pairecachee
  unsigned valeurs = 0;   // the pair's two values (bits), paire and pairecachee
  int paire[2] = {0, 0};  // the pair's two cells, paire and pairecachee
  unsigned places = 0;    // confine: the group's places (bits 0..5) where valeur fits
  struct Ote {
    int cellule = 0;
    unsigned valeurs = 0;
  };
  std::vector<Ote> otes;
  bool placement() const { return etape == ETAPE_SEUL || etape == ETAPE_CACHE; }
};

// Holds a reference to its Plateau, which must outlive it.
class Raisonnement {
 public:
  // Values outside 1..6 count as empty. When candidats is given (by cell
  // number, bits of values), each empty cell starts from those candidates
  // too, as the player's marks narrow them.
  Raisonnement(const Plateau& p, const std::vector<std::int16_t>& valeurs,
               const std::vector<std::uint8_t>* candidats = nullptr);

  // The easiest step among etapes that changes something; false when none
  // does, the grid is full, or the position contradicts itself (a cell
  // without candidates).
  bool suivant(Pas& pas, unsigned etapes = ETAPES_TOUTES) const;
  void applique(const Pas& pas);

  int vides() const { return vides_; }
  bool contradiction() const { return contradiction_; }
  unsigned candidats(int i) const { return cand_[static_cast<std::size_t>(i)]; }
  int valeur(int i) const { return val_[static_cast<std::size_t>(i)]; }

 private:
  void place(int i, int v);
  bool seul(Pas& pas) const;
  bool cache(Pas& pas) const;
  bool confine(Pas& pas) const;
  bool paire(Pas& pas) const;
  bool pairecachee(Pas& pas) const;
  void places(int gr, unsigned out[6]) const;

  const Plateau& p_;
  std::vector<std::uint8_t> cand_;
  std::vector<std::int8_t> val_;
  int vides_ = 0;
  bool contradiction_ = false;
};

// The grade of a set of givens: the steps taken from them, easiest first.
struct Note {
  unsigned etapes = 0;  // the steps used, bits of Etape
  int plusdure = -1;    // index in ETAPES of the hardest used; -1 when none was
  int usages = 0;       // how often the hardest was used
  int pas = 0;          // steps taken in all
  bool resolue = false; // the steps reached the solution
  friend bool operator==(const Note&, const Note&) = default;
};

Note note(const Plateau& p, const std::vector<std::int16_t>& donnees,
          unsigned etapes = ETAPES_TOUTES);

}  // namespace tavlo
