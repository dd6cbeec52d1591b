// SystemeWin32: the Systeme interface on Win32 windows and controls. Each
// window keeps an image of its client area (a GDI memory context): the
// procedure paints it on Msg::peint and WM_PAINT copies it to the screen.
#include "platform/win32/systeme_win32.h"

#include <windows.h>
#include <mmsystem.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/internal/objet.h"
#include "platform/internal/onde.h"
#include "platform/internal/utf16.h"

namespace tavlo {

using internal::versutf16;

namespace {

constexpr UINT MSG_APRES = WM_APP + 1;  // runs the work handed to apres
// A timer of the system's own, beyond the game's ids: while the pointer is
// over a control or the frame, it looks for the pointer leaving the window.
constexpr UINT_PTR GUETSORTIE = 0x7A5100;
const wchar_t* const CLASSEPOPUP = L"TavloPopup";

struct Fenetre {
  HWND hwnd = nullptr;
  Procedure procedure;
  bool controle = false;
  std::unique_ptr<Contexte> image;  // the client area as last painted
  bool suivi = false;               // WM_MOUSELEAVE asked for the client area
};

}  // namespace

struct SystemeWin32::Etat {
  std::map<Fen, Fenetre> fenetres;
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
  bool sansson = false;    // no wave device could be opened: beeps are silent

  Fenetre* trouve(Fen f) {
    auto i = fenetres.find(f);
    return i == fenetres.end() ? nullptr : &i->second;
  }
  HWND hwnd(Fen f) {
    Fenetre* w = trouve(f);
    return w != nullptr ? w->hwnd : nullptr;
  }
  std::int32_t envoie(Fen f, const Message& m) {
    Fenetre* w = trouve(f);
    if (w == nullptr || !w->procedure) return 0;
    Procedure p = w->procedure;  // the window may go during the call
    return p(f, m);
  }
};

namespace {

SystemeWin32::Etat* etat = nullptr;  // the one system the window procedures reach

Message souris(Msg msg, LPARAM lp) {
  Message m{msg};
  m.x = static_cast<short>(LOWORD(lp));
  m.y = static_cast<short>(HIWORD(lp));
  return m;
}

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

bool serepete(std::int32_t code) {
  return (code >= TOUCHE_GAUCHE && code <= TOUCHE_BAS) || code == TOUCHE_PAGEPREC ||
         code == TOUCHE_PAGESUIV;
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
  const int l = rc.right, h = rc.bottom;
  if (l > 0 && h > 0) {
    if (!w.image || w.image->capacite(Capacite::largeur) != l ||
        w.image->capacite(Capacite::hauteur) != h)
      w.image = creecontexteimage(l, h);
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
        info.bmiHeader.biWidth = l;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        if (px.donnees != nullptr)
          SetDIBitsToDevice(dc, 0, 0, l, h, 0, 0, 0, h, px.donnees, &info, DIB_RGB_COLORS);
      }
    }
  }
  EndPaint(w.hwnd, &ps);
}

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
        m.x = p.x;
        m.y = p.y;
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
    case WM_LBUTTONDOWN: etat->envoie(f, souris(Msg::gauchebas, lp)); return 0;
    case WM_LBUTTONUP: etat->envoie(f, souris(Msg::gauchehaut, lp)); return 0;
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

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

}  // namespace

SystemeWin32::SystemeWin32() : e_(std::make_unique<Etat>()) {
  etat = e_.get();
  WNDCLASSW c{};
  c.lpfnWndProc = proceduremessages;
  c.hInstance = instance();
  c.lpszClassName = L"TavloMessages";
  RegisterClassW(&c);
  e_->messages = CreateWindowExW(0, L"TavloMessages", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 instance(), nullptr);
  WNDCLASSW p{};
  p.lpfnWndProc = procedure;
  p.hInstance = instance();
  p.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  p.lpszClassName = CLASSEPOPUP;
  RegisterClassW(&p);
  e_->police = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  e_->courant = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
}

SystemeWin32::~SystemeWin32() {
  for (auto& [f, w] : e_->fenetres)
    if (!w.controle && w.hwnd != nullptr && GetParent(w.hwnd) == nullptr) DestroyWindow(w.hwnd);
  if (e_->messages != nullptr) DestroyWindow(e_->messages);
  liberepointeurs();
  etat = nullptr;
}

