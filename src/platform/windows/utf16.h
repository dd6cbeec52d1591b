// Internal to tavlo::platform on Windows: the program's Windows-1252 texts to
// and from the UTF-16 of the Win32 API's wide calls. Always by code page
// 1252, never the system's ANSI code page, so a name reads the same on every
// Windows whatever its language.
#pragma once

#include <string>

namespace tavlo::internal {

// The bytes up to the first zero (null gives ""); every byte has a character.
std::wstring versutf16(const char* texte);
// UTF-16 up to the first zero as Windows-1252 in cible; false when some
// character has no byte there (cible then holds '?' for it).
bool depuisutf16(const wchar_t* texte, std::string& cible);

}  // namespace tavlo::internal
