// Windows-1252 to and from UTF-16 through the Win32 code page 1252.
#include "platform/windows/utf16.h"

#include <windows.h>

namespace tavlo::internal {

namespace {
constexpr UINT CP_WINDOWS1252 = 1252;
}

std::wstring versutf16(const char* texte) {
  if (texte == nullptr || *texte == 0) return {};
  const int n = MultiByteToWideChar(CP_WINDOWS1252, 0, texte, -1, nullptr, 0);
  if (n <= 1) return {};
  std::wstring large(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_WINDOWS1252, 0, texte, -1, large.data(), n);
  large.resize(static_cast<std::size_t>(n - 1));
  return large;
}

bool depuisutf16(const wchar_t* texte, std::string& cible) {
  cible.clear();
  if (texte == nullptr || *texte == 0) return true;
  // No best fit: a character 1252 lacks becomes '?', and is reported, never
  // quietly turned into a look-alike that names another file.
  BOOL perte = FALSE;
  const int n = WideCharToMultiByte(CP_WINDOWS1252, WC_NO_BEST_FIT_CHARS, texte, -1, nullptr, 0,
                                    "?", &perte);
  if (n <= 1) return n == 1;
  cible.assign(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_WINDOWS1252, WC_NO_BEST_FIT_CHARS, texte, -1, cible.data(), n, "?",
                      &perte);
  cible.resize(static_cast<std::size_t>(n - 1));
  return !perte;
}

}  // namespace tavlo::internal
