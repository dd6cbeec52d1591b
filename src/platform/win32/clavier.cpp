// Keys: the virtual keys of WM_KEYDOWN as the game's codes, and the keys the
// game polls.
#include "platform/win32/internal/etat.h"

namespace tavlo {

using namespace internal;

namespace internal {

// Msg::touche's code for a key down, 0 for a key the game does not name.
// The codes are the virtual keys, except the keypad's with NumLock off,
// which stay its digits, as on the other platform (their messages come
// without the extended-key bit).
std::int32_t codetouche(WPARAM vk, LPARAM lp) {
  const bool etendue = (lp & (1 << 24)) != 0;
  if (!etendue) {
    static constexpr WPARAM pave[10] = {VK_INSERT, VK_END, VK_DOWN, VK_NEXT, VK_LEFT,
                                        VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};
    for (std::int32_t i = 0; i < 10; ++i)
      if (pave[i] == vk) return TOUCHE_PAVE0 + i;
  }
  switch (vk) {
    case VK_TAB: case VK_BACK: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_LEFT:
    case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_DELETE: case VK_F1:
      return static_cast<std::int32_t>(vk);
    default: break;
  }
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') ||
      (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9))
    return static_cast<std::int32_t>(vk);
  return 0;
}

}  // namespace internal

bool SystemeWin32::touche(std::int32_t code) {
  // Down now, or pressed since the last call for this key.
  return (GetAsyncKeyState(code) & 0x8001) != 0;
}

}  // namespace tavlo
