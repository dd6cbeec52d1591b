// The game's windows: the main window (caption, window menu, minimise box,
// no sizing border) and popups, their place, visibility, focus and shape.
#include "platform/win32/internal/etat.h"

#include <vector>

#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

Fen SystemeWin32::creefenetre(GenreFenetre g, const char* titre, const Cadre& c, Procedure p) {
  const bool principale = g == GenreFenetre::principale;
  if (principale && e_->classe.empty()) return 0;
  const Fen f = e_->suivant++;
  e_->encreation = f;
  e_->procedureencreation = std::move(p);
  const DWORD style = principale ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                       WS_CLIPCHILDREN
                                 : WS_POPUP;
  const DWORD etendu = principale ? 0 : WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  HWND h = CreateWindowExW(etendu, principale ? e_->classe.c_str() : CLASSEPOPUP,
                           versutf16(titre).c_str(), style, c.x, c.y, c.largeur, c.hauteur,
                           nullptr, nullptr, instance(), nullptr);
  e_->encreation = 0;
  if (h == nullptr) {
    e_->fenetres.erase(f);
    return 0;
  }
  return f;
}

void SystemeWin32::detruitfenetre(Fen f) {
  Fenetre* w = e_->trouve(f);
  if (w == nullptr) return;
  e_->envoie(f, Message{Msg::detruit});
  w = e_->trouve(f);
  if (w == nullptr) return;
  HWND h = w->hwnd;
  // Its controls go with it.
  for (auto i = e_->fenetres.begin(); i != e_->fenetres.end();) {
    if (i->second.controle && GetParent(i->second.hwnd) == h) {
      e_->parhwnd.erase(i->second.hwnd);
      i = e_->fenetres.erase(i);
    } else {
      ++i;
    }
  }
  e_->parhwnd.erase(h);
  e_->fenetres.erase(f);
  DestroyWindow(h);
}

void SystemeWin32::place(Fen f, const Cadre& c, bool montre) {
  HWND h = e_->hwnd(f);
  if (h == nullptr) return;
  const bool popup = (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  SetWindowPos(h, popup ? HWND_TOPMOST : HWND_TOP, c.x, c.y, c.largeur, c.hauteur,
               SWP_NOACTIVATE | (montre ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void SystemeWin32::montre(Fen f, Montrer m) {
  HWND h = e_->hwnd(f);
  if (h == nullptr) return;
  const bool popup = (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0;
  switch (m) {
    case Montrer::cache: ShowWindow(h, SW_HIDE); break;
    case Montrer::montre: ShowWindow(h, popup ? SW_SHOWNOACTIVATE : SW_SHOW); break;
    case Montrer::minimise: ShowWindow(h, SW_MINIMIZE); break;
    case Montrer::restaure: ShowWindow(h, SW_RESTORE); break;
  }
}

bool SystemeWin32::visible(Fen f) const {
  HWND h = e_->hwnd(f);
  return h != nullptr && IsWindowVisible(h);
}

bool SystemeWin32::iconique(Fen f) const {
  HWND h = e_->hwnd(f);
  return h != nullptr && IsIconic(h);
}

Rect SystemeWin32::rectangle(Fen f) const {
  HWND h = e_->hwnd(f);
  RECT r{};
  if (h == nullptr || !GetWindowRect(h, &r)) return {};
  return {r.left, r.top, r.right, r.bottom};
}

Point SystemeWin32::origineclient(Fen f) const {
  HWND h = e_->hwnd(f);
  POINT p{0, 0};
  if (h == nullptr || !ClientToScreen(h, &p)) return {};
  return {p.x, p.y};
}

Dimension SystemeWin32::client(Fen f) const {
  HWND h = e_->hwnd(f);
  RECT r{};
  if (h == nullptr || !GetClientRect(h, &r)) return {};
  return {r.right, r.bottom};
}

void SystemeWin32::invalide(Fen f) {
  if (HWND h = e_->hwnd(f)) InvalidateRect(h, nullptr, FALSE);
}

void SystemeWin32::peintmaintenant(Fen f) {
  // A shown window gets its pending WM_PAINT now; a hidden one gets none on
  // Windows, and is painted when it shows.
  if (HWND h = e_->hwnd(f); h != nullptr && IsWindowVisible(h)) UpdateWindow(h);
}

void SystemeWin32::forme(Fen f, const Region* r) {
  HWND h = e_->hwnd(f);
  if (h == nullptr) return;
  if (r == nullptr) {
    SetWindowRgn(h, nullptr, TRUE);
    return;
  }
  // One rectangle per run of pixels; the system owns the region once set.
  const auto& bandes = r->bandes();
  std::vector<char> donnees(sizeof(RGNDATAHEADER) + bandes.size() * sizeof(RECT));
  auto* rd = reinterpret_cast<RGNDATA*>(donnees.data());
  rd->rdh.dwSize = sizeof(RGNDATAHEADER);
  rd->rdh.iType = RDH_RECTANGLES;
  rd->rdh.nCount = static_cast<DWORD>(bandes.size());
  rd->rdh.nRgnSize = static_cast<DWORD>(bandes.size() * sizeof(RECT));
  const Rect b = r->englobant();
  rd->rdh.rcBound = {b.gauche, b.haut, b.droite, b.bas};
  auto* rects = reinterpret_cast<RECT*>(rd->Buffer);
  for (std::size_t i = 0; i < bandes.size(); ++i)
    rects[i] = {bandes[i].gauche, bandes[i].y, bandes[i].droite, bandes[i].y + 1};
  HRGN rgn = ExtCreateRegion(nullptr, static_cast<DWORD>(donnees.size()), rd);
  if (rgn == nullptr) rgn = CreateRectRgn(0, 0, 0, 0);
  if (!SetWindowRgn(h, rgn, TRUE)) DeleteObject(rgn);
}

void SystemeWin32::active(Fen f, bool oui) {
  if (HWND h = e_->hwnd(f)) EnableWindow(h, oui);
}

void SystemeWin32::donnefocus(Fen f) {
  if (HWND h = e_->hwnd(f)) SetFocus(h);
}

bool SystemeWin32::afocus(Fen f) const {
  HWND h = e_->hwnd(f);
  return h != nullptr && GetFocus() == h;
}

void SystemeWin32::ecrittexte(Fen f, const char* texte) {
  if (HWND h = e_->hwnd(f)) SetWindowTextW(h, versutf16(texte).c_str());
}

}  // namespace tavlo
