// SystemeWin32: its state, DPI awareness and the screen's scale, the message
// loop, work run after the paint under way, timers, the pointer's place, the
// clock and the screen.
#include "platform/win32/internal/etat.h"

#include "platform/internal/objet.h"
#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

namespace {

// A function of user32 that older systems lack, by name.
template <typename F>
F fonctionuser32(const char* nom) {
  const FARPROC f = GetProcAddress(GetModuleHandleW(L"user32.dll"), nom);
  return reinterpret_cast<F>(reinterpret_cast<void (*)()>(f));
}

// The process draws at the screen's own pixels: Windows then stretches
// nothing and gives it device pixels everywhere. System-aware: one scale,
// the screen's at start, for every window. The game's executable says so
// in its manifest already (the call then fails, and changes nothing); any
// other program on this window system says so here.
void declareresolution() {
  using Contexte = BOOL(WINAPI*)(HANDLE);
  using Ancien = BOOL(WINAPI*)();
  if (auto f = fonctionuser32<Contexte>("SetProcessDpiAwarenessContext")) {
    // DPI_AWARENESS_CONTEXT_SYSTEM_AWARE
    if (f(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-2))) || GetLastError() == ERROR_ACCESS_DENIED) return;
  }
  if (auto f = fonctionuser32<Ancien>("SetProcessDPIAware")) f();
}

int dpiecran() {
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return 96;
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

SystemeWin32::SystemeWin32() : e_(std::make_unique<Etat>()) {
  etat = e_.get();
  // The scale is the whole number of 96-dpi pixels nearest to a unit (150 %
  // gives 2); the game and its images count in units from now on.
  declareresolution();
  e_->dpi = dpiecran();
  fixeechelleecran((e_->dpi + 48) / 96);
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

void SystemeWin32::minuterie(Fen f, std::int32_t id, std::uint32_t ms) {
  if (HWND h = e_->hwnd(f)) SetTimer(h, static_cast<UINT_PTR>(id), ms, nullptr);
}

void SystemeWin32::arreteminuterie(Fen f, std::int32_t id) {
  if (HWND h = e_->hwnd(f)) KillTimer(h, static_cast<UINT_PTR>(id));
}

Point SystemeWin32::souris() const {
  POINT p{};
  GetCursorPos(&p);
  const LONG e = echelleecran();
  return {enunites(p.x, e), enunites(p.y, e)};
}

std::uint32_t SystemeWin32::tictac() const { return GetTickCount(); }

void SystemeWin32::dors(std::uint32_t millisecondes) { Sleep(millisecondes); }

Dimension SystemeWin32::ecran() const {
  const LONG e = echelleecran();
  return {enunites(GetSystemMetrics(SM_CXSCREEN), e), enunites(GetSystemMetrics(SM_CYSCREEN), e)};
}

namespace internal {

SystemeWin32::Etat* etat = nullptr;

}  // namespace internal

}  // namespace tavlo
