// Start-up queries and the three message boxes.
#include "platform/services.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text/nombres.h"
#include "text/texte.h"

namespace tavlo {

namespace {

// The caption waits in a fixed text of 42 bytes.
constexpr std::size_t LONGUEURTITRE = 41;

std::int16_t en16(std::int32_t v) { return static_cast<std::int16_t>(borne(v, 0, 32767)); }

// The running program's path as the kernel reports it; "" when unknown.
std::string cheminexecutable() {
  std::vector<char> tampon(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", tampon.data(), tampon.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < tampon.size()) return std::string(tampon.data(), n);
    tampon.resize(tampon.size() * 2);
  }
}

// The arguments after the program, joined by single spaces.
std::string lignedecommande() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string brut{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  std::string ligne;
  std::size_t debut = brut.find('\0');  // end of argv[0]
  while (debut != std::string::npos && debut + 1 < brut.size()) {
    const std::size_t fin = brut.find('\0', debut + 1);
    if (!ligne.empty()) ligne += ' ';
    ligne += brut.substr(debut + 1, (fin == std::string::npos ? brut.size() : fin) - debut - 1);
    debut = fin;
  }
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
