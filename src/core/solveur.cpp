// The solver: reasoning steps to a fixed point, then branching on a cell with
// fewest candidates, stopping at the second solution.
#include "core/solveur.h"

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_map>

#include "geometry/disposition.h"
#include "text/nombres.h"

namespace tavlo {

namespace {

constexpr int NBVOISINS = 12;
constexpr unsigned TOUTES = 63;

// This is true for exactly one set bit: 4 gives true, 6 gives false, 0 gives false.
bool unseul(unsigned m) { return m != 0 && (m & (m - 1)) == 0; }
// The lowest value in a mask: 0b010100 gives 3.
int premiervaleur(unsigned m) { return std::countr_zero(m) + 1; }

}  // namespace

// Candidates and values of every cell during a resolution. The queue holds
// cells that came down to one candidate and await placing.
struct Plateau::Etat {
  // Bits of possible values per cell, indexed from 1; val holds the placed value or 0.
  std::vector<std::uint8_t> cand;
  std::vector<std::int8_t> val;
  // A cell can be queued more than once, or queued and then placed by another step; propage skips
  // those.
  std::vector<std::int16_t> file;
  // The number of cells with a value; it equals nbcases_ when the grid is full.
  int places = 0;
};

struct Plateau::Recherche {
  unsigned etapes = ETAPES_TOUTES;
  int voulues = 2;  // stop once this many solutions are found
  int solutions = 0;
  std::vector<std::int16_t> premiere;
  // When set, it is called with the number of untried values, and its result modulo that number
  // picks the next value.
  const std::function<unsigned(unsigned)>* hasard = nullptr;
  long noeuds = 0;
  long limite = -1;  // no limit when negative
  bool abandon = false;
};

Plateau::Plateau(Grille& g) {
  g.assurelistes();
  g.assurecases();
  g.assurevoisins();
  nbcases_ = g.nbcases();
  const auto n = static_cast<std::size_t>(nbcases_);

  // Each cell gets NBVOISINS slots starting at i*NBVOISINS, packed from the front. Out-of-range
  // cells and the cell itself are dropped, so the zero fill ends each row.
  voisins_.assign((n + 1) * NBVOISINS, 0);
  for (int i = 1; i <= nbcases_; ++i) {
    int k2 = 0;
    for (int k = 0; k < Voisinage::NB; ++k) {
      const std::int16_t c = g.voisin(static_cast<std::int16_t>(i), k);
      if (c >= 1 && c <= nbcases_ && c != i)
        voisins_[static_cast<std::size_t>(i * NBVOISINS + k2++)] = c;
    }
  }

  // Cell numbers by name in one pass over a copy of the list: element(n)
  // would walk the list from its head for every cell.
  std::unordered_map<std::string, std::int16_t> numeros;
  {
    // Numbers follow list order from 1, and emplace keeps the first of equal names. The copy is
    // what retire empties.
    ListeChaines copie;
    copie.ajouteliste(g.cases());
    Chaine nom;
    std::int16_t i = 0;
    while (copie.nonvide()) {
      copie.retire(nom);
      numeros.emplace(nom.texte(), ++i);
    }
  }
  const NomsRelatifs& relatifs = nomsrelatifs();
  Chaine nom;
  // A group is kept only when its centre is named and all six cells named relative to it exist.
  // groupes_ holds six cells per kept group in place order, and numeros_ holds that group's Grille
  // number.
  for (const std::int16_t gr : positions(g.nbhexas())) {
    const char* centre = g.nomdegroupe(gr);
    std::int16_t cellules[6] = {};
    bool complet = centre != nullptr;
    for (int k = 0; k < 6 && complet; ++k) {
      relatif(centre, relatifs.groupe[k].texte(), nom);
      const auto trouve = numeros.find(nom.texte());
      complet = trouve != numeros.end();
      if (complet) cellules[k] = trouve->second;
    }
    if (!complet) continue;
    groupes_.insert(groupes_.end(), cellules, cellules + 6);
    numeros_.push_back(gr);
    ++nbgroupes_;
  }

  // The table has one slot per group and subset of its six places, at gr*64+s. The extra slot ends
  // the last range.
  debuts_.assign(static_cast<std::size_t>(nbgroupes_) * 64 + 1, 0);
  std::vector<std::pair<int, unsigned>> autour;  // a cell outside, the places it touches
  for (int gr = 0; gr < nbgroupes_; ++gr) {
    autour.clear();
    // Each cell outside the group that touches it collects a mask of the places it touches. A cell
    // next to places 0 and 2 gets 0b101.
    for (int p = 0; p < 6; ++p) {
      for (int k = 0; k < NBVOISINS; ++k) {
        const int x = voisin(casedugroupe(gr, p), k);
        if (x == 0) break;
        bool dedans = false;
        for (int q = 0; q < 6; ++q) dedans = dedans || casedugroupe(gr, q) == x;
        if (dedans) continue;
        auto a =
            std::find_if(autour.begin(), autour.end(), [x](const auto& e) { return e.first == x; });
        if (a == autour.end())
          autour.emplace_back(x, 1u << p);
        else
          a->second |= 1u << p;
      }
    }
    // For each subset s of two or more places, the range lists the outside cells whose mask
    // contains all of s. Empty and single-place subsets stay empty ranges, because a single place
    // is a hidden single instead.
    for (unsigned s = 0; s < 64; ++s) {
      debuts_[static_cast<std::size_t>(gr) * 64 + s] = static_cast<std::int32_t>(touchants_.size());
      if (s == 0 || unseul(s)) continue;
      for (const auto& [x, m] : autour)
        if ((m & s) == s) touchants_.push_back(static_cast<std::int16_t>(x));
    }
  }
  // This closes the range of the last group's s=63, since each range ends where the next slot
  // begins.
  debuts_.back() = static_cast<std::int32_t>(touchants_.size());
}

// Removing a bit that is already gone succeeds. It fails when the cell holds that value or is left
// with no candidates.
bool Plateau::retire(Etat& e, int i, unsigned bit, unsigned etapes) const {
  const auto ii = static_cast<std::size_t>(i);
  if ((e.cand[ii] & bit) == 0) return true;
  if (e.val[ii] != 0) return false;  // a neighbour already holds this value
  e.cand[ii] = static_cast<std::uint8_t>(e.cand[ii] & ~bit);
  if (e.cand[ii] == 0) return false;
  // A cell is queued for placing only when ETAPE_SEUL is allowed. Without it, a single candidate
  // stays unplaced until a search or another step places it.
  if ((etapes & ETAPE_SEUL) && unseul(e.cand[ii])) e.file.push_back(static_cast<std::int16_t>(i));
  return true;
}

// Placing a cell's own value again succeeds and changes nothing. A different value, or one no
// longer a candidate, fails.
bool Plateau::place(Etat& e, int i, int v, unsigned etapes) const {
  const auto ii = static_cast<std::size_t>(i);
  const unsigned bit = 1u << (v - 1);
  if (e.val[ii] == v) return true;
  if (e.val[ii] != 0 || (e.cand[ii] & bit) == 0) return false;
  e.val[ii] = static_cast<std::int8_t>(v);
  e.cand[ii] = static_cast<std::uint8_t>(bit);
  ++e.places;
  for (int k = 0; k < NBVOISINS; ++k) {
    const int c = voisin(i, k);
    if (c == 0) break;
    // The first failing neighbour stops the loop and leaves e partly updated. The callers then
    // drop e or the copy they made.
    if (!retire(e, c, bit, etapes)) return false;
  }
  return true;
}

// The steps until none changes anything. False on a contradiction: a cell
// without candidates, or a value without a place in some complete group.
// The pairs, dearer to look for, wait until the other steps stall.
bool Plateau::propage(Etat& e, unsigned etapes) const {
  for (;;) {
    while (!e.file.empty()) {
      const int c = e.file.back();
      e.file.pop_back();
      const auto cc = static_cast<std::size_t>(c);
      // A queued cell already placed by another step is skipped.
      if (e.val[cc] == 0 && !place(e, c, premiervaleur(e.cand[cc]), etapes)) return false;
    }
    // A full grid returns before the group checks run.
    if (e.places == nbcases_) return true;
    bool change = false;
    if (!groupes(e, etapes, change)) return false;
    if (!change && e.file.empty() && (etapes & (ETAPE_PAIRE | ETAPE_PAIRECACHEE)) != 0 &&
        !paires(e, etapes, change))
      return false;
    if (!change && e.file.empty()) return true;
  }
}

// The same turning of candidates as Raisonnement::places: bit p of places[v] means place p may
// hold v+1.
void Plateau::placesdans(const Etat& e, int gr, unsigned places[6]) const {
  for (int v = 0; v < 6; ++v) places[v] = 0;
  for (int p = 0; p < 6; ++p) {
    const unsigned m = e.cand[static_cast<std::size_t>(casedugroupe(gr, p))];
    for (int v = 0; v < 6; ++v) places[v] |= ((m >> v) & 1u) << p;
  }
}

bool Plateau::groupes(Etat& e, unsigned etapes, bool& change) const {
  for (int gr = 0; gr < nbgroupes_; ++gr) {
    // Placing during the loop leaves places a superset of the truth, which
    // keeps every conclusion drawn from them sound.
    unsigned places[6];
    placesdans(e, gr, places);
    for (int v = 0; v < 6; ++v) {
      const unsigned s = places[v];
      // A value with no place in a complete group is a contradiction.
      if (s == 0) return false;
      if (unseul(s)) {
        const int c = casedugroupe(gr, std::countr_zero(s));
        if ((etapes & ETAPE_CACHE) && e.val[static_cast<std::size_t>(c)] == 0) {
          if (!place(e, c, v + 1, etapes)) return false;
          change = true;
        }
      } else if (etapes & ETAPE_CONFINE) {
        // If v fits places 1 and 4 (s = 0b10010), the cells touching both places lie between
        // debuts_[gr*64+18] and the next slot.
        const std::size_t debut = static_cast<std::size_t>(gr) * 64 + s;
        for (std::int32_t t = debuts_[debut]; t < debuts_[debut + 1]; ++t) {
          const int x = touchants_[static_cast<std::size_t>(t)];
          if ((e.cand[static_cast<std::size_t>(x)] >> v) & 1u) {
            if (!retire(e, x, 1u << v, etapes)) return false;
            change = true;
          }
        }
      }
    }
  }
  return true;
}

bool Plateau::paires(Etat& e, unsigned etapes, bool& change) const {
  // Every candidate outside garde is removed one bit at a time through retire, with b & -b taking
  // the lowest bit. retire then reports an emptied cell and queues single candidates.
  auto otesauf = [&](int c, unsigned garde) {
    const unsigned autres = e.cand[static_cast<std::size_t>(c)] & ~garde & TOUTES;
    for (unsigned b = autres; b != 0; b &= b - 1) {
      if (!retire(e, c, b & (0u - b), etapes)) return false;
      change = true;
    }
    return true;
  };
  if (etapes & ETAPE_PAIRE) {
    for (int i = 1; i <= nbcases_; ++i) {
      const unsigned m = e.cand[static_cast<std::size_t>(i)];
      if (e.val[static_cast<std::size_t>(i)] != 0 || std::popcount(m) != 2) continue;
      for (int k = 0; k < NBVOISINS; ++k) {
        const int j = voisin(i, k);
        if (j == 0) break;
        const unsigned mj = e.cand[static_cast<std::size_t>(j)];
        // A partner with the same two values is met twice: take it once.
        if (e.val[static_cast<std::size_t>(j)] != 0 || (mj & ~m) != 0 || (mj == m && j < i))
          continue;
        for (int a = 0; a < NBVOISINS; ++a) {
          const int z = voisin(i, a);
          if (z == 0) break;
          // The cell z loses the pair's values only if it touches both i and j.
          if (z == j || !touche(j, z)) continue;
          for (unsigned b = e.cand[static_cast<std::size_t>(z)] & m; b != 0; b &= b - 1) {
            if (!retire(e, z, b & (0u - b), etapes)) return false;
            change = true;
          }
        }
      }
    }
  }
  if (etapes & ETAPE_PAIRECACHEE) {
    for (int gr = 0; gr < nbgroupes_; ++gr) {
      unsigned places[6];
      placesdans(e, gr, places);
      for (int a = 0; a < 6; ++a) {
        for (int b = a + 1; b < 6; ++b) {
          // Two values confined to the same two places of a group leave those two cells holding
          // nothing else.
          const unsigned s = places[a] | places[b];
          if (std::popcount(s) != 2 || places[a] == 0 || places[b] == 0) continue;
          const unsigned garde = (1u << a) | (1u << b);
          for (unsigned q = s; q != 0; q &= q - 1)
            if (!otesauf(casedugroupe(gr, std::countr_zero(q)), garde)) return false;
        }
      }
    }
  }
  return true;
}

// The scan stops at the row's first 0, where the neighbours end.
bool Plateau::touche(int i, int j) const {
  for (int k = 0; k < NBVOISINS; ++k) {
    const int c = voisin(i, k);
    if (c == j) return true;
    if (c == 0) return false;
  }
  return false;
}

// The state is reset, then givens are read by cell number. A short donnees leaves the remaining
// cells empty, and extra entries are ignored. Every given in range is counted, even after a failed
// placement.
bool Plateau::depart(Etat& e, const std::vector<std::int16_t>& donnees, unsigned etapes,
                     int* nbdonnees) const {
  const auto n = static_cast<std::size_t>(nbcases_) + 1;
  e.cand.assign(n, TOUTES);
  e.cand[0] = 0;
  e.val.assign(n, 0);
  e.file.clear();
  e.places = 0;
  const std::size_t fin = std::min(n, donnees.size());
  int compte = 0;
  bool ok = true;
  for (std::size_t i = 1; i < fin; ++i) {
    const int v = donnees[i];
    if (v < 1 || v > 6) continue;
    ++compte;
    if (ok) ok = place(e, static_cast<int>(i), v, etapes);
  }
  if (nbdonnees) *nbdonnees = compte;
  return ok;
}

// Branching starts from the first empty cell with the fewest candidates. Each candidate is tried
// on its own copy of the state, then propagated, and the search recurses until enough solutions
// are found or the search is abandoned.
void Plateau::explore(const Etat& e, Recherche& r) const {
  int choisie = 0;
  int moins = 7;
  for (int i = 1; i <= nbcases_; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    if (e.val[ii] != 0) continue;
    const int k = std::popcount(static_cast<unsigned>(e.cand[ii]));
    if (k < moins) {
      moins = k;
      choisie = i;
      // A cell with two or fewer candidates is taken at once, without scanning further.
      if (k <= 2) break;
    }
  }
  if (choisie == 0) return;
  int valeurs[6];
  int nb = 0;
  for (int v = 1; v <= 6; ++v)
    if ((e.cand[static_cast<std::size_t>(choisie)] >> (v - 1)) & 1u) valeurs[nb++] = v;
  // A tried value is replaced by the last untried one. Candidates [1,3,5] without hasard are tried
  // as 1, then 5, then 3.
  for (int reste = nb; reste > 0; --reste) {
    if (r.solutions >= r.voulues || r.abandon) return;
    // Every value tried counts as a node. Going past the limit sets abandon, which stops every
    // level of the recursion.
    if (r.limite >= 0 && ++r.noeuds > r.limite) {
      r.abandon = true;
      return;
    }
    // take the next value, at random when asked, from those still untried
    int k = 0;
    if (r.hasard)
      k = static_cast<int>((*r.hasard)(static_cast<unsigned>(reste)) %
                           static_cast<unsigned>(reste));
    const int v = valeurs[k];
    valeurs[k] = valeurs[reste - 1];
    Etat f = e;
    // Each try works on a copy, so a failure leaves e as it was for the next value.
    if (!place(f, choisie, v, r.etapes) || !propage(f, r.etapes)) continue;
    if (f.places == nbcases_) {
      // Only the first solution is kept, and the count goes on until voulues is reached.
      if (++r.solutions == 1) r.premiere.assign(f.val.begin(), f.val.end());
      continue;
    }
    explore(f, r);
  }
}

// Reasoning alone is tried first. If it fills the grid, the result is unique and flagged as found
// by reasoning. Otherwise a search counts up to two solutions.
Resolution Plateau::resous(const std::vector<std::int16_t>& donnees, unsigned etapes) const {
  Resolution res;
  Etat e;
  if (!depart(e, donnees, etapes, &res.donnees) || !propage(e, etapes)) return res;
  if (e.places == nbcases_) {
    res.solutions = 1;
    res.raisonnement = true;
    res.valeurs.assign(e.val.begin(), e.val.end());
    return res;
  }
  Recherche r;
  r.etapes = etapes;
  explore(e, r);
  res.solutions = std::min(r.solutions, 2);
  // The values are given only when the solution is unique.
  if (res.solutions == 1) res.valeurs = std::move(r.premiere);
  return res;
}

// This succeeds only when the allowed steps alone, without branching, fill the grid.
bool Plateau::deduit(const std::vector<std::int16_t>& donnees, std::vector<std::int16_t>* solution,
                     unsigned etapes) const {
  Etat e;
  if (!depart(e, donnees, etapes, nullptr) || !propage(e, etapes) || e.places != nbcases_)
    return false;
  if (solution) solution->assign(e.val.begin(), e.val.end());
  return true;
}

// It completes valeurs with the classic steps and a random search that stops at the first
// solution. It fails on a contradiction, or when the node limit runs out before a solution is
// found.
bool Plateau::remplit(std::vector<std::int16_t>& valeurs,
                      const std::function<unsigned(unsigned)>& hasard, long noeuds) const {
  Etat e;
  if (!depart(e, valeurs, ETAPES_CLASSIQUES, nullptr) || !propage(e, ETAPES_CLASSIQUES))
    return false;
  if (e.places != nbcases_) {
    Recherche r;
    r.etapes = ETAPES_CLASSIQUES;
    r.voulues = 1;
    r.hasard = &hasard;
    r.limite = noeuds;
    explore(e, r);
    if (r.solutions == 0) return false;
    valeurs.assign(r.premiere.begin(), r.premiere.end());
    return true;
  }
  valeurs.assign(e.val.begin(), e.val.end());
  return true;
}

// Index 0 is unused. Only fixed cells with a value from 1 to 6 become givens.
std::vector<std::int16_t> donneesde(const Grille& g) {
  std::vector<std::int16_t> d(static_cast<std::size_t>(std::max<int>(0, g.nbcases())) + 1, 0);
  for (const std::int16_t i : positions(g.nbcases())) {
    const std::int16_t v = g.valeur(i);
    if (g.estfixe(i) && v >= 1 && v <= 6) d[static_cast<std::size_t>(i)] = v;
  }
  return d;
}

// A fresh Plateau is built from the grid on each call.
Resolution resous(Grille& g, unsigned etapes) {
  const Plateau p(g);
  return p.resous(donneesde(g), etapes);
}

}  // namespace tavlo
