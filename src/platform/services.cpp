// Start-up queries and the three message boxes; what the system itself
// answers (the program's path, its command line) is in posix/services.cpp
// and windows/services.cpp.
#include "platform/services.h"

#include <cstring>
#include <optional>
#include <string>

#include "platform/internal/depart.h"
#include "text/nombres.h"
#include "text/texte.h"

namespace tavlo {

namespace {

// The caption waits in a fixed text of 42 bytes.
constexpr std::size_t LONGUEURTITRE = 41;

std::int16_t en16(std::int32_t v) { return static_cast<std::int16_t>(borne(v, 0, 32767)); }

std::int32_t boite(const char* texte, std::uint32_t style, std::uint32_t boutons,
                   std::uint32_t defaut) {
  Services& s = services();
  // When no caption has been set, the title kept by initsysteme is used; initsysteme empties the
  // caption.
  if (s.titreboites.estvide()) s.titreboites.affecte(s.titreattendu.texte());
  // The low four bits of style are dropped and boutons is OR-ed in instead. A style of 0 takes the
  // caller's default.
  std::uint32_t complet = style & ~std::uint32_t{15};
  if (style == 0) complet = defaut;
  return systeme().boite(texte != nullptr ? texte : "", s.titreboites.texte(),
                         complet | boutons | BOITE_SYSTEME);
}

}  // namespace

// The object is built on first use, and every caller shares it.
Services& services() {
  static Services s;
  return s;
}

namespace {
// When this is empty, the system's own locale is asked.
std::optional<bool> bureausimule;
}  // namespace

bool bureaufrancais() { return bureausimule ? *bureausimule : internal::bureausysteme(); }
void simulebureau(std::optional<bool> francais) { bureausimule = francais; }

bool localefrancaise(const char* lcall, const char* lcmessages, const char* lang) {
  // The first variable that is set decides. For example, LC_ALL="C" with LANG="fr_FR" gives false.
  for (const char* v : {lcall, lcmessages, lang})
    if (v != nullptr && *v != 0) return std::strncmp(v, "fr", 2) == 0;
  return false;
}

void initsysteme(const char* titre) {
  initsysteme(titre, internal::cheminexecutable().c_str(), internal::lignedecommande().c_str());
}

void initsysteme(const char* titre, const char* chemin, const char* lignecommande) {
  Services& s = services();
  std::string attendu(titre != nullptr ? titre : "");
  // A 50-byte title keeps only its first 41 bytes.
  if (attendu.size() > LONGUEURTITRE) attendu.resize(LONGUEURTITRE);
  s.titreattendu.affecte(attendu.c_str());
  s.titreboites.vide();

  s.cheminprogramme.affecte(chemin);
  changecar(s.cheminprogramme.texte(), '\\', '/');
  s.arguments.affecte(lignecommande);
  changecar(s.arguments.texte(), '\\', '/');
  // Both strings already use '/', so the program's path, when it appears, matches and is removed
  // from the arguments.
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
  // This is true only for the yes answer; any other reply counts as no.
  return boite(texte, style, BOITE_OUINON, ICONE_QUESTION) == REPONSE_OUI;
}

bool confirme(const char* texte, std::uint32_t style) {
  return boite(texte, style, BOITE_OKANNULER, ICONE_QUESTION) == REPONSE_OK;
}

std::int32_t enregistreravant(const char* texte, std::uint32_t style) {
  return boite(texte, style, BOITE_ENREGISTRER, ICONE_QUESTION);
}

}  // namespace tavlo
