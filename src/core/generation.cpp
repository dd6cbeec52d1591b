// The game's new grids: a table of shape parameters per size and family,
// the making (fabrique.h) in the codes' way, and the grade of each level.
#include "core/generation.h"

#include <memory>

#include "core/code.h"
#include "core/fabrique.h"
#include "core/grille.h"
#include "text/texte.h"

namespace tavlo {

namespace {

using generation::Consignes;

// Screen-wide bands: at least this many pixels wide at cell size 70, as the
// widest catalogue grid.
constexpr int BANDE70 = 1300;

// Fields are in the order of ParametresForme plus largeur70. MODELES is brace-initialised by
// position and consignes copies field by field, so the three must stay in step.
struct Modele {
  const char* forme;
  int groupes, rayon, epaisseur, serre, saut, hauteur, sinueux, cap, trous, allonge;
  int largeur70;
};

// [size][family]: shapes of about the same cell count across a row.
// clang-format off
constexpr Modele MODELES[NBTAILLES][NBFAMILLES] = {
  {{"bloc", 12, 0, 0, 3, 0, 0, 0, -1, 0, 0, 0},
   {"anneau", 0, 2, 1, 0, 0, 0, 0, -1, 0, 0, 0},
   {"serpent", 12, 0, 0, 0, 0, 0, 40, -1, 0, 0, 0},
   {"dentelle", 0, 1, 0, 0, 0, 0, 0, -1, 0, 0, 0}},
  {{"bloc", 28, 0, 0, 2, 5, 0, 0, -1, 0, 0, 0},
   {"anneau", 9, 3, 1, 0, 0, 0, 0, -1, 0, 0, 0},
   {"serpent", 26, 0, 0, 0, 10, 0, 40, -1, 0, 0, 0},
   {"dentelle", 0, 2, 0, 0, 0, 0, 0, -1, 10, 0, 0}},
  {{"bloc", 50, 0, 0, 1, 10, 0, 0, -1, 0, 0, 0},
   {"anneau", 6, 3, 2, 0, 0, 0, 0, -1, 0, 0, 0},
   {"serpent", 40, 0, 0, 0, 20, 0, 40, -1, 0, 0, 0},
   {"dentelle", 0, 3, 0, 0, 0, 0, 0, -1, 20, 0, 0}},
  {{"bloc", 56, 0, 0, 0, 5, 2, 0, -1, 0, 0, BANDE70},
   {"anneau", 4, 1, 1, 0, 0, 0, 0, -1, 0, 7, BANDE70},
   {"serpent", 30, 0, 0, 0, 10, 2, 30, 0, 0, 0, BANDE70},
   {"dentelle", 0, 1, 0, 0, 0, 0, 0, -1, 10, 5, BANDE70}},
};
// clang-format on

constexpr int ENVIRON[NBTAILLES] = {45, 95, 160, 180};

// Removal orders tried at most (the search stops at the first order whose
// last givens need a hidden pair): the small shapes need many to find a
// pair, and the largest still take well under a second.
constexpr int ESSAIS = 100;

// The high word is size * NBFAMILLES + family + 1, never 0, and the low word is graine: size 0,
// family 0, graine 7 gives (1 << 32) | 7. graine is copied too, but the codes' way seeds its
// engine from germe only.
Consignes consignes(const Recette& r) {
  const Modele& m = MODELES[static_cast<int>(r.taille)][static_cast<int>(r.famille)];
  Consignes c;
  c.maniere = generation::Maniere::codee;
  c.graine = r.graine;
  // The whole recipe seeds the engine, so that one seed gives unrelated
  // grids at different sizes.
  c.germe = (static_cast<std::uint64_t>(static_cast<int>(r.taille) * NBFAMILLES +
                                        static_cast<int>(r.famille) + 1)
             << 32) |
            r.graine;
  c.forme.forme = m.forme;
  c.forme.groupes = m.groupes;
  c.forme.rayon = m.rayon;
  c.forme.epaisseur = m.epaisseur;
  c.forme.serre = m.serre;
  c.forme.saut = m.saut;
  c.forme.hauteur = m.hauteur;
  c.forme.sinueux = m.sinueux;
  c.forme.cap = m.cap;
  c.forme.trous = m.trous;
  c.forme.allonge = m.allonge;
  c.largeur70 = m.largeur70;
  c.essais = ESSAIS;
  return c;
}

// Guards the MODELES lookup in consignes, which indexes with the recipe unchecked.
bool valide(const Recette& r) {
  return static_cast<int>(r.taille) < NBTAILLES && static_cast<int>(r.famille) < NBFAMILLES;
}

}  // namespace

// fabrique resets f and fills noms only once a shape is found. After a failure, empty noms
// therefore means no shape met the constraints, and otherwise no solution was found.
ErreurGeneration genere(const Recette& r, GrilleGeneree& sortie) {
  if (!valide(r)) return ErreurGeneration::recette;
  generation::Fabrication f;
  std::string erreur;
  if (!generation::fabrique(consignes(r), f, erreur))
    return f.noms.empty() ? ErreurGeneration::forme : ErreurGeneration::solution;
  GrilleGeneree g;
  g.recette = r;
  g.code = encodecode(r);
  g.lignes = f.definition();
  g.solution = f.solution;
  // solution[0] is unused, hence the minus one.
  g.cases = static_cast<int>(f.solution.size()) - 1;

  // Each level graded as the game shows it, shift included.
  auto grille = std::make_unique<Grille>();
  ListeChaines l;
  for (const std::string& d : g.lignes) l.ajoutefin(d.c_str());
  grille->setfromgrivecdef(l);
  grille->construit();
  // One Plateau serves all seven levels, since only the givens change. Each level is shown as the
  // game shows it (fixeniveau, then appliqueniveau), and its givens are read back, graded and
  // counted, skipping index 0.
  const Plateau plateau(*grille);
  for (std::int16_t k = 1; k <= 7; ++k) {
    grille->fixeniveau(k);
    grille->appliqueniveau();
    const std::vector<std::int16_t> d = donneesde(*grille);
    g.notes[k] = note(plateau, d);
    for (std::size_t i = 1; i < d.size(); ++i) g.donnees[k] += d[i] != 0;
  }
  sortie = std::move(g);
  return ErreurGeneration::aucune;
}

// Adds a constant, runs two xor-shift-multiply rounds and a final xor-shift over 64 bits, then
// keeps the high 32 bits.
std::uint32_t grainede(std::uint64_t n) {
  n += 0x9E3779B97F4A7C15ull;
  n = (n ^ (n >> 30)) * 0xBF58476D1CE4E5B9ull;
  n = (n ^ (n >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((n ^ (n >> 31)) >> 32);
}

// An index past the table gives an empty name.
const char* nomtaille(Taille t, bool anglais) {
  static const char* const fr[] = {"Petite", "Moyenne", "Grande", "Bande"};
  static const char* const en[] = {"Small", "Medium", "Large", "Band"};
  const int k = static_cast<int>(t);
  return k < NBTAILLES ? (anglais ? en : fr)[k] : "";
}

int casesenviron(Taille t) {
  const int k = static_cast<int>(t);
  return k < NBTAILLES ? ENVIRON[k] : 0;
}

const char* nomfamille(Famille f, bool anglais) {
  static const char* const fr[] = {"Bloc", "Anneau", "Serpent", "Dentelle"};
  static const char* const en[] = {"Block", "Ring", "Snake", "Lace"};
  const int k = static_cast<int>(f);
  return k < NBFAMILLES ? (anglais ? en : fr)[k] : "";
}

// k indexes the step ladder as ETAPES does; outside 0 .. NBETAPES - 1 the name is empty.
const char* nometape(int k, bool anglais) {
  static const char* const fr[] = {"Seul possible", "Seule place", "Confinement", "Paire",
                                   "Paire cach\xE9\x65"};
  static const char* const en[] = {"Only candidate", "Only place", "Confinement", "Pair",
                                   "Hidden pair"};
  return k >= 0 && k < NBETAPES ? (anglais ? en : fr)[k] : "";
}

// The final return covers a value outside the enum.
const char* texteerreur(ErreurGeneration e, bool anglais) {
  switch (e) {
    case ErreurGeneration::aucune:
      return "";
    case ErreurGeneration::recette:
      return anglais ? "There is no grid of this size and shape."
                     : "Il n\x92y a pas de grille de cette taille et de cette forme.";
    case ErreurGeneration::forme:
      return anglais ? "No grid of this size could be made with this shape."
                     : "Aucune grille de cette taille n\x92" "a pu \xEAtre faite avec cette forme.";
    case ErreurGeneration::solution:
      return anglais ? "No solution was found for this grid." : "Aucune solution trouv\xE9" "e pour cette grille.";
  }
  return "";
}

namespace {

constexpr const char* MOTSTAILLE[NBTAILLES] = {"petite", "moyenne", "grande", "bande"};
constexpr const char* MOTSFAMILLE[NBFAMILLES] = {"bloc", "anneau", "serpent", "dentelle"};

// The position of mot in mots (ignoring case), -1 when absent.
int cherchemot(const char* mot, const char* const* mots, int n) {
  for (int k = 0; k < n && mot; ++k)
    if (egalemaj(mot, mots[k])) return k;
  return -1;
}

}  // namespace

// t is left unchanged when the word names no size.
bool tailledemot(const char* mot, Taille& t) {
  const int k = cherchemot(mot, MOTSTAILLE, NBTAILLES);
  if (k >= 0) t = static_cast<Taille>(k);
  return k >= 0;
}

bool familledemot(const char* mot, Famille& f) {
  const int k = cherchemot(mot, MOTSFAMILLE, NBFAMILLES);
  if (k >= 0) f = static_cast<Famille>(k);
  return k >= 0;
}

const char* motdetaille(Taille t) {
  const int k = static_cast<int>(t);
  return k < NBTAILLES ? MOTSTAILLE[k] : "";
}

const char* motdefamille(Famille f) {
  const int k = static_cast<int>(f);
  return k < NBFAMILLES ? MOTSFAMILLE[k] : "";
}

// Names the steps whose bits are set in n.etapes, in ladder order, then the hardest step and its
// count. With ETAPES[0] and ETAPES[3] set, plusdure 3 and usages 2, the English text reads "Only
// candidate, Pair (hardest: Pair, 2 times)". A negative plusdure returns a fixed text instead and
// drops the listed steps.
std::string textenote(const Note& n, bool anglais) {
  std::string s;
  for (int k = 0; k < NBETAPES; ++k) {
    if ((n.etapes & ETAPES[k]) == 0) continue;
    if (!s.empty()) s += ", ";
    s += nometape(k, anglais);
  }
  if (n.plusdure < 0) return anglais ? "no step needed" : "aucune \xE9tape n\xE9" "cessaire";
  s += anglais ? " (hardest: " : " (la plus dure\xA0: ";
  s += nometape(n.plusdure, anglais);
  s += ", ";
  s += std::to_string(n.usages);
  s += anglais ? (n.usages > 1 ? " times)" : " time)") : " fois)";
  // Added only when reasoning did not finish the grid.
  if (!n.resolue) s += anglais ? ", not solved by reasoning" : ", sans solution par raisonnement";
  return s;
}

}  // namespace tavlo
