// Internal to the GTK window system: the keys the game polls, and their
// state "down, or pressed since the last poll". Key events come in as a key
// symbol and a hardware key code; the game asks by its own codes: tab (9),
// the main keyboard's digits (48..57) and the keypad's (96..105).
//
//   Clavier k;
//   k.chiffre(10, TOUCHE_0 + 1);   // on this layout, key 10 is the digit 1
//   k.appui(0x26, 10);             // '&' on an AZERTY keyboard: the digit 1
//   k.relache(10);
//   k.interroge(49);               // true once: pressed since the last poll
//   k.interroge(49);               // false: up and already seen
#pragma once

#include <array>
#include <cstdint>

namespace tavlo::internal {

// The game's code for a key symbol, 0 for one it does not poll. The keypad
// counts with NumLock on (KP_0..KP_9) and off (KP_Insert, KP_End, ...).
std::int32_t codede(std::uint32_t symbole);
// The game's code of a key message for a key symbol that is not polled: the
// arrows, the page keys, Escape, Backspace, Delete, F1 and the letters
// (either case gives the capital); 0 for any other.
std::int32_t codemessage(std::uint32_t symbole);

class Clavier {
public:
  // On the current layout, the key with this hardware code types the digit
  // whose game code is code (48..57); a layout where the digits need Shift
  // still gives the digit.
  void chiffre(std::uint16_t materiel, std::int32_t code);
  // A key went down or came up. Returns the game code concerned, 0 if none.
  std::int32_t appui(std::uint32_t symbole, std::uint16_t materiel);
  std::int32_t relache(std::uint16_t materiel);
  // A press of this key that is not an auto-repeat (it was up). Call it
  // before appui(); relache() and perdfocus() put the key up again.
  bool premierappui(std::uint16_t materiel) const;
  // Down, or pressed since the last poll; the poll forgets the press.
  bool interroge(std::int32_t code);
  // The window lost the keyboard: no key is down any more.
  void perdfocus();

private:
  static constexpr int nbcodes = 128;
  static constexpr int nbmateriels = 256;
  std::array<std::uint8_t, nbmateriels> chiffres_{};  // hardware code -> digit code
  std::array<std::uint8_t, nbmateriels> enfonce_{};   // hardware code -> code held down by it
  std::array<bool, nbmateriels> tenu_{};              // hardware code held down
  std::array<bool, nbcodes> bas_{};
  std::array<bool, nbcodes> presse_{};
};

}  // namespace tavlo::internal
