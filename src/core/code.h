// The grid code: a recipe (generation.h) as ten letters and digits that a
// player can read aloud, type on a French or an English keyboard and share.
//
//   std::string c = encodecode(r);         // "3K7QXM2ZP8"
//   Recette lue;
//   ErreurCode e = decodecode(saisie, lue);
//   if (e != ErreurCode::aucune) box(texteerreurcode(e, anglais));
//
// Layout: one version character, eight characters of payload (size, family
// and seed as one 36-bit number, stirred, in base 31) and one check
// character. The alphabet
// leaves out 0, 1, I, L and O, which read alike; the reader ignores case,
// spaces and hyphens. The check is a weighted sum modulo 31 (a prime), so a
// single wrong character or two swapped ones are always refused. A later
// version of the program keeps reading version 1 codes as they read today.
#pragma once

#include <cstdint>
#include <string>

#include "core/generation.h"

namespace tavlo {

inline constexpr int VERSIONCODE = 1;
inline constexpr int LONGUEURCODE = 10;

enum class ErreurCode : std::uint8_t {
  aucune,
  vide,       // nothing but spaces
  longueur,   // not ten characters
  caractere,  // a character no code holds (0, 1, I, L, O, punctuation...)
  controle,   // the check character does not match: a typo
  version,    // a version this program does not know
  contenu,    // the right form, but no size, family or seed of this version
};

std::string encodecode(const Recette& r);

// Reads a code; on success sets r, otherwise leaves r alone. Any text,
// null included, is accepted.
ErreurCode decodecode(const char* texte, Recette& r);

// Why a code was refused, for the box; Windows-1252.
const char* texteerreurcode(ErreurCode e, bool anglais);

}  // namespace tavlo
