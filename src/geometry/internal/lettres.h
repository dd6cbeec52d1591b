// Internal to geometry: the direction letters A..F as numbers 0..5, and the
// one reader, normaliser and writer of path texts, shared by Chemin and the
// name helpers so that both treat every text the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavlo::internal {

// Direction index of k turned any number of times round the hexagon.
inline int modulo6(int k) {
  const int m = k % 6;
  return m < 0 ? m + 6 : m;
}

// Adds the steps of t (path grammar, see chemin.h) to comptes[0..5]. A digit
// before any letter has no direction to repeat and is skipped. With plie,
// a-f read as A-F (the name helpers accept lower case; Chemin does not).
void litchemin(const char* t, std::uint16_t comptes[6], bool plie = false);

// The counts of a path in canonical form (see Chemin::normalise).
void normalisecomptes(std::uint16_t comptes[6]);

// The canonical text of normalised counts, expanded or compact (see
// Chemin::texteetendu): its length, its writing at p without a terminator,
// and the same in a fresh terminated buffer from nouveautexte.
std::size_t longueurchemin(const std::uint16_t comptes[6], bool compact);
void ecritchemin(const std::uint16_t comptes[6], bool compact, char* p);
char* textechemin(const std::uint16_t comptes[6], bool compact);

// Doubled coordinates (see noms.h) of the point the counts reach, without
// the 16-bit wrap of Doublees.
void doubleesde(const std::uint16_t comptes[6], std::int32_t& x, std::int32_t& y);

// The canonical name of nom (see canonique) written into sortie, whose
// buffer serves again from call to call: the layout asks it for every name
// it looks at.
void canonise(const char* nom, std::string& sortie, bool compact);

}  // namespace tavlo::internal
