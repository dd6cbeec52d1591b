// Building the message texts from their stored pieces and plain parts.
#include "settings/messages.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/services.h"
#include "settings/internal/formes.h"
#include "settings/reglages.h"
#include "settings/textesstockes.h"
#include "text/cp1252.h"
#include "text/debrouille.h"
#include "text/nombres.h"
#include "text/texte.h"
#include "textes/messages.h"

namespace tavlo {

namespace internal {

void pieces(const char* section, bool anglais, ListeChaines& cible) {
  const TexteStocke* t = cherchetexte(textes::messages, anglais ? "en" : "fr");
  Chaine marque;
  marque.affecte2("#", section);
  Chaine ligne;
  bool dedans = false;
  for (std::int16_t n = 1; const char* b = lignebrouillee(t, n); ++n) {
    ligne.affecte(debrouille(b));
    if (ligne.texte()[0] == '#') {
      if (dedans) return;
      dedans = ligne.egale(marque.texte());
    } else if (dedans) {
      cible.ajoutefin(ligne.texte());
    }
  }
}

}  // namespace internal

namespace {

constexpr char SAUT[] = "\n";
// Where the grid number (message 6) or the file name (the failure notice)
// goes in a stored piece.
constexpr char PLACE[] = "zukv";

bool anglais() { return reglages().anglais; }

// The settings file's full path, whatever the current directory.
std::filesystem::path cheminreglages(std::error_code& e) {
  return std::filesystem::absolute(std::filesystem::path(reglages().nomfichier.texte()), e);
}

std::string utf8(const std::filesystem::path& p) {
  const std::u8string u = p.u8string();
  return {reinterpret_cast<const char*>(u.data()), u.size()};
}

// The rest of chemin after debut, when debut is the whole of its first names.
std::optional<std::filesystem::path> apres(const std::filesystem::path& chemin, std::filesystem::path debut) {
  debut = debut.lexically_normal();
  if (!debut.empty() && debut.filename().empty()) debut = debut.parent_path();  // "/home/jo/"
  if (debut.empty()) return std::nullopt;
  const std::filesystem::path c = chemin.lexically_normal();
  auto k = c.begin();
  for (const std::filesystem::path& nom : debut) {
    if (k == c.end() || *k != nom) return std::nullopt;
    ++k;
  }
  std::filesystem::path reste;
  for (; k != c.end(); ++k) reste /= *k;
  return reste;
}

// Piece k (from 1) of a section in the language in force; "" when missing.
void piece(const char* section, std::int16_t k, Chaine& cible) {
  ListeChaines p;
  internal::pieces(section, anglais(), p);
  const char* t = p.element(k);
  cible.affecte(t != nullptr ? t : "");
}

// Appends the pieces of message f joined as its form says; pieces beyond
// the form go on lines of their own.
void joint(const internal::Forme& f, const char* joints, Chaine& cible) {
  ListeChaines p;
  internal::pieces(texteentier(f.numero), anglais(), p);
  cible.ajoute(f.debut);
  const char* sep = joints;
  bool premier = true;
  for (const char* morceau : p) {
    if (!premier) {
      const char s[2] = {*sep != 0 ? *sep++ : '\n', 0};
      cible.ajoute(s);
    }
    premier = false;
    cible.ajoute(morceau);
  }
}

// 4 and 5: the question before loading grid a.
void chargement(std::int16_t n, const char* a, Chaine& cible) {
  if (anglais()) {
    if (n == 4) {
      cible.affecte3("Load Grid #", a, " ?");
    } else {
      cible.affecte3("Grid #", a, " is already in use.");
      cible.ajoute3("\n\nReload grid #", a, " ?");
    }
    return;
  }
  Chaine p;
  const char* section = n == 4 ? "4" : "5";
  piece(section, 1, p);
  cible.affecte2(p.texte(), a);
  if (n == 5) {
    piece(section, 2, p);
    cible.ajoute2(p.texte(), "\n\n");
    piece(section, 3, p);
    cible.ajoute2(p.texte(), a);
  }
  cible.ajoute(" ?");
}

}  // namespace

Chaine& textemessage(Chaine& cible, std::int16_t n, const char* a, const char* b) {
  cible.vide();
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  for (const internal::Forme& f : internal::formes) {
    if (f.numero != n) continue;
    const char* joints = anglais() ? f.anglais : f.francais;
    if (joints != nullptr) {
      joint(f, joints, cible);
      return cible;
    }
  }
  switch (n) {
    case 4:
    case 5:
      chargement(n, a, cible);
      break;
    case 6:
      piece("6", 1, cible);
      cible.ajoute(SAUT);
      // Any text may take the placeholder's place, not only one as short.
      cible.remplace1(PLACE, a);
      cible.ajoute2(SAUT, "*** BRAVO ***");
      break;
    case 7:
      cible.affecte3(anglais() ? "Grid: " : "Grille ", a, SAUT);
      cible.ajoute2(b, anglais() ? " cells." : " cases.");
      break;
    case 10:
      cible.affecte("Retour valeurs fixes?");
      break;
    default:
      break;
  }
  return cible;
}

Chaine& texteversion(Chaine& cible) {
  cible.affecte3(texteentier(vermaj), ".", texteentier(vermin));
  return cible;
}

Chaine& textedate(Chaine& cible) {
  const std::string d = datecompilation();  // YYYYMMDD
  cible.affecte(d.size() == 8 ? (d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6)).c_str() : d.c_str());
  return cible;
}

