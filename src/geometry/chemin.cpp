// Chemin: reading, normalising and writing lattice paths.
#include "geometry/chemin.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "geometry/internal/lettres.h"

namespace tavlo {

namespace internal {

namespace {

// Adds the steps of t (see chemin.h) to comptes: 16-bit counts that wrap, as
// a Chemin holds them, or wide ones that a reader checks.
template <typename Compte>
void ajoutepas(const char* t, Compte comptes[6], bool plie) {
  if (t == nullptr) return;
  int courante = -1;
  for (; *t != 0; ++t) {
    const char c = plie && *t >= 'a' && *t <= 'f' ? static_cast<char>(*t - 'a' + 'A') : *t;
    if (c >= 'A' && c <= 'F') {
      courante = c - 'A';
      ++comptes[courante];
    } else if (c >= '1' && c <= '9') {
      if (courante >= 0) comptes[courante] = static_cast<Compte>(comptes[courante] + (c - '1'));
    } else {
      break;
    }
  }
}

}  // namespace

void litchemin(const char* t, std::uint16_t comptes[6], bool plie) { ajoutepas(t, comptes, plie); }

}  // namespace internal

std::int64_t Chemin::comptemaxi(const char* t) {
  std::int64_t comptes[6] = {};
  internal::ajoutepas(t, comptes, false);
  return *std::max_element(comptes, comptes + 6);
}

namespace internal {

namespace {

// Removes the same number of steps from a and b: min(a, b) pairs at once is
// the same as one pair at a time until one runs out.
std::uint16_t apparie(std::uint16_t& a, std::uint16_t& b) {
  const std::uint16_t m = std::min(a, b);
  a = static_cast<std::uint16_t>(a - m);
  b = static_cast<std::uint16_t>(b - m);
  return m;
}

}  // namespace

void normalisecomptes(std::uint16_t comptes[6]) {
  // Most counts met are already canonical (at most two, in adjacent
  // directions): told by the set of non-zero directions alone.
  static constexpr auto CANONIQUE = [] {
    std::array<bool, 64> t{};
    for (unsigned m = 0; m < 64; ++m) {
      bool ok = true;
      for (unsigned k = 0; k < 6; ++k) {
        const bool ici = (m >> k & 1) != 0;
        if (ici && ((m >> ((k + 3) % 6) & 1) != 0 || (m >> ((k + 2) % 6) & 1) != 0)) ok = false;
      }
      t[m] = ok;
    }
    return t;
  }();
  unsigned presents = 0;
  for (int k = 0; k < 6; ++k) presents |= (comptes[k] != 0 ? 1u : 0u) << k;
  if (CANONIQUE[presents]) return;
  // A merge can create a count that cancels or merges again (A + C gives a
  // B that may meet an E or a D), so passes repeat until one changes nothing.
  bool change = true;
  while (change) {
    change = false;
    for (int k = 0; k < 3; ++k) {
      if (apparie(comptes[k], comptes[k + 3]) > 0) change = true;
    }
    for (int k = 0; k < 6; ++k) {
      const std::uint16_t m = apparie(comptes[k], comptes[(k + 2) % 6]);
      if (m > 0) {
        std::uint16_t& milieu = comptes[(k + 1) % 6];
        milieu = static_cast<std::uint16_t>(milieu + m);
        change = true;
      }
    }
  }
}

std::size_t longueurchemin(const std::uint16_t comptes[6], bool compact) {
  std::size_t n = 0;
  for (int k = 0; k < 6; ++k) {
    // compact: two bytes per run of 9 and per shorter rest, one for a lone step
    const int reste = comptes[k] % 9;
    n += compact ? 2 * (comptes[k] / 9) + (reste > 1 ? 2 : reste) : comptes[k];
  }
  return n;
}

void ecritchemin(const std::uint16_t comptes[6], bool compact, char* p) {
  for (int k = 0; k < 6; ++k) {
    const char lettre = static_cast<char>('A' + k);
    if (!compact) {
      // a far point has long runs: one fill, not a step at a time
      std::memset(p, lettre, comptes[k]);
      p += comptes[k];
      continue;
    }
    for (int reste = comptes[k]; reste > 0;) {
      const int pas = std::min(reste, 9);
      *p++ = lettre;
      if (pas > 1) *p++ = static_cast<char>('0' + pas);
      reste -= pas;
    }
  }
}

char* textechemin(const std::uint16_t comptes[6], bool compact) {
  const std::size_t n = longueurchemin(comptes, compact);
  char* neuf = nouveautexte(n + 1);
  ecritchemin(comptes, compact, neuf);
  neuf[n] = 0;
  return neuf;
}

}  // namespace internal

Chemin::Chemin() : comptes_{}, lu_(0), normal_(0), etendu_(0), compact_(0) {}

void Chemin::efface() {
  std::fill(comptes_, comptes_ + 6, std::uint16_t{0});
  lu_ = normal_ = etendu_ = compact_ = 0;
}

void Chemin::fixetexte(const char* t) {
  efface();
  internal::litchemin(t, comptes_);
  lu_ = 1;
}

void Chemin::fixecompte(int k, std::uint16_t n) {
  comptes_[internal::modulo6(k)] = n;
  lu_ = normal_ = etendu_ = compact_ = 0;
}

std::uint16_t Chemin::compte(int k) const { return comptes_[internal::modulo6(k)]; }

void Chemin::normalise() {
  if (normal_) return;
  internal::normalisecomptes(comptes_);
  normal_ = 1;
  // The counts may have changed under a cached text.
  etendu_ = compact_ = 0;
}

void Chemin::ecrit(bool enchiffres) { texte_.prend(internal::textechemin(comptes_, enchiffres)); }

const char* Chemin::texteetendu() {
  normalise();
  if (!etendu_) {
    ecrit(false);
    etendu_ = 1;
    compact_ = 0;
  }
  return texte_.texte();
}

const char* Chemin::textecompact() {
  normalise();
  if (!compact_) {
    ecrit(true);
    compact_ = 1;
    etendu_ = 0;
  }
  return texte_.texte();
}

std::int16_t Chemin::x() const {
  std::int32_t s = 0;
  for (int k = 0; k < 6; ++k) s += std::int32_t{comptes_[k]} * xsommet(k);
  return static_cast<std::int16_t>(s);
}

std::int16_t Chemin::y() const {
  std::int32_t s = 0;
  for (int k = 0; k < 6; ++k) s += std::int32_t{comptes_[k]} * ysommet(k);
  return static_cast<std::int16_t>(s);
}

}  // namespace tavlo
