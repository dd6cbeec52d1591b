// The mark of a refused move: the refused cell shows red, with the digit
// that was refused, for half a second after the two beeps, so that a player
// who does not hear them still sees the refusal. A timer of its own takes
// the mark away; a new refusal moves it and starts the half second again.
//
//   montrerefus(cellule, jeu().chiffre);   // the cell action refused a move
//   ...                                    // the paints draw it (dessinerefus)
//   finrefus();                            // on Msg::minuterie MINUTERIEREFUS
#pragma once

#include <cstdint>

namespace tavlo {

constexpr std::int32_t MINUTERIEREFUS = 2;
constexpr std::uint32_t DUREEREFUS = 500;  // milliseconds

struct Refus {
  std::int16_t cellule = 0;  // 0: no mark shown
  std::int16_t chiffre = 0;  // the number refused there
};

Refus& refus();
void montrerefus(std::int16_t cellule, std::int16_t chiffre);
void finrefus();

}  // namespace tavlo
