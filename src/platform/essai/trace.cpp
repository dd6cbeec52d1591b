// ContexteTrace: the recording context (see trace.h for the line formats).
#include "platform/essai/trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/internal/objet.h"
#include "platform/internal/selection.h"

namespace tavlo {

// Shared through the shared_ptr by a root trace and every memory trace made from it, so all of
// them write into one list of lines. memoires counts the memory traces ever made, and efface does
// not reset it, so names keep rising.
struct ContexteTrace::Journal {
  std::vector<std::string> lignes;
  int memoires = 0;
};

namespace {

// Only the low 24 bits are written, so a higher byte is dropped: 0x120000FF gives "#0000FF".
std::string couleur(Couleur c) {
  char b[16];
  std::snprintf(b, sizeof b, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return b;
}

// Stock objects are compared before the genre is read, so a stock pen is written by its name and
// never as "stylo ...".
std::string objet(Objet o) {
  if (!internal::connu(o, false)) return "nul";
  if (o == objetstock(Stock::stylonoir)) return "stylonoir";
  if (o == objetstock(Stock::brosseblanche)) return "brosseblanche";
  if (o == objetstock(Stock::brossevide)) return "brossevide";
  if (o == objetstock(Stock::fontegui)) return "fontegui";
  switch (o->genre) {
    case Genre::stylo: return "stylo " + std::to_string(o->largeur) + " " + couleur(o->couleur);
    case Genre::brosse: return "brosse " + couleur(o->couleur);
    case Genre::fonte: {
      const auto& f = o->fonte;
      return "fonte " + std::to_string(f.hauteur) + "x" + std::to_string(f.largeur) + " esc " +
             std::to_string(f.escapement) + " poids " + std::to_string(f.poids) +
             (f.italique ? " italique " : " ") + f.face;
    }
    case Genre::bitmap: return "bitmap " + std::to_string(o->l) + "x" + std::to_string(o->h);
  }
  // Reached for a genre the switch does not list.
  return "nul";
}

// Takes exactly n bytes without stopping at a zero byte, which is written as \x00. A null text
// gives "" (two quotes). For example, a"b gives "a\x22b".
std::string cite(const char* texte, int n) {
  std::string r = "\"";
  for (int i = 0; texte && i < n; ++i) {
    const auto b = static_cast<unsigned char>(texte[i]);
    if (b < 32 || b > 126 || b == '"' || b == '\\') {
      char e[8];
      std::snprintf(e, sizeof e, "\\x%02X", b);
      r += e;
    } else {
      r += static_cast<char>(b);
    }
  }
  return r + "\"";
}

// Each number is preceded by one space, so the result is appended straight after the verb: {3, -4}
// gives " 3 -4".
std::string nombres(std::initializer_list<std::int32_t> v) {
  std::string r;
  for (auto x : v) {
    r += ' ';
    r += std::to_string(x);
  }
  return r;
}

// A trace source is named by its nom, such as "memoire2". Any other context is named by its
// bitmap, in the form objet writes.
std::string source(const Contexte& c) {
  if (auto* t = dynamic_cast<const ContexteTrace*>(&c)) return t->nom();
  return objet(bitmapde(c));
}

// Widths of the trace's stand-in font: Arial's proportions.
constexpr double celluleparem = 2288.0 / 2048.0;
constexpr double moyenneparcellule = 904.0 / 2288.0;

}  // namespace

ContexteTrace::ContexteTrace(std::int32_t largeur, std::int32_t hauteur)
    : ContexteTrace(std::make_shared<Journal>(), "trace", largeur, hauteur) {}

namespace {

// The root trace is a screen with its own (never drawn) surface.
Objet ecrande(const std::string& nom, std::int32_t largeur, std::int32_t hauteur) {
  // Only the root, named "trace", gets a surface; memory traces start with none. Negative sizes
  // are clamped to 0.
  return nom == "trace" ? internal::nouveaubitmap(std::max(largeur, 0), std::max(hauteur, 0)) : nullptr;
}

}  // namespace

ContexteTrace::ContexteTrace(std::shared_ptr<Journal> journal, std::string nom, std::int32_t largeur,
                             std::int32_t hauteur)
    : ContexteEtat(ecrande(nom, largeur, hauteur), largeur, hauteur),
      journal_(std::move(journal)),
      nom_(std::move(nom)) {
  detruitobjet(bitmap());  // the screen's own from now on
}

ContexteTrace::~ContexteTrace() = default;

const std::vector<std::string>& ContexteTrace::lignes() const { return journal_->lignes; }

std::string ContexteTrace::texte() const {
  std::string r;
  for (const auto& l : journal_->lignes) r += l + "\n";
  return r;
}

void ContexteTrace::efface() { journal_->lignes.clear(); }

void ContexteTrace::note(std::string ligne) const {
  // The root writes bare lines, and the others prefix their name: "memoire1: ligne 3 4".
  journal_->lignes.push_back(nom_ == "trace" ? std::move(ligne) : nom_ + ": " + ligne);
}

std::unique_ptr<Contexte> ContexteTrace::memoire() const {
  // Pre-increment makes the first name memoire1. The new trace gets this one's journal and size.
  const std::string nom = "memoire" + std::to_string(++journal_->memoires);
  note("creememoire " + nom);
  return std::unique_ptr<Contexte>(new ContexteTrace(journal_, nom, largeur_, hauteur_));
}

Objet ContexteTrace::selectionne(Objet o) {
  // The line is written before selecting, and the result is whatever the selection state hands
  // back.
  note("selectionne " + objet(internal::connu(o)));
  return sel_.selectionne(o);
}

// The position is also passed to the base, unlike ligne below, which only records, so the current
// position stays where deplace put it.
void ContexteTrace::deplace(std::int32_t x, std::int32_t y) {
  note("deplace" + nombres({x, y}));
  ContexteEtat::deplace(x, y);
}
void ContexteTrace::ligne(std::int32_t x, std::int32_t y) { note("ligne" + nombres({x, y})); }

void ContexteTrace::polygone(const Point* points, int n) {
  std::string l = "polygone " + std::to_string(n);
  // With null points only the count is written.
  for (int i = 0; points && i < n; ++i)
    l += " (" + std::to_string(points[i].x) + "," + std::to_string(points[i].y) + ")";
  note(std::move(l));
}

void ContexteTrace::ellipse(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) {
  note("ellipse" + nombres({gauche, haut, droite, bas}));
}

void ContexteTrace::rectangle(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                              std::int32_t bas) {
  note("rectangle" + nombres({gauche, haut, droite, bas}));
}

void ContexteTrace::remplit(const Rect& r, Objet brosse) {
  note("remplit" + nombres({r.gauche, r.haut, r.droite, r.bas}) + " " + objet(internal::connu(brosse)));
}

std::uint16_t ContexteTrace::alignement(std::uint16_t drapeaux) {
  note("alignement " + std::to_string(drapeaux));
  return ContexteEtat::alignement(drapeaux);
}

ModeFond ContexteTrace::modefond(ModeFond m) {
  // Any other mode is written "?" but is still handed to the base.
  note(std::string("modefond ") + (m == ModeFond::opaque ? "opaque" : m == ModeFond::transparent ? "transparent" : "?"));
  return ContexteEtat::modefond(m);
}

Couleur ContexteTrace::couleurfond(Couleur c) {
  note("couleurfond " + couleur(c));
  return ContexteEtat::couleurfond(c);
}

Couleur ContexteTrace::couleurtexte(Couleur c) {
  note("couleurtexte " + couleur(c));
  return ContexteEtat::couleurtexte(c);
}

void ContexteTrace::ecrittexte(std::int32_t x, std::int32_t y, const char* texte, int n) {
  note("ecrittexte" + nombres({x, y}) + " " + cite(texte, n));
}

Dimension ContexteTrace::etendue(const char* texte, int n) {
  note("etendue " + cite(texte, n));
  const auto& f = sel_.fonte()->fonte;
  // A positive height is taken as the cell height. A negative one is the em height, scaled to a
  // cell, and zero gives 16. Height -16 gives a cell of 17.875 and an average of 7.0625, so "abc"
  // measures 21 x 18.
  const double cellule = f.hauteur > 0 ? f.hauteur : f.hauteur < 0 ? -f.hauteur * celluleparem : 16;
  const double moyenne = f.largeur > 0 ? f.largeur : cellule * moyenneparcellule;
  // A null text or n <= 0 gives width 0 but still the cell height.
  const int longueur = texte && n > 0 ? n : 0;
  return {static_cast<std::int32_t>(std::lround(moyenne * longueur)),
          static_cast<std::int32_t>(std::lround(cellule))};
}

int ContexteTrace::capacite(Capacite c) const {
  switch (c) {
    // Only these four are written; any other value is answered by the base unrecorded.
    case Capacite::dpix: note("capacite dpix"); break;
    case Capacite::dpiy: note("capacite dpiy"); break;
    case Capacite::largeur: note("capacite largeur"); break;
    case Capacite::hauteur: note("capacite hauteur"); break;
  }
  return ContexteEtat::capacite(c);
}

bool ContexteTrace::copiebloc(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h,
                              Contexte& de, std::int32_t sx, std::int32_t sy) {
  note("copiebloc" + nombres({x, y, l, h}) + " " + source(de) + nombres({sx, sy}));
  // No pixels move. True when this context and the source each have a bitmap.
  return bitmap() && bitmapde(de);
}

bool ContexteTrace::etire(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, Contexte& de,
                          std::int32_t sx, std::int32_t sy, std::int32_t sl, std::int32_t sh) {
  note("etire" + nombres({x, y, l, h}) + " " + source(de) + nombres({sx, sy, sl, sh}));
  // As in copiebloc, but also false when the source width or height is 0.
  return bitmap() && bitmapde(de) && sl != 0 && sh != 0;
}

}  // namespace tavlo
