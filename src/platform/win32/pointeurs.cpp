// Pointers: the system's arrow and wait cursor, and cursors made once from
// the game's masks, at the screen's scale.
#include "platform/win32/internal/etat.h"

#include <cstdint>
#include <vector>

#include "platform/internal/objet.h"

namespace tavlo {

using namespace internal;

namespace {

// A 32 x 32 mask (4 bytes a row, the leftmost pixel in the high bit) with
// each pixel e x e.
std::vector<std::uint8_t> agrandit(const std::uint8_t* masque, int e) {
  const int cote = 32 * e, pas = cote / 8;
  std::vector<std::uint8_t> r(static_cast<std::size_t>(pas * cote));
  for (int y = 0; y < cote; ++y)
    for (int x = 0; x < cote; ++x) {
      const int sx = x / e, sy = y / e;
      if (masque[sy * 4 + sx / 8] & (0x80 >> (sx % 8)))
        r[static_cast<std::size_t>(y * pas + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  return r;
}

}  // namespace

void SystemeWin32::pointeur(std::int16_t code, const FormePointeur* forme) {
  HCURSOR c = nullptr;
  if (forme == nullptr || forme->et == nullptr || forme->ou == nullptr) {
    c = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(code == POINTEUR_SYSTEME_ATTENTE ? IDC_WAIT
                                                                                      : IDC_ARROW));
  } else if (auto i = e_->curseurs.find(code); i != e_->curseurs.end()) {
    c = i->second;
  } else {
    const int e = echelleecran();
    if (e == 1) {
      c = CreateCursor(instance(), forme->x, forme->y, 32, 32, forme->et, forme->ou);
    } else {
      const std::vector<std::uint8_t> et = agrandit(forme->et, e), ou = agrandit(forme->ou, e);
      c = CreateCursor(instance(), forme->x * e, forme->y * e, 32 * e, 32 * e, et.data(), ou.data());
    }
    if (c != nullptr) e_->curseurs[code] = c;
  }
  if (c == nullptr) return;
  e_->courant = c;
  SetCursor(c);
}

void SystemeWin32::liberepointeurs() {
  const HCURSOR fleche = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  if (e_->courant != fleche) {
    e_->courant = fleche;
    SetCursor(fleche);
  }
  for (auto& [code, c] : e_->curseurs) DestroyCursor(c);
  e_->curseurs.clear();
}

}  // namespace tavlo
