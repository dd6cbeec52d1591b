// Test helpers for lattice paths: an oracle for the point a multiset of steps
// reaches, written from the step vectors alone and independent of Chemin's
// normalisation, and a seeded source of random step multisets.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "geometry/noms.h"

namespace tavlo {

inline void PrintTo(const Doublees& d, std::ostream* os) {
  *os << '(' << d.x << ", " << d.y << ')';
}

}  // namespace tavlo

namespace geotest {

using Comptes = std::array<int, 6>;

// Doubled coordinates of the step vectors A..F.
constexpr int DX[6] = {2, 1, -1, -2, -1, 1};
constexpr int DY[6] = {0, 1, 1, 0, -1, -1};

inline tavlo::Doublees oracle(const Comptes& c) {
  int x = 0;
  int y = 0;
  for (int k = 0; k < 6; ++k) {
    x += c[k] * DX[k];
    y += c[k] * DY[k];
  }
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// A canonical path has no two non-zero counts other than adjacent ones.
inline bool canonique(const Comptes& c) {
  for (int i = 0; i < 6; ++i) {
    for (int j = i + 1; j < 6; ++j) {
      const int ecart = j - i;
      if (c[i] > 0 && c[j] > 0 && ecart != 1 && ecart != 5) return false;
    }
  }
  return true;
}

// Draws that give the same values with every standard library: the
// generator's output is fixed by the standard, its distributions and
// std::shuffle are each library's own. A test that pins what its draws
// produce (Disposition.SameListsInTheSameOrder) then sees the same grids in
// every build, libstdc++'s and emscripten's libc++ alike.
inline int entier(std::mt19937& gen, int mini, int maxi) {
  return mini + static_cast<int>(gen() % static_cast<std::uint32_t>(maxi - mini + 1));
}

inline void melange(std::string& s, std::mt19937& gen) {
  for (std::size_t i = s.size(); i > 1; --i)
    std::swap(s[i - 1], s[gen() % static_cast<std::uint32_t>(i)]);
}

// Random step counts (0..maxi each) and one shuffled writing of them as
// letters, so that the order of the steps varies between draws.
struct Tirage {
  Comptes comptes{};
  std::string lettres;
};

inline Tirage tire(std::mt19937& gen, int maxi) {
  Tirage t;
  for (int k = 0; k < 6; ++k) {
    t.comptes[k] = entier(gen, 0, maxi);
    t.lettres.append(static_cast<std::size_t>(t.comptes[k]), static_cast<char>('A' + k));
  }
  melange(t.lettres, gen);
  return t;
}

}  // namespace geotest
