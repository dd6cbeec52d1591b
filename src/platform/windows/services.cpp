// The start-up queries on Windows: the program's path from
// GetModuleFileNameW, its command line from GetCommandLineW, the desktop's
// language from the user's interface language. The counterpart of
// posix/services.cpp.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/internal/depart.h"
#include "platform/services.h"
#include "platform/windows/utf16.h"

namespace tavlo::internal {

// The locale variables mean nothing to Windows programs: the language the
// user reads their desktop in decides (French from France, Canada,
// Belgium...).
bool bureausysteme() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH; }

// The running program's path; "" when unknown, and when some character of it
// has no Windows-1252 byte: a path with '?' in it would name another file,
// and nothing is copied or removed in the name of an unknown path.
std::string cheminexecutable() {
  std::vector<wchar_t> tampon(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, tampon.data(), static_cast<DWORD>(tampon.size()));
    if (n == 0) return {};
    if (n < tampon.size()) break;
    if (tampon.size() >= 32768) return {};  // the longest path Windows has
    tampon.resize(tampon.size() * 2);
  }
  std::string chemin;
  return internal::depuisutf16(tampon.data(), chemin) ? chemin : std::string{};
}

// The command line after the program's own name, which ends at the closing
// quote when it starts with one and at the first blank otherwise, as Windows
// programs split it; then the blanks after it go.
std::string lignedecommande() {
  const wchar_t* p = GetCommandLineW();
  if (p == nullptr) return {};
  if (*p == L'"') {
    ++p;
    while (*p != 0 && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p != 0 && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  std::string ligne;
  internal::depuisutf16(p, ligne);
  return ligne;
}

}  // namespace tavlo::internal

namespace tavlo {

// What program files end with: ".exe" on Windows.
const char* const suffixeexecutable = ".exe";


}  // namespace tavlo
