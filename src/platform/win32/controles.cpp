// BUTTON and STATIC controls in the default GUI font, and the measure of a
// text in the system font.
#include "platform/win32/internal/etat.h"

#include <string>

#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

Fen SystemeWin32::creecontrole(Fen parent, GenreControle g, std::int16_t id, const char* texte,
                               const Cadre& c) {
  HWND p = e_->hwnd(parent);
  if (p == nullptr) return 0;
  const bool bouton = g == GenreControle::bouton;
  DWORD style = WS_CHILD;
  if (bouton)
    style |= BS_PUSHBUTTON;
  else
    style |= WS_BORDER | (g == GenreControle::bulle ? SS_CENTER : SS_LEFT);
  HWND h = CreateWindowExW(0, bouton ? L"BUTTON" : L"STATIC", versutf16(texte).c_str(), style,
                           c.x, c.y, c.largeur, c.hauteur, p,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
  if (h == nullptr) return 0;
  SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(e_->police), FALSE);
  const Fen f = e_->suivant++;
  Fenetre& w = e_->fenetres[f];
  w.hwnd = h;
  w.controle = true;
  return f;
}

void SystemeWin32::deplacecontrole(Fen controle, const Cadre& c) {
  if (HWND h = e_->hwnd(controle)) MoveWindow(h, c.x, c.y, c.largeur, c.hauteur, TRUE);
}

Dimension SystemeWin32::mesure(const char* texte) {
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return {};
  HGDIOBJ avant = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  const std::wstring w = versutf16(texte);
  SIZE s{};
  GetTextExtentPoint32W(dc, w.c_str(), static_cast<int>(w.size()), &s);
  SelectObject(dc, avant);
  ReleaseDC(nullptr, dc);
  return {s.cx, s.cy};
}

}  // namespace tavlo
