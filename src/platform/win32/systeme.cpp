// SystemeWin32: its state, the message loop, work run after the paint under
// way, timers, the pointer's place, the clock and the screen.
#include "platform/win32/internal/etat.h"

#include "platform/windows/utf16.h"

namespace tavlo {

using namespace internal;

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

void SystemeWin32::minuterie(Fen f, std::int32_t id, std::uint32_t ms) {
  if (HWND h = e_->hwnd(f)) SetTimer(h, static_cast<UINT_PTR>(id), ms, nullptr);
}

void SystemeWin32::arreteminuterie(Fen f, std::int32_t id) {
  if (HWND h = e_->hwnd(f)) KillTimer(h, static_cast<UINT_PTR>(id));
}

Point SystemeWin32::souris() const {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

std::uint32_t SystemeWin32::tictac() const { return GetTickCount(); }

void SystemeWin32::dors(std::uint32_t millisecondes) { Sleep(millisecondes); }

Dimension SystemeWin32::ecran() const {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

namespace internal {

SystemeWin32::Etat* etat = nullptr;

}  // namespace internal

}  // namespace tavlo
