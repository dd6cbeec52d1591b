// The reasoning steps one at a time, each looked for in a fixed order of
// cells, groups and values, so that the same position always gives the same
// step.
#include "core/raisonnement.h"

#include <bit>

namespace tavlo {

namespace {

// Each cell's row of neighbours in Plateau holds at most this many cells, and the first 0 in a row
// ends it.
constexpr int NBVOISINS = 12;
// All six value bits are set, with value v at bit v-1.
constexpr unsigned TOUTES = 63;

}  // namespace

Raisonnement::Raisonnement(const Plateau& p, const std::vector<std::int16_t>& valeurs,
                           const std::vector<std::uint8_t>* candidats)
    : p_(p) {
  // Every array is indexed by cell number from 1. Slot 0 is unused and has no candidates.
  const auto n = static_cast<std::size_t>(p.nbcases()) + 1;
  cand_.assign(n, TOUTES);
  cand_[0] = 0;
  val_.assign(n, 0);
  vides_ = p.nbcases();
  for (int i = 1; i <= p.nbcases(); ++i) {
    const auto ii = static_cast<std::size_t>(i);
    // A zero mark counts as no mark, so an unmarked cell keeps all six values. The marks go in
    // before any given, so place() can flag a given that the player's marks exclude.
    if (candidats && ii < candidats->size() && (*candidats)[ii] != 0)
      cand_[ii] = static_cast<std::uint8_t>(cand_[ii] & (*candidats)[ii]);
  }
  for (int i = 1; i <= p.nbcases(); ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const int v = ii < valeurs.size() ? valeurs[ii] : 0;
    // Givens are placed in cell order, and each one clears its value from its empty neighbours.
    if (v >= 1 && v <= 6) place(i, v);
  }
}

void Raisonnement::place(int i, int v) {
  const auto ii = static_cast<std::size_t>(i);
  const unsigned bit = 1u << (v - 1);
  // A cell that already holds a value, or a value already ruled out, flags a contradiction. The
  // value is written anyway, because place never refuses.
  if (val_[ii] != 0 || (cand_[ii] & bit) == 0) contradiction_ = true;
  if (val_[ii] == 0) --vides_;
  val_[ii] = static_cast<std::int8_t>(v);
  cand_[ii] = static_cast<std::uint8_t>(bit);
  // A neighbour that already holds v is a contradiction. Only empty neighbours lose the bit, so a
  // placed cell keeps its single candidate.
  for (int k = 0; k < NBVOISINS; ++k) {
    const int c = p_.voisin(i, k);
    if (c == 0) break;
    const auto cc = static_cast<std::size_t>(c);
    if (val_[cc] == v) contradiction_ = true;
    if (val_[cc] == 0) cand_[cc] = static_cast<std::uint8_t>(cand_[cc] & ~bit);
  }
}

// This turns the group's candidates around, value by value. If the cell at place 2 has candidates
// {1,4} (0b1001), bit 2 is set in out[0] and in out[3].
void Raisonnement::places(int gr, unsigned out[6]) const {
  for (int v = 0; v < 6; ++v) out[v] = 0;
  for (int q = 0; q < 6; ++q) {
    const unsigned m = cand_[static_cast<std::size_t>(p_.casedugroupe(gr, q))];
    for (int v = 0; v < 6; ++v) out[v] |= ((m >> v) & 1u) << q;
  }
}

// The lowest-numbered empty cell with exactly one candidate wins, so the same position always
// gives the same cell.
bool Raisonnement::seul(Pas& pas) const {
  for (int i = 1; i <= p_.nbcases(); ++i) {
    const unsigned m = cand_[static_cast<std::size_t>(i)];
    if (val_[static_cast<std::size_t>(i)] != 0 || std::popcount(m) != 1) continue;
    pas = Pas{};
    pas.etape = ETAPE_SEUL;
    pas.cellule = i;
    pas.valeur = std::countr_zero(m) + 1;
    return true;
  }
  return false;
}

// The first group and lowest value that fits a single place wins. If that place is already filled,
// the step would change nothing and is skipped.
bool Raisonnement::cache(Pas& pas) const {
  for (int gr = 0; gr < p_.nbgroupes(); ++gr) {
    unsigned pl[6];
    places(gr, pl);
    for (int v = 0; v < 6; ++v) {
      if (std::popcount(pl[v]) != 1) continue;
      const int c = p_.casedugroupe(gr, std::countr_zero(pl[v]));
      if (val_[static_cast<std::size_t>(c)] != 0) continue;
      pas = Pas{};
      pas.etape = ETAPE_CACHE;
      pas.cellule = c;
      pas.valeur = v + 1;
      pas.groupe = gr;
      return true;
    }
  }
  return false;
}

// The value goes in one of its two or more places in the group. A cell outside the group that
// touches every one of those places therefore cannot hold it. The step counts only when at least
// one such cell still has the value.
bool Raisonnement::confine(Pas& pas) const {
  for (int gr = 0; gr < p_.nbgroupes(); ++gr) {
    unsigned pl[6];
    places(gr, pl);
    for (int v = 0; v < 6; ++v) {
      if (std::popcount(pl[v]) < 2) continue;
      pas = Pas{};
      for (const std::int16_t* x = p_.touchantsdebut(gr, pl[v]); x != p_.touchantsfin(gr, pl[v]); ++x)
        if ((cand_[static_cast<std::size_t>(*x)] >> v) & 1u) pas.otes.push_back({*x, 1u << v});
      if (pas.otes.empty()) continue;
      pas.etape = ETAPE_CONFINE;
      pas.cellule = pas.otes.front().cellule;
      pas.valeur = v + 1;
      pas.groupe = gr;
      pas.places = pl[v];
      return true;
    }
  }
  return false;
}

// Cell i has two candidates and empty neighbour j has only those. Then i and j hold different
// values from the pair, so any empty cell touching both loses those values.
bool Raisonnement::paire(Pas& pas) const {
  for (int i = 1; i <= p_.nbcases(); ++i) {
    const unsigned m = cand_[static_cast<std::size_t>(i)];
    if (val_[static_cast<std::size_t>(i)] != 0 || std::popcount(m) != 2) continue;
    for (int k = 0; k < NBVOISINS; ++k) {
      const int j = p_.voisin(i, k);
      if (j == 0) break;
      const unsigned mj = cand_[static_cast<std::size_t>(j)];
      if (val_[static_cast<std::size_t>(j)] != 0 || (mj & ~m) != 0) continue;
      pas = Pas{};
      for (int a = 0; a < NBVOISINS; ++a) {
        const int z = p_.voisin(i, a);
        if (z == 0) break;
        const unsigned mz = cand_[static_cast<std::size_t>(z)] & m;
        if (z != j && mz != 0 && val_[static_cast<std::size_t>(z)] == 0 && p_.touche(j, z))
          pas.otes.push_back({z, mz});
      }
      if (pas.otes.empty()) continue;
      pas.etape = ETAPE_PAIRE;
      pas.cellule = pas.otes.front().cellule;
      pas.valeurs = m;
      pas.paire[0] = i;
      pas.paire[1] = j;
      return true;
    }
  }
  return false;
}

bool Raisonnement::pairecachee(Pas& pas) const {
  for (int gr = 0; gr < p_.nbgroupes(); ++gr) {
    unsigned pl[6];
    places(gr, pl);
    for (int a = 0; a < 6; ++a) {
      for (int b = a + 1; b < 6; ++b) {
        const unsigned s = pl[a] | pl[b];
        // Both values need a place, and together they fit only the same two cells. Those two cells
        // must take them, so every other candidate is taken from the pair's cells.
        if (std::popcount(s) != 2 || pl[a] == 0 || pl[b] == 0) continue;
        const unsigned garde = (1u << a) | (1u << b);
        pas = Pas{};
        int k = 0;
        for (unsigned q = s; q != 0; q &= q - 1) {
          const int c = p_.casedugroupe(gr, std::countr_zero(q));
          pas.paire[k++] = c;
          const unsigned autres = cand_[static_cast<std::size_t>(c)] & ~garde;
          if (autres != 0) pas.otes.push_back({c, autres});
        }
        if (pas.otes.empty()) continue;
        pas.etape = ETAPE_PAIRECACHEE;
        pas.cellule = pas.otes.front().cellule;
        pas.valeurs = garde;
        pas.groupe = gr;
        return true;
      }
    }
  }
  return false;
}

bool Raisonnement::suivant(Pas& pas, unsigned etapes) const {
  // No step is offered on a contradiction, a full grid, or a cell without candidates. Placed cells
  // keep one bit, so only empty cells can fail the scan.
  if (contradiction_ || vides_ == 0) return false;
  for (int i = 1; i <= p_.nbcases(); ++i)
    if (cand_[static_cast<std::size_t>(i)] == 0) return false;
  // The steps are tried from easiest to hardest, and the first that finds something stops the
  // search.
  return ((etapes & ETAPE_SEUL) && seul(pas)) || ((etapes & ETAPE_CACHE) && cache(pas)) ||
         ((etapes & ETAPE_CONFINE) && confine(pas)) || ((etapes & ETAPE_PAIRE) && paire(pas)) ||
         ((etapes & ETAPE_PAIRECACHEE) && pairecachee(pas));
}

void Raisonnement::applique(const Pas& pas) {
  // A placement goes through place, so the neighbours lose the value and vides_ drops. A cell or
  // value out of range is ignored.
  if (pas.placement()) {
    if (pas.cellule >= 1 && pas.cellule <= p_.nbcases() && pas.valeur >= 1 && pas.valeur <= 6)
      place(pas.cellule, pas.valeur);
    return;
  }
  // An elimination only clears bits. A cell left with no candidates is caught by the next suivant.
  for (const Pas::Ote& o : pas.otes) {
    if (o.cellule < 1 || o.cellule > p_.nbcases()) continue;
    auto& c = cand_[static_cast<std::size_t>(o.cellule)];
    c = static_cast<std::uint8_t>(c & ~o.valeurs);
  }
}

Note note(const Plateau& p, const std::vector<std::int16_t>& donnees, unsigned etapes) {
  Note n;
  Raisonnement r(p, donnees);
  int compte[NBETAPES] = {};
  for (Pas pas; r.suivant(pas, etapes); r.applique(pas)) {
    // Each etape is a single bit, and its bit index counts the uses of that step.
    const int k = std::countr_zero(static_cast<unsigned>(pas.etape));
    ++compte[k];
    ++n.pas;
    n.etapes |= pas.etape;
  }
  n.resolue = r.vides() == 0 && !r.contradiction();
  // The scan goes from the highest index down and stops at the first step that was used. That step
  // and its count become the hardest and its uses.
  for (int k = NBETAPES - 1; k >= 0 && n.plusdure < 0; --k) {
    if (compte[k] == 0) continue;
    n.plusdure = k;
    n.usages = compte[k];
  }
  return n;
}

}  // namespace tavlo
