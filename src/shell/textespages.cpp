// The line format of the help pages' texts, and its execution.
#include "shell/textespages.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "rendering/affichage.h"
#include "rendering/canevas.h"
#include "rendering/surcouches.h"
#include "settings/messages.h"
#include "settings/textesstockes.h"
#include "text/chaine.h"
#include "textes/pages.h"

namespace tavlo {

namespace {

// The words of a line, one at a time. Numbers are read without the locale,
// which a window system may have set to write decimal commas.
class Lecteur {
public:
  explicit Lecteur(std::string_view s) : reste_(s) {}

  std::string_view mot() {
    saute();
    const std::size_t fin = std::min(reste_.find(' '), reste_.size());
    const std::string_view m = reste_.substr(0, fin);
    reste_.remove_prefix(fin);
    return m;
  }
  bool nombre(float& v) {
    const std::string_view m = mot();
    const auto r = std::from_chars(m.data(), m.data() + m.size(), v);
    return !m.empty() && r.ec == std::errc() && r.ptr == m.data() + m.size();
  }
  bool entier(std::int16_t& v) {
    const std::string_view m = mot();
    const auto r = std::from_chars(m.data(), m.data() + m.size(), v);
    return !m.empty() && r.ec == std::errc() && r.ptr == m.data() + m.size();
  }
  bool couleur(Couleur& c) {
    std::string_view m = mot();
    if (m.size() < 3 || m[0] != '0' || (m[1] != 'x' && m[1] != 'X')) return false;
    m.remove_prefix(2);
    const auto r = std::from_chars(m.data(), m.data() + m.size(), c, 16);
    return r.ec == std::errc() && r.ptr == m.data() + m.size() && c <= 0xFFFFFF;
  }
  // The rest of the line after spaces.
  std::string_view reste() {
    saute();
    return reste_;
  }
  bool fini() {
    saute();
    return reste_.empty();
  }

private:
  void saute() {
    while (!reste_.empty() && reste_.front() == ' ') reste_.remove_prefix(1);
  }
  std::string_view reste_;
};

bool style(std::string_view s, LignePage& l) {
  if (s == "-") return true;
  for (const char c : s) {
    if (c == 'i')
      l.italique = true;
    else if (c == 'c')
      l.centre = true;
    else
      return false;
  }
  return !s.empty();
}

// The longest folder name a line of a page shows whole; a longer one keeps
// its end, where the folder's own name is, after an ellipsis.
constexpr std::size_t DOSSIERMAX = 56;

std::string dossier() {
  Chaine d;
  std::string s = textedossier(d).texte();
  if (s.size() > DOSSIERMAX) s = "\x85" + s.substr(s.size() - (DOSSIERMAX - 1));
  return s;
}

// "@version", "@date" and "@jour" in a text become this build's version and
// date, the date as 2026-12-31 or, for French sentences, 31/12/2026;
// "@dossier" the folder the game keeps its settings file in.
void remplace(std::string& t) {
  if (t.find('@') == std::string::npos) return;
  Chaine v;
  const std::string version = texteversion(v).texte(), date = textedate(v).texte();
  const std::string jour = date.size() == 10 ? date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4) : date;
  for (const auto& [motif, valeur] : {std::pair{std::string_view("@version"), version},
                                      std::pair{std::string_view("@date"), date},
                                      std::pair{std::string_view("@jour"), jour},
                                      std::pair{std::string_view("@dossier"), dossier()}})
    for (std::size_t p; (p = t.find(motif)) != std::string::npos;) t.replace(p, motif.size(), valeur);
}

}  // namespace

bool lislignepage(const char* ligne, LignePage& l) {
  l = LignePage{};
  if (ligne == nullptr) return false;
  Lecteur r{std::string_view(ligne)};
  const std::string_view quoi = r.mot();
  if (quoi == "police") {
    l.genre = LignePage::Genre::police;
    l.texte = r.reste();
    return !l.texte.empty();
  }
  if (quoi == "crayon") {
    l.genre = LignePage::Genre::crayon;
    return r.entier(l.largeur) && r.couleur(l.couleur) && r.fini();
  }
  if (quoi == "brosse") {
    if (r.reste() == "vide") {
      l.genre = LignePage::Genre::brossevide;
      return true;
    }
    l.genre = LignePage::Genre::brosse;
    return r.couleur(l.couleur) && r.fini();
  }
  if (quoi == "marque") {
    l.genre = LignePage::Genre::marque;
    return r.nombre(l.x) && r.nombre(l.y) && r.nombre(l.taille) && r.fini();
  }
  if (quoi == "texte") {
    l.genre = LignePage::Genre::texte;
    if (!(r.nombre(l.x) && r.nombre(l.y) && r.nombre(l.taille) && r.nombre(l.angle) &&
          r.entier(l.poids) && style(r.mot(), l) && r.mot() == "|"))
      return false;
    // One space after the bar; the words keep any others.
    const char* barre = std::strstr(ligne, " | ");
    l.texte = barre != nullptr ? barre + 3 : "";
    return true;
  }
  return false;
}

void executeligne(const LignePage& l) {
  Canevas* c = canevascour;
  if (c == nullptr) return;
  switch (l.genre) {
    case LignePage::Genre::police:
      etataffichage.police.affecte(l.texte.c_str());
      break;
    case LignePage::Genre::crayon:
      crayon(l.largeur, l.couleur);
      break;
    case LignePage::Genre::brosse:
      brossecour(l.couleur);
      break;
    case LignePage::Genre::brossevide:
      c->brossevide();
      break;
    case LignePage::Genre::texte:
      etiquette(l.x, l.y, l.angle, l.taille, l.italique, l.poids, l.centre, l.texte.c_str());
      break;
    case LignePage::Genre::marque:
      c->marquedeposee(l.x, l.y, l.taille);
      break;
  }
}

std::vector<LignePage> lignespage(std::int16_t n) {
  std::vector<LignePage> lignes;
  Chaine nom;
  nom.numerote("page#", n);
  const TexteStocke* t = cherchetexte(textes::pages, nom.texte());
  if (t == nullptr) return lignes;
  Chaine ligne;
  for (std::int16_t k = 1; k <= t->nombre; ++k) {
    LignePage l;
    if (litligne(textes::pages, nom.texte(), k, ligne) && lislignepage(ligne.texte(), l)) {
      remplace(l.texte);
      lignes.push_back(std::move(l));
    }
  }
  return lignes;
}

}  // namespace tavlo
