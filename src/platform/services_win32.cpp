// Start-up queries and the three message boxes on Windows: the program's
// path from GetModuleFileNameW, its command line from GetCommandLineW. The
// counterpart of services.cpp; the boxes and the caption are the same code.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/internal/utf16.h"
#include "platform/services.h"
#include "text/nombres.h"
#include "text/texte.h"

namespace tavlo {

namespace {

constexpr std::size_t LONGUEURTITRE = 41;

std::int16_t en16(std::int32_t v) { return static_cast<std::int16_t>(borne(v, 0, 32767)); }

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

std::int32_t boite(const char* texte, std::uint32_t style, std::uint32_t boutons,
                   std::uint32_t defaut) {
  Services& s = services();
  if (s.titreboites.estvide()) s.titreboites.affecte(s.titreattendu.texte());
  std::uint32_t complet = style & ~std::uint32_t{15};
  if (style == 0) complet = defaut;
  return systeme().boite(texte != nullptr ? texte : "", s.titreboites.texte(),
                         complet | boutons | BOITE_SYSTEME);
}

}  // namespace

Services& services() {
  static Services s;
  return s;
}

void initsysteme(const char* titre) {
  initsysteme(titre, cheminexecutable().c_str(), lignedecommande().c_str());
}

void initsysteme(const char* titre, const char* chemin, const char* lignecommande) {
  Services& s = services();
  std::string attendu(titre != nullptr ? titre : "");
  if (attendu.size() > LONGUEURTITRE) attendu.resize(LONGUEURTITRE);
  s.titreattendu.affecte(attendu.c_str());
  s.titreboites.vide();

  s.cheminprogramme.affecte(chemin);
  changecar(s.cheminprogramme.texte(), '\\', '/');
  s.arguments.affecte(lignecommande);
  changecar(s.arguments.texte(), '\\', '/');
  if (s.cheminprogramme.nonvide()) s.arguments.remplace1(s.cheminprogramme.texte(), "");

  datecompilation();
  const Dimension ecran = systeme().ecran();
  s.largeurecran = en16(ecran.cx);
  s.hauteurecran = en16(ecran.cy);
}

std::int32_t message(const char* texte, std::uint32_t style) {
  return boite(texte, style, BOITE_OK, ICONE_EXCLAMATION);
}

bool question(const char* texte, std::uint32_t style) {
  return boite(texte, style, BOITE_OUINON, ICONE_QUESTION) == REPONSE_OUI;
}

bool confirme(const char* texte, std::uint32_t style) {
  return boite(texte, style, BOITE_OKANNULER, ICONE_QUESTION) == REPONSE_OK;
}

}  // namespace tavlo