Chaine& ligneversion(Chaine& cible) {
  Chaine v, d;
  cible.affecte3("V. ", texteversion(v).texte(), " \xB7 ");
  cible.ajoute(textedate(d).texte());
  return cible;
}

Chaine& textelangue(Chaine& cible) {
  cible.affecte(anglais() ? "English" : "Fran\xE7" "ais");
  return cible;
}

Chaine& texteechec(Chaine& cible, const char* dossier, bool precedent) {
  piece("echec", 1, cible);
  cible.remplace1(PLACE, reglages().nomfichier.texte());
  Chaine p;
  if (dossier != nullptr && *dossier != 0) cible.ajoute2(SAUT, dossier);
  cible.ajoute(SAUT);
  if (precedent) {
    piece("echec", 2, p);
    cible.ajoute2(SAUT, p.texte());
  }
  piece("echec", 3, p);
  cible.ajoute2(SAUT, p.texte());
  return cible;
}

namespace {

// The pieces of a notice: the first with valeur in its placeholder, each
// next one a paragraph of its own.
Chaine& avis(const char* section, const char* valeur, Chaine& cible) {
  ListeChaines p;
  internal::pieces(section, anglais(), p);
  cible.vide();
  for (const char* morceau : p) {
    if (cible.nonvide()) cible.ajoute2(SAUT, SAUT);
    cible.ajoute(morceau);
  }
  cible.remplace1(PLACE, valeur);
  return cible;
}

}  // namespace

Chaine& textedejalance(Chaine& cible, std::int64_t numero) {
  return avis("dejala", numero > 0 ? std::to_string(numero).c_str() : "(?)", cible);
}

Chaine& texteverrouetranger(Chaine& cible, const char* nom) {
  return avis("verrou", nom != nullptr ? nom : "", cible);
}

void signaleechec() {
  // The folder as the player knows it: the full path, whatever the current
  // directory; texts inside are Windows-1252, paths come as UTF-8.
  std::error_code e;
  const std::filesystem::path chemin = cheminreglages(e);
  const std::string dossier = e ? std::string() : depuisutf8(utf8(chemin.parent_path()));
  // Only a file is a previous save: not a folder of that name in the way.
  const bool precedent = !e && std::filesystem::is_regular_file(chemin, e);
  Chaine t;
  message(texteechec(t, dossier.c_str(), precedent).texte(), ICONE_EXCLAMATION);
}

std::string cheminabrege(const std::filesystem::path& chemin, const std::filesystem::path& maison,
                         const std::filesystem::path& appdata) {
  for (const auto& [debut, nom] : {std::pair{&appdata, "%APPDATA%"}, std::pair{&maison, "~"}}) {
    const std::optional<std::filesystem::path> reste = apres(chemin, *debut);
    if (!reste) continue;
    std::string s = nom;
    const std::string r = utf8(*reste);
    if (!r.empty() && r != ".") s += static_cast<char>(std::filesystem::path::preferred_separator) + r;
    return s;
  }
  return utf8(chemin);
}

Chaine& textedossier(Chaine& cible) {
  const auto variable = [](const char* nom) {
    const char* v = std::getenv(nom);
    return std::filesystem::path(v != nullptr ? v : "");
  };
  std::error_code e;
  const std::filesystem::path chemin = cheminreglages(e);
  cible.affecte(e ? "" : depuisutf8(cheminabrege(chemin.parent_path(), variable("HOME"), variable("APPDATA"))).c_str());
  return cible;
}

}  // namespace tavlo
