// BUTTON and STATIC controls in the default GUI font, and the measure of a
// text in the system font; in units, the controls' places, their font and
// the measure at the screen's scale.
#include "platform/win32/internal/etat.h"

#include <memory>
#include <string>
#include <type_traits>

#include "platform/internal/objet.h"
#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

namespace {

// The controls' font: the default GUI font, which the system makes for the
// screen's dpi; when the scale rounds that dpi (150 % drawn at 2), the same
// font at the scale's size, so that the labels fit their controls.
HFONT police(SystemeWin32::Etat& e) {
  const std::int32_t echelle = echelleecran();
  if (echelle * 96 == e.dpi) return e.police;
  if (!e.policeagrandie || e.echellepolice != echelle) {
    LOGFONTW lf{};
    if (GetObjectW(e.police, sizeof lf, &lf) != sizeof lf) return e.police;
    lf.lfHeight = MulDiv(lf.lfHeight, echelle * 96, e.dpi);
    lf.lfWidth = MulDiv(lf.lfWidth, echelle * 96, e.dpi);
    HFONT f = CreateFontIndirectW(&lf);
    if (f == nullptr) return e.police;
    e.policeagrandie.reset(f);
    e.echellepolice = echelle;
  }
  return e.policeagrandie.get();
}

}  // namespace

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
  const LONG e = echelleecran();
  HWND h = CreateWindowExW(0, bouton ? L"BUTTON" : L"STATIC", versutf16(texte).c_str(), style,
                           c.x * e, c.y * e, c.largeur * e, c.hauteur * e, p,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
  if (h == nullptr) return 0;
  SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(police(*e_)), FALSE);
  const Fen f = e_->suivant++;
  Fenetre& w = e_->fenetres[f];
  w.hwnd = h;
  w.controle = true;
  return f;
}

void SystemeWin32::deplacecontrole(Fen controle, const Cadre& c) {
  const LONG e = echelleecran();
  if (HWND h = e_->hwnd(controle)) MoveWindow(h, c.x * e, c.y * e, c.largeur * e, c.hauteur * e, TRUE);
}

Dimension SystemeWin32::mesure(const char* texte) {
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return {};
  // In units: the system font at its 96-dpi height. The system makes it for
  // the screen's dpi, and not always in proportion (Wine keeps its width),
  // so on another dpi it is made again at that height, at the face's own
  // width.
  HGDIOBJ police = GetStockObject(SYSTEM_FONT);
  std::unique_ptr<std::remove_pointer_t<HFONT>, SupprimeObjet> unite;
  LOGFONTW lf{};
  if (e_->dpi != 96 && GetObjectW(police, sizeof lf, &lf) == sizeof lf) {
    lf.lfHeight = MulDiv(lf.lfHeight, 96, e_->dpi);
    lf.lfWidth = 0;
    unite.reset(CreateFontIndirectW(&lf));
    if (unite) police = unite.get();
  }
  HGDIOBJ avant = SelectObject(dc, police);
  const std::wstring w = versutf16(texte);
  SIZE s{};
  GetTextExtentPoint32W(dc, w.c_str(), static_cast<int>(w.size()), &s);
  SelectObject(dc, avant);
  ReleaseDC(nullptr, dc);
  return {s.cx, s.cy};
}

}  // namespace tavlo
