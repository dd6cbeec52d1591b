// Bringing the game's other copy forward: its main window found among the
// top-level windows of its process.
#include "platform/win32/internal/etat.h"

namespace tavlo {

using namespace internal;

namespace {

struct Recherche {
  DWORD processus;
  HWND trouvee;
};

BOOL CALLBACK principalede(HWND h, LPARAM lp) {
  auto* r = reinterpret_cast<Recherche*>(lp);
  DWORD p = 0;
  GetWindowThreadProcessId(h, &p);
  // Its main window: a captioned window of its own, not a popup or a box.
  const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
  if (p != r->processus || GetWindow(h, GW_OWNER) != nullptr || (style & WS_CAPTION) != WS_CAPTION ||
      (style & WS_SYSMENU) == 0 || (style & WS_MINIMIZEBOX) == 0 || !IsWindowVisible(h))
    return TRUE;
  r->trouvee = h;
  return FALSE;
}

}  // namespace

bool SystemeWin32::premierplan(std::int64_t processus) {
  if (processus <= 0 || processus > 0xFFFFFFFF) return false;
  Recherche r{static_cast<DWORD>(processus), nullptr};
  EnumWindows(principalede, reinterpret_cast<LPARAM>(&r));
  if (r.trouvee == nullptr) return false;
  if (IsIconic(r.trouvee)) ShowWindow(r.trouvee, SW_RESTORE);
  // Allowed: this process was just started by the player, so it is the
  // foreground one and may hand the foreground on.
  SetForegroundWindow(r.trouvee);
  return true;
}

}  // namespace tavlo
