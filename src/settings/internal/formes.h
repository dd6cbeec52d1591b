// Internal to settings: how the stored pieces of each message join, and the
// lookup of those pieces, shared by messages.cpp and its tests (which check
// the data files against the forms).
#pragma once

#include <cstdint>

#include "text/listechaines.h"

namespace tavlo::internal {

// The text before the first piece, then the separator before each next
// piece, one byte each; null where the language has no stored pieces for
// that message. The number of pieces is one more than the separators.
struct Forme {
  std::int16_t numero;
  const char* debut;
  const char* anglais;
  const char* francais;
};

// The messages whose text is all stored pieces. 3 and 13 mix spaces and
// line breaks in English; in French, 3 is all line breaks and 13 has one
// piece more. 10 is plain in French.
inline constexpr Forme formes[] = {
    {2, "", " \n  ", " \n  "},
    {3, "", "\n\n  \n\n", "\n\n\n\n\n"},
    {8, "", "", ""},
    {9, "", "", ""},
    {10, "", "", nullptr},
    {11, "", "", ""},
    {12, "", "", ""},
    {13, "\n", "\n\n\n \n", "\n\n\n  \n"},
    {14, "", "\n\n\n", "\n\n\n\n"},
    {15, "", "\n\n", "\n\n"},
};

// Appends the stored pieces of section ("2", "echec") in that language: the
// lines after the line "#" + section, up to the next line that starts with
// "#". Nothing when there is no such section.
void pieces(const char* section, bool anglais, ListeChaines& cible);

}  // namespace tavlo::internal
