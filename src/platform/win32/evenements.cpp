// The window procedure: Win32's messages turned into the game's Message and
// handed to the window's Procedure, the pointer's place in units. WM_PAINT
// paints the window's image (a drawing context kept per window, at the
// screen's scale) through Msg::peint, then copies its pixels to the screen
// with SetDIBitsToDevice.
#include "platform/win32/internal/etat.h"

#include "platform/internal/objet.h"
#include "platform/internal/touches.h"

namespace tavlo {

using namespace internal;

namespace {

Message souris(Msg msg, LPARAM lp) {
  Message m{msg};
  const LONG e = echelleecran();
  m.x = enunites(static_cast<short>(LOWORD(lp)), e);
  m.y = enunites(static_cast<short>(HIWORD(lp)), e);
  return m;
}

// A context over an image of l x h units at the screen's scale, as
// creecontexteimage makes one at scale 1.
std::unique_ptr<Contexte> imageecran(std::int32_t l, std::int32_t h, std::int32_t e) {
  Objet ecran = nouveaubitmap(l, h);
  if (!ecran) return nullptr;
  ecran->echelle = e;
  auto c = contexteecran(ecran);
  detruitobjet(ecran);  // the context's own now: it goes with the context
  return c;
}

// The pointer is over the window or one of its controls (a disabled control
// is found as its parent).
bool dedans(HWND hwnd) {
  POINT p;
  if (!GetCursorPos(&p)) return false;
  HWND sous = WindowFromPoint(p);
  return sous == hwnd || (sous != nullptr && IsChild(hwnd, sous));
}

// WM_MOUSELEAVE comes when the pointer leaves the client area, for a
// control too: only a pointer gone from the window and its controls is
// Msg::sortie; otherwise the timer watches until it goes or comes back.
void verifiesortie(Fen f, HWND hwnd) {
  if (dedans(hwnd)) {
    SetTimer(hwnd, GUETSORTIE, 100, nullptr);
    return;
  }
  KillTimer(hwnd, GUETSORTIE);
  etat->envoie(f, Message{Msg::sortie});
}

void peint(Fen f, Fenetre& w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w.hwnd, &ps);
  RECT rc;
  GetClientRect(w.hwnd, &rc);
  // The image covers the client area in whole units.
  const int e = echelleecran();
  const int l = enunitesplus(rc.right, e), h = enunitesplus(rc.bottom, e);
  if (l > 0 && h > 0) {
    if (!w.image || w.image->capacite(Capacite::largeur) != l ||
        w.image->capacite(Capacite::hauteur) != h || bitmapde(*w.image)->echelle != e)
      w.image = imageecran(l, h, e);
    if (w.image) {
      Message m{Msg::peint};
      m.contexte = w.image.get();
      etat->envoie(f, m);
      // The image may have gone with the window during the paint.
      if (Fenetre* encore = etat->trouve(f); encore != nullptr && encore->image) {
        Objet b = bitmapde(*encore->image);
        const internal::Pixels px = internal::pixelsde(b);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = l * e;
        info.bmiHeader.biHeight = -h * e;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        if (px.donnees != nullptr)
          SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(l * e), static_cast<DWORD>(h * e), 0, 0, 0,
                            static_cast<UINT>(h * e), px.donnees, &info, DIB_RGB_COLORS);
      }
    }
  }
  EndPaint(w.hwnd, &ps);
}

}  // namespace

