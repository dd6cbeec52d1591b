// Message boxes: MessageBox, with its buttons relabelled in the game's
// language and the box moved over the game's window once laid out.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win32/internal/etat.h"
#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

namespace {

// The box this thread is opening, until its first activation.
struct Ouverture {
  std::vector<BoutonBoite> boutons;
};
thread_local Ouverture* ouverture = nullptr;

// A label with Windows' mnemonic mark, and without any: what is shown.
std::wstring etiquette(const char* texte, bool marque) {
  std::string s;
  for (const char* c = texte; *c; ++c)
    if (*c != '_') s += *c;
    else if (marque) s += '&';
  return versutf16(s.c_str());
}

// The system lays the buttons out for its own labels: each one is widened
// to its new label, the row keeps its gaps and its alignment (centred or to
// the right), and the box grows when the row no longer fits.
void ajuste(HWND boite, const std::vector<BoutonBoite>& boutons) {
  struct Place {
    HWND h;
    RECT r;
    LONG voulu;
  };
  std::vector<Place> rang;
  for (const BoutonBoite& b : boutons) {
    HWND h = GetDlgItem(boite, b.reponse);
    if (h == nullptr) continue;
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, boite, reinterpret_cast<POINT*>(&r), 2);
    const std::wstring t = etiquette(b.texte, false);
    HDC dc = GetDC(h);
    HGDIOBJ avant = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(h, WM_GETFONT, 0, 0)));
    SIZE s{};
    GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &s);
    SelectObject(dc, avant);
    ReleaseDC(h, dc);
    const LONG marge = (r.bottom - r.top) / 2;  // room either side of the label
    rang.push_back({h, r, std::max(r.right - r.left, s.cx + 2 * marge)});
  }
  if (rang.empty()) return;
  std::sort(rang.begin(), rang.end(), [](const Place& a, const Place& b) { return a.r.left < b.r.left; });
  bool change = false;
  for (const Place& p : rang) change |= p.voulu != p.r.right - p.r.left;
  if (!change) return;
  const LONG ecart = rang.size() > 1 ? rang[1].r.left - rang[0].r.right : 0;
  LONG total = ecart * static_cast<LONG>(rang.size() - 1);
  for (const Place& p : rang) total += p.voulu;
  RECT c;
  GetClientRect(boite, &c);
  const LONG gauche = rang.front().r.left, droite = c.right - rang.back().r.right;
  const bool centre = std::abs(gauche - droite) <= 2;
  const LONG marge = std::min(gauche, droite);
  LONG largeur = c.right;
  if (total + 2 * marge > largeur) {
    RECT f;
    GetWindowRect(boite, &f);
    const LONG plus = total + 2 * marge - largeur;
    SetWindowPos(boite, nullptr, 0, 0, f.right - f.left + plus, f.bottom - f.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    largeur += plus;
  }
  LONG x = centre ? (largeur - total) / 2 : largeur - marge - total;
  for (const Place& p : rang) {
    MoveWindow(p.h, x, p.r.top, p.voulu, p.r.bottom - p.r.top, TRUE);
    x += p.voulu + ecart;
  }
}

constexpr const wchar_t* PROPRIETE = L"TavloProcedureBoite";

// The box's own procedure, followed: once the system has laid the box out
// (WM_INITDIALOG), its buttons are renamed and widened and the box goes
// over the game.
LRESULT CALLBACK procedureboite(HWND boite, UINT msg, WPARAM wp, LPARAM lp) {
  const auto systeme = reinterpret_cast<WNDPROC>(GetPropW(boite, PROPRIETE));
  const LRESULT r = CallWindowProcW(systeme, boite, msg, wp, lp);
  if (msg == WM_INITDIALOG && ouverture != nullptr) {
    const Ouverture* o = std::exchange(ouverture, nullptr);
    for (const BoutonBoite& b : o->boutons) SetDlgItemTextW(boite, b.reponse, etiquette(b.texte, true).c_str());
    ajuste(boite, o->boutons);
    placesurlejeu(boite);
  } else if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(boite, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systeme));
    RemovePropW(boite, PROPRIETE);
  }
  return r;
}

// The first dialog window this thread creates while a box opens is the box.
LRESULT CALLBACK surcbt(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND && ouverture != nullptr) {
    HWND h = reinterpret_cast<HWND>(wp);
    wchar_t classe[16] = {};
    GetClassNameW(h, classe, 16);
    if (std::wstring_view(classe) == L"#32770" && GetPropW(h, PROPRIETE) == nullptr) {
      SetPropW(h, PROPRIETE, reinterpret_cast<HANDLE>(GetWindowLongPtrW(h, GWLP_WNDPROC)));
      SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedureboite));
    }
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

namespace internal {

void placesurlejeu(HWND d) {
  HWND jeu = nullptr;
  for (const auto& [id, w] : etat->fenetres)
    if (!w.controle && IsWindowVisible(w.hwnd) && !IsIconic(w.hwnd) &&
        (GetWindowLongW(w.hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
      jeu = w.hwnd;
  if (jeu == nullptr) return;
  RECT j, b;
  GetWindowRect(jeu, &j);
  GetWindowRect(d, &b);
  MONITORINFO m{};
  m.cbSize = sizeof m;
  GetMonitorInfoW(MonitorFromWindow(jeu, MONITOR_DEFAULTTONEAREST), &m);
  const LONG l = b.right - b.left, h = b.bottom - b.top;
  LONG x = (j.left + j.right - l) / 2, y = (j.top + j.bottom - h) / 2;
  x = std::max(m.rcWork.left, std::min(x, m.rcWork.right - l));
  y = std::max(m.rcWork.top, std::min(y, m.rcWork.bottom - h));
  SetWindowPos(d, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace internal

std::int32_t SystemeWin32::boite(const char* texte, const char* titre, std::uint32_t style) {
  // The style and answer values are the system's own. MessageBox names its
  // buttons in the system's language: a hook on this thread's window
  // creations finds the box and follows its procedure, which renames them
  // in the game's.
  Ouverture o{boutonsboite(style, e_->anglaisboites)};
  HHOOK crochet = SetWindowsHookExW(WH_CBT, surcbt, nullptr, GetCurrentThreadId());
  Ouverture* avant = std::exchange(ouverture, crochet != nullptr ? &o : nullptr);
  const int r = MessageBoxW(nullptr, versutf16(texte).c_str(), versutf16(titre).c_str(), style & ~BOITE_FERMER);
  ouverture = avant;
  if (crochet != nullptr) UnhookWindowsHookEx(crochet);
  return r;
}

void SystemeWin32::langueboites(bool anglais) { e_->anglaisboites = anglais; }

}  // namespace tavlo
