// Pointers: the system's arrow and wait cursor, and cursors made once from
// the game's masks.
#include "platform/win32/internal/etat.h"

namespace tavlo {

using namespace internal;

void SystemeWin32::pointeur(std::int16_t code, const FormePointeur* forme) {
  HCURSOR c = nullptr;
  if (forme == nullptr || forme->et == nullptr || forme->ou == nullptr) {
    c = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(code == POINTEUR_SYSTEME_ATTENTE ? IDC_WAIT
                                                                                      : IDC_ARROW));
  } else if (auto i = e_->curseurs.find(code); i != e_->curseurs.end()) {
    c = i->second;
  } else {
    c = CreateCursor(instance(), forme->x, forme->y, 32, 32, forme->et, forme->ou);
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
