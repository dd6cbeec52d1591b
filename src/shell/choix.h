// Choosing the number a left click places: from the palette, the "0"
// button, a fixed cell, or the keys (polled after every message: the digits
// 0 to 6 of the main keyboard, then of the keypad, then tab for the next
// number). Choosing one particular number several times in a row also
// switches the neighbour links on, a small hidden help.
//
//   choisit(4, false);   // a click: chiffre 4, repaint
//   touches();           // the key poll of the end of every message
#pragma once

#include <cstdint>

namespace tavlo {

// The hidden switch: this number chosen this many times in a row.
constexpr std::int16_t NOMBRELIENS = 6;
constexpr std::int16_t SERIELIENS = 5;

// Nothing unless 0 <= n <= 6. clavier: the choice comes from a key, which
// asks for a repaint only when the number changed.
void choisit(std::int16_t n, bool clavier);
void touches();

// How many times in a row the switch number was chosen (kept within
// 1..SERIELIENS while it is), 0 after any other number.
std::int16_t serieliens();
void remetchoix();  // the run forgotten

}  // namespace tavlo
