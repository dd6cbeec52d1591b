// The game's windows: the main window (caption, window menu, minimise box,
// no sizing border) and popups, their place, visibility, focus and shape, in
// units (etat.h tells how they become device pixels).
#include "platform/win32/internal/etat.h"

#include <algorithm>
#include <vector>

#include "platform/internal/objet.h"
#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

namespace internal {

// The frame's thickness on each side in device pixels, read from the live window: the client
// origin on the screen against the window rectangle. If any of the three calls fails, all four
// margins are zero.
Marges marges(HWND h) {
  RECT f{}, c{};
  POINT o{0, 0};
  if (!GetWindowRect(h, &f) || !GetClientRect(h, &c) || !ClientToScreen(h, &o)) return {};
  return {o.x - f.left, o.y - f.top, f.right - (o.x + c.right), f.bottom - (o.y + c.bottom)};
}

// The same margins from a style alone: AdjustWindowRectEx grows an empty rectangle at the origin
// outward, so its left and top come back negative and are negated. No menu is counted, and a
// failure gives zero margins.
Marges marges(DWORD style, DWORD etendu) {
  RECT r{0, 0, 0, 0};
  if (!AdjustWindowRectEx(&r, style, FALSE, etendu)) return {};
  return {-r.left, -r.top, r.right, r.bottom};
}

// The Cadre is the whole window in units, frame included; the frame's units come from
// enunitesplus. Example at scale 2 with an 8-pixel left frame: u.gauche is 4, so c.x = 10 puts the
// client at (10 + 4) * 2 = 28 device pixels and the frame's left edge at 28 - 8 = 20.
RECT endevice(const Cadre& c, const Marges& m, LONG e) {
  // The client area in units, then in device pixels, then the frame around it.
  const Marges u = enunitesplus(m, e);
  const LONG x = (c.x + u.gauche) * e, y = (c.y + u.haut) * e;
  // Clamped at zero, so a Cadre smaller than its frame gives an empty client area rather than a
  // negative width.
  const LONG l = std::max<LONG>(0, c.largeur - u.gauche - u.droite) * e;
  const LONG h = std::max<LONG>(0, c.hauteur - u.haut - u.bas) * e;
  return {x - m.gauche, y - m.haut, x + l + m.droite, y + h + m.bas};
}

// A point in units from the window's corner to device pixels from that corner. The frame's part
// maps exactly through m, and only the part inside the client area is scaled. forme builds its
// region with it.
POINT endevice(Point p, const Marges& m, LONG e) {
  const Marges u = enunitesplus(m, e);
  return {m.gauche + (p.x - u.gauche) * e, m.haut + (p.y - u.haut) * e};
}

}  // namespace internal

// The id is taken before creation. WM_NCCREATE reaches procedure inside CreateWindowExW, which
// then files the hwnd and procedure under encreation. That id is cleared afterwards so no later
// window claims it. On failure, an entry that WM_NCCREATE may have made is erased, and the id is
// not reused.
Fen SystemeWin32::creefenetre(GenreFenetre g, const char* titre, const Cadre& c, Procedure p) {
  const bool principale = g == GenreFenetre::principale;
  if (principale && e_->classe.empty()) return 0;
  const Fen f = e_->suivant++;
  e_->encreation = f;
  e_->procedureencreation = std::move(p);
  const DWORD style = principale ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                       WS_CLIPCHILDREN
                                 : WS_POPUP;
  // Popups stay above other windows, have no taskbar button and are never activated.
  const DWORD etendu = principale ? 0 : WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  const RECT r = endevice(c, marges(style, etendu), echelleecran());
  HWND h = CreateWindowExW(etendu, principale ? e_->classe.c_str() : CLASSEPOPUP,
                           versutf16(titre).c_str(), style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, nullptr, nullptr, instance(), nullptr);
  e_->encreation = 0;
  if (h == nullptr) {
    e_->fenetres.erase(f);
    return 0;
  }
  return f;
}

