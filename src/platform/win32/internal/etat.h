// Internal to the Win32 window system: what SystemeWin32 keeps. Windows and
// controls live in a table by handle (Fen); the window procedure finds the
// handle from the HWND and looks the window up again after every call into
// the game, which may have destroyed it meanwhile.
//
// The game counts in units, the pixels of a 96-dpi screen. The program is
// DPI-aware, so Windows gives it device pixels: on a dense screen each unit
// is internal::echelleecran() of them along each side. Everything that
// crosses between the game and Win32 is converted here: windows' places
// and sizes, their regions, controls, the pointer, the screen. A window's
// client area is the anchor: its origin and size in device pixels are the
// scale times those in units, and its frame (caption and borders, which
// the system draws at its own metrics) counts as the whole units that
// cover it.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/win32/systeme.h"

namespace tavlo {

namespace internal {

constexpr UINT MSG_APRES = WM_APP + 1;  // runs the work handed to apres
// A timer of the system's own, beyond the game's ids: while the pointer is
// over a control or the frame, it looks for the pointer leaving the window.
constexpr UINT_PTR GUETSORTIE = 0x7A5100;
inline const wchar_t* const CLASSEPOPUP = L"TavloPopup";

struct SupprimeObjet {
  void operator()(HGDIOBJ o) const { DeleteObject(o); }
};

// Device pixels from a window's outer edges to its client area.
struct Marges {
  LONG gauche = 0, haut = 0, droite = 0, bas = 0;
};
// Those of a window as it is, and those of a window with a style.
Marges marges(HWND h);
Marges marges(DWORD style, DWORD etendu);

// Units from device pixels: rounded down (positions) or up (sizes, so that
// every device pixel belongs to a unit); device pixels from units.
inline LONG enunites(LONG v, LONG e) { return v >= 0 ? v / e : -((-v + e - 1) / e); }
inline LONG enunitesplus(LONG v, LONG e) { return -enunites(-v, e); }
inline Marges enunitesplus(const Marges& m, LONG e) {
  return {enunitesplus(m.gauche, e), enunitesplus(m.haut, e), enunitesplus(m.droite, e),
          enunitesplus(m.bas, e)};
}
// The outer rectangle in device pixels of a window with these margins whose
// outer rectangle in units is c.
RECT endevice(const Cadre& c, const Marges& m, LONG e);
// A point of a window's outer rectangle from units to device pixels.
POINT endevice(Point p, const Marges& m, LONG e);

struct Fenetre {
  HWND hwnd = nullptr;
  Procedure procedure;
  bool controle = false;
  std::unique_ptr<Contexte> image;  // the client area as last painted
  bool suivi = false;               // WM_MOUSELEAVE asked for the client area
};

}  // namespace internal

struct SystemeWin32::Etat {
  std::map<Fen, internal::Fenetre> fenetres;
  std::unordered_map<HWND, Fen> parhwnd;
  Fen suivant = 1;
  Fen encreation = 0;  // the window whose WM_NCCREATE is on its way
  Procedure procedureencreation;
  std::wstring classe;
  HWND messages = nullptr;  // a message-only window for apres
  std::vector<std::function<void()>> apres;
  std::map<std::int16_t, HCURSOR> curseurs;
  HCURSOR courant = nullptr;
  HFONT police = nullptr;  // the default GUI font, for the controls
  // The screen's dots per inch, read at start; the controls' font made for
  // the scale when the GUI font's size does not match it (police then
  // points at it), and the scale it was made for.
  int dpi = 96;
  std::unique_ptr<std::remove_pointer_t<HFONT>, internal::SupprimeObjet> policeagrandie;
  std::int32_t echellepolice = 1;
  bool sansson = false;    // no wave device could be opened: beeps are silent
  bool anglaisboites = false;  // the language of the boxes' buttons

  internal::Fenetre* trouve(Fen f) {
    auto i = fenetres.find(f);
    return i == fenetres.end() ? nullptr : &i->second;
  }
  HWND hwnd(Fen f) {
    internal::Fenetre* w = trouve(f);
    return w != nullptr ? w->hwnd : nullptr;
  }
  std::int32_t envoie(Fen f, const Message& m) {
    internal::Fenetre* w = trouve(f);
    if (w == nullptr || !w->procedure) return 0;
    Procedure p = w->procedure;  // the window may go during the call
    return p(f, m);
  }
};

namespace internal {

extern SystemeWin32::Etat* etat;  // the one system the window procedures reach

inline HINSTANCE instance() { return GetModuleHandleW(nullptr); }

// Moves a box over the game's main window (the one with a caption) when it
// shows, within its monitor's work area; leaves it where it is otherwise.
void placesurlejeu(HWND boite);

// The procedure of the game's windows and popups (evenements.cpp), and that
// of the message-only window that runs the work handed to apres.
LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK proceduremessages(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Msg::touche's code for a key down, 0 for a key the game does not name
// (clavier.cpp).
std::int32_t codetouche(WPARAM vk, LPARAM lp);

}  // namespace internal

}  // namespace tavlo