bool SystemeWin32::enregistreclasse(const char* nom) {
  e_->classe = versutf16(nom);
  if (e_->classe.empty()) return false;
  WNDCLASSW c{};
  c.lpfnWndProc = procedure;
  c.hInstance = instance();
  c.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  c.hIcon = LoadIconW(instance(), L"TAVLO");
  c.lpszClassName = e_->classe.c_str();
  return RegisterClassW(&c) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

int SystemeWin32::boucle() {
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  return static_cast<int>(m.wParam);
}

void SystemeWin32::quitte(int code) { PostQuitMessage(code); }

void SystemeWin32::apres(std::function<void()> tache) {
  // Posted: it runs from the loop, after the paint under way has reached
  // the screen.
  e_->apres.push_back(std::move(tache));
  PostMessageW(e_->messages, MSG_APRES, 0, 0);
}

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
  const Rect b = r->boite();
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

void SystemeWin32::minuterie(Fen f, std::int32_t id, std::uint32_t ms) {
  if (HWND h = e_->hwnd(f)) SetTimer(h, static_cast<UINT_PTR>(id), ms, nullptr);
}

void SystemeWin32::arreteminuterie(Fen f, std::int32_t id) {
  if (HWND h = e_->hwnd(f)) KillTimer(h, static_cast<UINT_PTR>(id));
}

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

Point SystemeWin32::souris() const {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

bool SystemeWin32::touche(std::int32_t code) {
  // Down now, or pressed since the last call for this key.
  return (GetAsyncKeyState(code) & 0x8001) != 0;
}

std::int32_t SystemeWin32::boite(const char* texte, const char* titre, std::uint32_t style) {
  // The style and answer values are the system's own.
  return MessageBoxW(nullptr, versutf16(texte).c_str(), versutf16(titre).c_str(), style);
}

void SystemeWin32::langueboites(bool anglais) {
  // MessageBox labels its buttons in the system's language and offers no
  // way to name them; relabelling them would take a hook on the box's
  // creation. The boxes keep the system's labels (their answers are the
  // same), so the language is not kept.
  (void)anglais;
}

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

void SystemeWin32::bip(std::int32_t frequence, std::int32_t millisecondes) {
  // The tone of the Linux side, through the sound card's wave device, played
  // to its end; with no device the game stays silent, as there.
  std::vector<std::int16_t> echantillons = internal::onde(frequence, millisecondes);
  if (echantillons.empty() || e_->sansson) return;
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = internal::tauxbip;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 2;
  format.nAvgBytesPerSec = internal::tauxbip * 2;
  HANDLE fin = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HWAVEOUT sortie = nullptr;
  if (fin == nullptr || waveOutOpen(&sortie, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(fin),
                                    0, CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    // Not asked again: a missing device would cost its time at every beep.
    e_->sansson = true;
    if (fin != nullptr) CloseHandle(fin);
    return;
  }
  WAVEHDR entete{};
  entete.lpData = reinterpret_cast<LPSTR>(echantillons.data());
  entete.dwBufferLength = static_cast<DWORD>(echantillons.size() * sizeof(std::int16_t));
  if (waveOutPrepareHeader(sortie, &entete, sizeof entete) == MMSYSERR_NOERROR) {
    if (waveOutWrite(sortie, &entete, sizeof entete) == MMSYSERR_NOERROR) {
      const DWORD limite = GetTickCount() + static_cast<DWORD>(millisecondes) + 2000;
      while ((entete.dwFlags & WHDR_DONE) == 0 &&
             static_cast<std::int32_t>(limite - GetTickCount()) > 0)
        WaitForSingleObject(fin, 100);
    }
    waveOutReset(sortie);
    waveOutUnprepareHeader(sortie, &entete, sizeof entete);
  }
  waveOutClose(sortie);
  CloseHandle(fin);
}

std::uint32_t SystemeWin32::tictac() const { return GetTickCount(); }

void SystemeWin32::dors(std::uint32_t millisecondes) { Sleep(millisecondes); }

Dimension SystemeWin32::ecran() const {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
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
