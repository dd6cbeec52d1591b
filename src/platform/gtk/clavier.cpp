// The polled keys: game codes for key symbols, and "down, or pressed since
// the last poll".
#include "platform/gtk/internal/clavier.h"

#include "platform/systeme.h"

namespace tavlo::internal {
namespace {

// X key symbols (keysymdef.h), spelled here so that this file needs no
// window-system header.
constexpr std::uint32_t XK_Tab = 0xFF09, XK_ISO_Left_Tab = 0xFE20;
constexpr std::uint32_t XK_0 = 0x30, XK_9 = 0x39;
constexpr std::uint32_t XK_KP_0 = 0xFFB0, XK_KP_9 = 0xFFB9;
constexpr std::uint32_t XK_a = 0x61, XK_z = 0x7A, XK_A = 0x41, XK_Z = 0x5A;

// The keypad's keys with NumLock off, in digit order 0..9: Insert, End,
// Down, Next, Left, Begin, Right, Home, Up, Prior.
constexpr std::uint32_t pavesansverrou[10] = {0xFF9E, 0xFF9C, 0xFF99, 0xFF9B, 0xFF96,
                                              0xFF9D, 0xFF98, 0xFF95, 0xFF97, 0xFF9A};

}  // namespace

std::int32_t codede(std::uint32_t symbole) {
  if (symbole == XK_Tab || symbole == XK_ISO_Left_Tab) return TOUCHE_TAB;
  if (symbole >= XK_0 && symbole <= XK_9) return TOUCHE_0 + static_cast<std::int32_t>(symbole - XK_0);
  if (symbole >= XK_KP_0 && symbole <= XK_KP_9)
    return TOUCHE_PAVE0 + static_cast<std::int32_t>(symbole - XK_KP_0);
  for (std::int32_t i = 0; i < 10; ++i)
    if (pavesansverrou[i] == symbole) return TOUCHE_PAVE0 + i;
  return 0;
}

std::int32_t codemessage(std::uint32_t symbole) {
  struct Paire {
    std::uint32_t symbole;
    std::int32_t code;
  };
  // The keypad's Delete (NumLock off) is Delete too; its arrows are digits.
  static constexpr Paire paires[] = {
      {0xFF51, TOUCHE_GAUCHE},   {0xFF52, TOUCHE_HAUT},     {0xFF53, TOUCHE_DROITE},
      {0xFF54, TOUCHE_BAS},      {0xFF55, TOUCHE_PAGEPREC}, {0xFF56, TOUCHE_PAGESUIV},
      {0xFF1B, TOUCHE_ECHAP},    {0xFF08, TOUCHE_RETOUR},   {0xFFFF, TOUCHE_SUPPR},
      {0xFF9F, TOUCHE_SUPPR},    {0xFFBE, TOUCHE_F1}};
  for (const Paire& p : paires)
    if (p.symbole == symbole) return p.code;
  if (symbole >= XK_a && symbole <= XK_z) return static_cast<std::int32_t>(symbole - XK_a + XK_A);
  if (symbole >= XK_A && symbole <= XK_Z) return static_cast<std::int32_t>(symbole);
  return 0;
}

bool Clavier::premierappui(std::uint16_t materiel) const {
  return materiel >= nbmateriels || !tenu_[materiel];
}

void Clavier::chiffre(std::uint16_t materiel, std::int32_t code) {
  if (materiel < nbmateriels && code >= TOUCHE_0 && code <= TOUCHE_0 + 9)
    chiffres_[materiel] = static_cast<std::uint8_t>(code);
}

std::int32_t Clavier::appui(std::uint32_t symbole, std::uint16_t materiel) {
  if (materiel < nbmateriels) tenu_[materiel] = true;
  std::int32_t code = codede(symbole);
  if (code == 0 && materiel < nbmateriels) code = chiffres_[materiel];
  if (code == 0) return 0;
  // Auto-repeat sends presses without releases: only the first one counts.
  if (!bas_[code]) presse_[code] = true;
  bas_[code] = true;
  // The release is matched by the key, not by its symbol, which NumLock or
  // Shift may have changed meanwhile.
  if (materiel < nbmateriels) enfonce_[materiel] = static_cast<std::uint8_t>(code);
  return code;
}

std::int32_t Clavier::relache(std::uint16_t materiel) {
  if (materiel >= nbmateriels) return 0;
  const std::int32_t code = enfonce_[materiel];
  enfonce_[materiel] = 0;
  tenu_[materiel] = false;
  if (code != 0) bas_[code] = false;
  return code;
}

bool Clavier::interroge(std::int32_t code) {
  if (code <= 0 || code >= nbcodes) return false;
  const bool oui = bas_[code] || presse_[code];
  presse_[code] = false;
  return oui;
}

void Clavier::perdfocus() {
  bas_.fill(false);
  enfonce_.fill(0);
  tenu_.fill(false);
}

}  // namespace tavlo::internal