// Msg::detruit goes out while the window still exists. Its handler may destroy the window itself,
// so the window is looked up again. The maps are emptied before DestroyWindow, so the messages of
// the destruction find no entry and go to DefWindowProcW.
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
  // The topmost extended style marks a popup; asking for HWND_TOPMOST keeps it in that band.
  const bool popup = (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  // The frame by the window's style: a minimised window has no client area
  // to measure it by.
  RECT r = endevice(c,
                    marges(static_cast<DWORD>(GetWindowLongW(h, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongW(h, GWL_EXSTYLE))),
                    echelleecran());
  // Where the player left it, between two units, the window stays.
  if (const Rect avant = rectangle(f); avant.gauche == c.x && avant.haut == c.y) {
    // The rectangle is moved to the window's present device position while its new size is kept.
    RECT ici{};
    GetWindowRect(h, &ici);
    OffsetRect(&r, ici.left - r.left, ici.top - r.top);
  }
  SetWindowPos(h, popup ? HWND_TOPMOST : HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE | (montre ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void SystemeWin32::montre(Fen f, Montrer m) {
  HWND h = e_->hwnd(f);
  if (h == nullptr) return;
  // Here the no-activate style marks a popup, so showing it never takes the activation.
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

// The result is all zero for an unknown window. The origin is rounded by enunites, while the size
// and frame use enunitesplus.
Rect SystemeWin32::rectangle(Fen f) const {
  // The client area in units, with the units that cover the frame.
  const Point o = origineclient(f);
  const Dimension d = client(f);
  HWND h = e_->hwnd(f);
  if (h == nullptr) return {};
  const Marges u = enunitesplus(marges(h), echelleecran());
  return {o.x - u.gauche, o.y - u.haut, o.x + d.cx + u.droite, o.y + d.cy + u.bas};
}

Point SystemeWin32::origineclient(Fen f) const {
  HWND h = e_->hwnd(f);
  POINT p{0, 0};
  if (h == nullptr || !ClientToScreen(h, &p)) return {};
  const LONG e = echelleecran();
  return {enunites(p.x, e), enunites(p.y, e)};
}

// Rounded with enunitesplus, the same sizing peint uses for the window's image.
Dimension SystemeWin32::client(Fen f) const {
  HWND h = e_->hwnd(f);
  RECT r{};
  if (h == nullptr || !GetClientRect(h, &r)) return {};
  const LONG e = echelleecran();
  return {enunitesplus(r.right, e), enunitesplus(r.bottom, e)};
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
  // A null region removes any shape the window had.
  if (r == nullptr) {
    SetWindowRgn(h, nullptr, TRUE);
    return;
  }
  // One rectangle per run of pixels, in device pixels from the window's
  // corner; the system owns the region once set.
  const Marges m = marges(h);
  const LONG e = echelleecran();
  const auto& bandes = r->bandes();
  // RGNDATA wants its header followed directly by its rectangles in one buffer.
  std::vector<char> donnees(sizeof(RGNDATAHEADER) + bandes.size() * sizeof(RECT));
  auto* rd = reinterpret_cast<RGNDATA*>(donnees.data());
  rd->rdh.dwSize = sizeof(RGNDATAHEADER);
  rd->rdh.iType = RDH_RECTANGLES;
  rd->rdh.nCount = static_cast<DWORD>(bandes.size());
  rd->rdh.nRgnSize = static_cast<DWORD>(bandes.size() * sizeof(RECT));
  const Rect b = r->englobant();
  const POINT b0 = endevice(Point{b.gauche, b.haut}, m, e), b1 = endevice(Point{b.droite, b.bas}, m, e);
  rd->rdh.rcBound = {b0.x, b0.y, b1.x, b1.y};
  auto* rects = reinterpret_cast<RECT*>(rd->Buffer);
  for (std::size_t i = 0; i < bandes.size(); ++i) {
    const POINT p0 = endevice(Point{bandes[i].gauche, bandes[i].y}, m, e);
    // Each band is one row of units, from y to y + 1.
    const POINT p1 = endevice(Point{bandes[i].droite, bandes[i].y + 1}, m, e);
    rects[i] = {p0.x, p0.y, p1.x, p1.y};
  }
  HRGN rgn = ExtCreateRegion(nullptr, static_cast<DWORD>(donnees.size()), rd);
  // If the region cannot be made, an empty one is set, which hides the whole window rather than
  // leaving it unshaped.
  if (rgn == nullptr) rgn = CreateRectRgn(0, 0, 0, 0);
  // A region the system refused is still ours to delete.
  if (!SetWindowRgn(h, rgn, TRUE)) DeleteObject(rgn);
}

void SystemeWin32::active(Fen f, bool oui) {
  if (HWND h = e_->hwnd(f)) EnableWindow(h, oui);
}

void SystemeWin32::donnefocus(Fen f) {
  if (HWND h = e_->hwnd(f)) SetFocus(h);
}

// GetFocus reports only the focus of the calling thread's message queue.
bool SystemeWin32::afocus(Fen f) const {
  HWND h = e_->hwnd(f);
  return h != nullptr && GetFocus() == h;
}

void SystemeWin32::ecrittexte(Fen f, const char* texte) {
  if (HWND h = e_->hwnd(f)) SetWindowTextW(h, versutf16(texte).c_str());
}

}  // namespace tavlo