namespace internal {

LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (etat == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCCREATE && etat->encreation != 0) {
    Fenetre& w = etat->fenetres[etat->encreation];
    w.hwnd = hwnd;
    w.procedure = std::move(etat->procedureencreation);
    etat->parhwnd[hwnd] = etat->encreation;
  }
  auto i = etat->parhwnd.find(hwnd);
  if (i == etat->parhwnd.end()) return DefWindowProcW(hwnd, msg, wp, lp);
  const Fen f = i->second;
  switch (msg) {
    case WM_CREATE:
      etat->envoie(f, Message{Msg::cree});
      return 0;
    case WM_PAINT:
      if (Fenetre* w = etat->trouve(f)) peint(f, *w);
      return 0;
    case WM_ERASEBKGND:
      etat->envoie(f, Message{Msg::effacefond});
      return 1;  // the paint covers everything
    case WM_CLOSE:
      etat->envoie(f, Message{Msg::ferme});
      return 0;  // the game decides
    case WM_SIZE: {
      Message m{Msg::taille};
      m.param = wp == SIZE_MINIMIZED   ? TAILLE_ICONE
                : wp == SIZE_MAXIMIZED ? TAILLE_AGRANDIE
                                       : TAILLE_RESTAUREE;
      etat->envoie(f, m);
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lp) == HTCLIENT) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(hwnd, &p);
        Message m{Msg::curseur};
        const LONG e = echelleecran();
        m.x = enunites(p.x, e);
        m.y = enunites(p.y, e);
        etat->envoie(f, m);
        if (etat->courant != nullptr) SetCursor(etat->courant);
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      if (Fenetre* w = etat->trouve(f); w != nullptr && !w->suivi) {
        TRACKMOUSEEVENT t{};
        t.cbSize = sizeof t;
        t.dwFlags = TME_LEAVE;
        t.hwndTrack = hwnd;
        w->suivi = TrackMouseEvent(&t) != 0;
        KillTimer(hwnd, GUETSORTIE);
      }
      etat->envoie(f, souris(Msg::mouvement, lp));
      return 0;
    case WM_MOUSELEAVE:
      if (Fenetre* w = etat->trouve(f)) w->suivi = false;
      verifiesortie(f, hwnd);
      return 0;
    case WM_KEYDOWN: {
      const std::int32_t code = codetouche(wp, lp);
      // Bit 30: the key was already down, an auto-repeat.
      const bool repetition = (lp & (1 << 30)) != 0;
      if (code == 0 || (repetition && !serepete(code))) return 0;
      Message m{Msg::touche, code};
      if (GetKeyState(VK_SHIFT) < 0) m.modificateurs |= MOD_MAJ;
      if (GetKeyState(VK_CONTROL) < 0) m.modificateurs |= MOD_CTRL;
      etat->envoie(f, m);
      return 0;
    }
    case WM_LBUTTONDOWN:
      // The window keeps the pointer until the release: a drag may leave it.
      SetCapture(hwnd);
      etat->envoie(f, souris(Msg::gauchebas, lp));
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) ReleaseCapture();
      etat->envoie(f, souris(Msg::gauchehaut, lp));
      return 0;
    case WM_RBUTTONDOWN: etat->envoie(f, souris(Msg::droitebas, lp)); return 0;
    case WM_RBUTTONUP: etat->envoie(f, souris(Msg::droitehaut, lp)); return 0;
    case WM_COMMAND:
      if (HIWORD(wp) == BN_CLICKED && lp != 0) {
        SetFocus(hwnd);  // a button never keeps the focus
        Message m{Msg::commande};
        m.param = LOWORD(wp);
        etat->envoie(f, m);
        return 0;
      }
      break;
    case WM_TIMER: {
      if (wp == GUETSORTIE) {
        if (Fenetre* w = etat->trouve(f); w != nullptr && !w->suivi) verifiesortie(f, hwnd);
        return 0;
      }
      Message m{Msg::minuterie};
      m.param = static_cast<std::int32_t>(wp);
      etat->envoie(f, m);
      return 0;
    }
    case WM_MOVING:
    case WM_EXITSIZEMOVE:  // where the move ended: WM_MOVING comes before each step
      etat->envoie(f, Message{Msg::deplacement});
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK proceduremessages(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == MSG_APRES && etat != nullptr) {
    std::vector<std::function<void()>> taches;
    taches.swap(etat->apres);
    for (auto& t : taches)
      if (t) t();
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace internal

}  // namespace tavlo
