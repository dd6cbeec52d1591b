// Grille: the cell and group tables, their building on demand, the accessors,
// the resets and the hit tests.
#include "core/grille.h"

#include <algorithm>

#include "core/etatjeu.h"
#include "geometry/disposition.h"
#include "text/texte.h"

namespace tavlo {

namespace {

// Read in place of a cell or group outside the tables: empty, no candidate.
const Case& casevierge() {
  // Built once by a lambda so that the shared read-only cell has possibles and reserve2 at zero,
  // whatever Case's own defaults are.
  static const Case c = [] {
    Case v;
    v.possibles = 0;
    v.reserve2 = 0;
    return v;
  }();
  return c;
}

const Hexa& hexavierge() {
  static const Hexa h;
  return h;
}

// A list count as a table size: the lists address at most 32767 items.
std::int16_t taillede(const ListeChaines& l) { return std::max<std::int16_t>(0, l.nombre()); }

// Adds two counts and caps the sum at 32767, so the total group count still fits an int16 when
// both lists are near their limit.
std::int16_t somme16(int a, int b) { return static_cast<std::int16_t>(std::min(a + b, 32767)); }

}  // namespace

Grille::Grille() {
  // The small template uses a third of the size, rounded to the nearest, like fixetaille.
  grand_.construit(6, taille_, static_cast<float>(angle_));
  petit_.construit(6, static_cast<std::int16_t>((taille_ + 1) / 3), static_cast<float>(angle_));
}

void Grille::vide() {
  // swap rather than clear, so that a big grid's memory goes with it
  std::vector<Hexa>().swap(tablehexas_);
  std::vector<Case>().swap(tablecases_);
  std::vector<Voisinage>().swap(tablevoisins_);
  // With every count and every built flag at zero, the next call to any assure method rebuilds its
  // table from the lists.
  nbhexas_ = nbhexaps_ = nbgroupes_ = nbcases_ = nbpoints_ = 0;
  nblignes_ = nbcolonnes_ = 0;
  listesok_ = pointsok_ = positionsok_ = casesok_ = hexasok_ = 0;
  voisinsok_ = valeursok_ = traitsok_ = trousok_ = valeurspresentes_ = 0;
  // Without a case table nothing has been revealed: the first apply after a
  // load must show the givens whatever the level.
  pourcentdernier_ = 0;
  hexas_.efface();
  hexaps_.efface();
  cases_.efface();
  points_.efface();
  voisins_.efface();
  for (int k = 0; k < 3; ++k) {
    interieurs_[k].efface();
    contours_[k].efface();
  }
  trous_.efface();
  exterieur_.efface();
  valeurs_.efface();
}

const ListeChaines& Grille::interieurs(int k) const {
  static const ListeChaines aucune;
  // Only k from 0 to 2 names a stored list; any other k reads a shared empty list, never the
  // tables.
  return k >= 0 && k < 3 ? interieurs_[k] : aucune;
}

const ListeChaines& Grille::contours(int k) const {
  static const ListeChaines aucune;
  return k >= 0 && k < 3 ? contours_[k] : aucune;
}

// ---- Geometry ----

void Grille::fixetaille(std::int16_t t) {
  // Sizes below 2 are ignored, and the templates and positions stay as they were.
  if (t < 2) return;
  taille_ = t;
  // a third rounded to the nearest: 40 gives 13, 50 gives 17
  grand_.construit(6, taille_, static_cast<float>(angle_));
  petit_.construit(6, static_cast<std::int16_t>((taille_ + 1) / 3), static_cast<float>(angle_));
  nettoiepositions();
}

void Grille::fixeangle(std::int16_t a) {
  angle_ = a;
  // Both templates are rebuilt with the new angle, and the cached positions are dropped so that
  // the next hit test or box recomputes them.
  Gabarit::fixeangle(a);
  grand_.construit(6, taille_, static_cast<float>(angle_));
  petit_.construit(6, static_cast<std::int16_t>((taille_ + 1) / 3), static_cast<float>(angle_));
  nettoiepositions();
}

void Grille::nettoiepositions() {
  // assurepositions builds the group table before it sets positionsok_, so without that table
  // there are no positions to drop.
  if (!hexasok_) return;
  for (Hexa& h : tablehexas_) h.fixeposition(0, 0);
  for (Case& c : tablecases_) c.x = c.y = 0;
  positionsok_ = 0;
}

// ---- Building on demand ----

void Grille::assurelistes() {
  if (listesok_) return;
  ListeChaines centres;
  Chaine nom;
  {
    ListeChaines::Ajout ajout(centres);
    Chaine canon;
    // Drains hexas_ into a new list of canonical names; sorting with duplicates removed then gives
    // one entry per centre, however the names were written.
    while (hexas_.nonvide()) {
      hexas_.retire(nom);
      canonique(nom.texte(), canon);
      ajout.ajoute(canon.texte());
    }
  }
  centres.triunique();
  hexas_.echange(centres);

  // The cells come from the cleaned centres; trouvegroupes then rebuilds hexas_ and hexaps_ from
  // the cells and vertices, which sets the group numbering: complete groups first, then partial
  // ones.
  cellulesdesgroupes(hexas_, cases_);
  cases_.triunique();
  nbcases_ = taillede(cases_);

  // The vertices, which the groups are found from, are those assurepoints
  // would make: made once for both.
  points_.efface();
  construitpoints(cases_, points_);
  nbpoints_ = taillede(points_);
  // Marks the vertices as built, so that a later assurepoints does not make them a second time.
  pointsok_ = 1;
  trouvegroupes(cases_, points_, hexas_, hexaps_);
  nbhexas_ = taillede(hexas_);
  nbhexaps_ = taillede(hexaps_);
  nbgroupes_ = somme16(nbhexas_, nbhexaps_);
  listesok_ = 1;
}

void Grille::assurepoints() {
  if (pointsok_) return;
  assurelistes();
  points_.efface();
  construitpoints(cases_, points_);
  nbpoints_ = taillede(points_);
  pointsok_ = 1;
}

void Grille::assurehexas() {
  if (hexasok_) return;
  assurelistes();
  // Slot 0 stays unused, so group numbers run from 1 to nbgroupes_ and index the table directly.
  tablehexas_.assign(static_cast<std::size_t>(nbgroupes_) + 1, Hexa{});
  hexasok_ = 1;
}

void Grille::assurecases() {
  if (casesok_) return;
  assurelistes();
  // One slot more than the cell count: cell numbers start at 1, and slot 0 is never a cell.
  const std::size_t n = static_cast<std::size_t>(nbcases_) + 1;
  tablecases_.assign(n, Case{});
  std::vector<std::int16_t> lig(n, 0);
  std::vector<std::int16_t> col(n, 0);
  // With no cells, the rows and columns stay at zero and lignescolonnes is not called.
  if (nbcases_ > 0) lignescolonnes(cases_, lig.data(), col.data(), nblignes_, nbcolonnes_);
  for (std::size_t i = 1; i < n; ++i) {
    Case& c = tablecases_[i];
    c.possibles = 0;
    c.marques = 0;
    c.lig = lig[i];
    c.col = col[i];
    // colbis starts equal to col for every cell.
    c.colbis = col[i];
  }
  casesok_ = 1;
  // a fresh table knows no values and shows no givens yet
  valeursok_ = 0;
  pourcentdernier_ = 0;
}

void Grille::assurepositions() {
  if (positionsok_) return;
  assurecases();
  assurehexas();
  std::size_t i = 1;
  // Cells are walked in list order with i counting from 1, so the i-th name in cases_ gives cell i
  // its position; the size check stops the walk if the list outgrows the table.
  for (const char* nomcase : cases_) {
    if (i >= tablecases_.size()) break;
    // Upward and downward cells take different centre offsets inside the same template.
    const bool h = esthaut(nomcase);
    Case& c = tablecases_[i++];
    c.x = static_cast<std::int16_t>(grand_.xde(nomcase) + grand_.xcentre(h));
    c.y = static_cast<std::int16_t>(grand_.yde(nomcase) + grand_.ycentre(h));
  }
  // complete centres first, then partial ones: the group numbering
  std::size_t g = 1;
  for (const ListeChaines* centres : {&hexas_, &hexaps_}) {
    for (const char* centre : *centres) {
      if (g >= tablehexas_.size()) break;
      tablehexas_[g++].fixeposition(grand_.xde(centre), grand_.yde(centre));
    }
  }
  positionsok_ = 1;
}

void Grille::assurevoisins() {
  if (voisinsok_) return;
  assurelistes();
  tablevoisins_.assign(static_cast<std::size_t>(nbcases_) + 1, Voisinage{});
  // Each line is "name,  neighbour,neighbour,...,"; the table holds the
  // numbers numero() gives those names, told by the builder of the lines as
  // it writes them (the cell names are distinct ignoring case, so each is
  // its own first match).
  construitvoisins(cases_, voisins_, [this](std::int16_t i, const std::int16_t* proches, int n) {
    // Numbers outside 1..nbcases_ are dropped, as are neighbour numbers below 1; at most
    // Voisinage::NB neighbours are kept and the remaining slots stay zero.
    if (i < 1 || i > nbcases_) return;
    Voisinage& v = tablevoisins_[static_cast<std::size_t>(i)];
    int k = 0;
    for (int p = 0; p < n && k < Voisinage::NB; ++p)
      if (proches[p] >= 1) v.v[k++] = proches[p];
  });
  voisinsok_ = 1;
}

void Grille::assuretraits() {
  if (traitsok_) return;
  assurelistes();
  for (int k = 0; k < 3; ++k) {
    interieurs_[k].efface();
    contours_[k].efface();
  }
  // The interior and contour lists are cleared first, so traits only ever fills empty lists.
  traits(hexas_, interieurs_, contours_);
  traitsok_ = 1;
}

void Grille::assuretrous() {
  if (trousok_) return;
  assurelistes();
  trous_.efface();
  exterieur_.efface();
  trousetexterieur(hexas_, cases_, trous_, exterieur_);
  trousok_ = 1;
}

void Grille::construit() {
  // The order matters: lists, then vertices, the two tables and the positions; the level is
  // applied only once values are present and the case table exists, and the strokes come last.
  assurelistes();
  assurepoints();
  assurehexas();
  assurecases();
  assurepositions();
  if (valeurspresentes_) appliqueniveau();
  draineevenements(*this);
  assuretraits();
}

// ---- Cells ----

const Case& Grille::cellule(std::int16_t i) const {
  // An unknown number reads as the blank cell instead of reading past the table.
  return estcase(i) ? tablecases_[static_cast<std::size_t>(i)] : casevierge();
}

// No bounds check here: each caller tests estcase first.
Case& Grille::modifiable(std::int16_t i) { return tablecases_[static_cast<std::size_t>(i)]; }

void Grille::fixevaleur(std::int16_t i, std::int16_t v) {
  // 0 empties the cell; values outside 0..6 are ignored.
  if (estcase(i) && v >= 0 && v <= 6) modifiable(i).val = v;
}

void Grille::otefixe(std::int16_t i) {
  if (estcase(i)) modifiable(i).fixe = 0;
}

void Grille::fixepossibles(std::int16_t i, std::int16_t masque) {
  // Bits outside TOUTES are dropped; value v is bit v-1.
  if (estcase(i)) modifiable(i).possibles = static_cast<std::int16_t>(masque & TOUTES);
}

bool Grille::estpossible(std::int16_t i, std::int16_t v) const {
  // For v = 3 the test is bit 2 (mask 4) of the cell's candidates; a value outside 1..6 is never
  // possible.
  return v >= 1 && v <= 6 && (cellule(i).possibles & (1 << (v - 1))) != 0;
}

void Grille::fixemarques(std::int16_t i, std::int16_t masque) {
  if (estcase(i)) modifiable(i).marques = static_cast<std::int16_t>(masque & TOUTES);
}

void Grille::basculemarque(std::int16_t i, std::int16_t v) {
  // XOR toggles the one mark, leaving the others as they are.
  if (estcase(i) && v >= 1 && v <= 6) modifiable(i).marques ^= static_cast<std::int16_t>(1 << (v - 1));
}

void Grille::effacemarques(std::int16_t i) {
  if (estcase(i)) modifiable(i).marques = 0;
}

void Grille::effacetoutesmarques() {
  for (Case& c : tablecases_) c.marques = 0;
}

bool Grille::ademarques() const {
  return std::any_of(tablecases_.begin(), tablecases_.end(),
                     [](const Case& c) { return c.marques != 0; });
}

std::int16_t Grille::voisin(std::int16_t i, int k) const {
  // 0 means no neighbour; it is also returned before assurevoisins has built the table.
  if (i < 1 || i >= static_cast<int>(tablevoisins_.size()) || k < 0 || k >= Voisinage::NB) return 0;
  return tablevoisins_[static_cast<std::size_t>(i)].v[k];
}

bool Grille::haut(std::int16_t i) const {
  if (i < 1 || i > nbcases_) return false;
  const char* nomcase = cases_.element(i);
  return nomcase != nullptr && esthaut(nomcase);
}

const Hexa& Grille::hexa(std::int16_t g) const {
  return g >= 1 && g < static_cast<int>(tablehexas_.size()) ? tablehexas_[static_cast<std::size_t>(g)]
                                                           : hexavierge();
}

const char* Grille::nomdegroupe(std::int16_t g) const {
  // Group numbers 1..nbhexas_ name complete centres, and the numbers after them name partial
  // centres; for example, with 10 complete groups, group 12 is the second partial one.
  if (g >= 1 && g <= nbhexas_) return hexas_.element(g);
  if (g > nbhexas_ && g <= nbgroupes_) return hexaps_.element(static_cast<std::int16_t>(g - nbhexas_));
  return nullptr;
}

bool Grille::toutrempli() const {
  if (!casesok_) return false;
  // Slot 0 is skipped because it is no cell; once casesok_ is set the table has at least that
  // slot, so the range is never reversed.
  return std::none_of(tablecases_.begin() + 1, tablecases_.end(),
                      [](const Case& c) { return c.val <= 0; });
}

// ---- Resets ----

void Grille::remetcase(std::int16_t i) {
  // Every field goes back to Case's defaults, the row, column and position included, not only the
  // value.
  if (estcase(i)) modifiable(i) = Case{};
}

void Grille::retourfixes() {
  for (std::size_t i = 1; i < tablecases_.size(); ++i) {
    Case& c = tablecases_[i];
    // Values of given cells stay; other values are cleared, all candidates are cleared, and marks
    // are kept.
    if (!c.fixe) c.val = 0;
    c.possibles = 0;
  }
}

// ---- Hit tests ----

std::int16_t Grille::caseen(int x, int y) {
  assurepositions();
  // plusproche is given each cell's stored centre and returns the number of the one it picks
  // within the cell radius, 0 when none.
  return plusproche(
      nbcases_,
      [this](int i, int& cx, int& cy) {
        cx = tablecases_[static_cast<std::size_t>(i)].x;
        cy = tablecases_[static_cast<std::size_t>(i)].y;
      },
      x, y, rayoncase(taille_));
}

void Grille::positionmarque(std::int16_t i, int k, std::int16_t& x, std::int16_t& y) {
  assurepositions();
  std::int16_t dx = 0;
  std::int16_t dy = 0;
  // The mark offset depends on whether the cell points up, on the mark index k, the size, and the
  // vertical part of template direction 1; it is added to the cell's centre.
  decalagemarque(haut(i), k, taille_, grand_.direction(1).y, dx, dy);
  x = static_cast<std::int16_t>(xdecase(i) + dx);
  y = static_cast<std::int16_t>(ydecase(i) + dy);
}

std::int16_t Grille::marqueen(std::int16_t i, int x, int y) {
  assurepositions();
  if (!estcase(i)) return 0;
  // Tries all six mark positions of cell i and returns the one nearest to (x, y) within the mark
  // radius.
  return plusproche(
      6,
      [this, i](int k, int& cx, int& cy) {
        std::int16_t px = 0;
        std::int16_t py = 0;
        positionmarque(i, k, px, py);
        cx = px;
        cy = py;
      },
      x, y, rayonmarque(taille_));
}

std::int16_t Grille::hexaen(int x, int y) {
  assurepositions();
  return plusproche(
      nbhexas_,
      [this](int g, int& cx, int& cy) {
        cx = tablehexas_[static_cast<std::size_t>(g)].x();
        cy = tablehexas_[static_cast<std::size_t>(g)].y();
      },
      x, y, rayongroupe(taille_));
}

std::int16_t Grille::groupeen(int x, int y) {
  const std::int16_t g = hexaen(x, y);
  if (g != 0) return g;
  // Partial groups are counted from 1 and turned back into group numbers: with 10 complete groups,
  // partial hit 2 gives group 12, and 0 stays 0.
  const std::int16_t k = plusproche(
      nbgroupes_ - nbhexas_,
      [this](int p, int& cx, int& cy) {
        const Hexa& h = hexa(static_cast<std::int16_t>(nbhexas_ + p));
        cx = h.x();
        cy = h.y();
      },
      x, y, rayonpartiel(taille_));
  return k == 0 ? 0 : static_cast<std::int16_t>(nbhexas_ + k);
}

std::int16_t Grille::sommeten(int x, int y) {
  assurepoints();
  return plusproche(
      nbpoints_,
      [this](int p, int& cx, int& cy) {
        // Vertex positions are not stored: each one is worked out from its name with the large
        // template.
        const char* sommet = points_.element(static_cast<std::int16_t>(p));
        cx = grand_.xde(sommet);
        cy = grand_.yde(sommet);
      },
      x, y, rayonsommet(taille_));
}

void Grille::libellecase(std::int16_t i, Chaine& cible) const {
  // cellule() makes an unknown number read as the blank cell's row and column.
  cible.numerote2("L# C#", cellule(i).lig, cellule(i).col);
}

void Grille::boite(std::int16_t& gauche, std::int16_t& droite, std::int16_t& dessus,
                   std::int16_t& dessous) {
  assurepositions();
  gauche = droite = dessus = dessous = 0;
  // An empty grid gives a box of four zeros.
  if (nbcases_ == 0) return;
  int xmin = tablecases_[1].x;
  int xmax = xmin;
  int ymin = tablecases_[1].y;
  int ymax = ymin;
  for (std::size_t i = 2; i < tablecases_.size(); ++i) {
    xmin = std::min<int>(xmin, tablecases_[i].x);
    xmax = std::max<int>(xmax, tablecases_[i].x);
    ymin = std::min<int>(ymin, tablecases_[i].y);
    ymax = std::max<int>(ymax, tablecases_[i].y);
  }
  // A margin of one size is added on each side of the extreme cell centres.
  gauche = static_cast<std::int16_t>(xmin - taille_);
  droite = static_cast<std::int16_t>(xmax + taille_);
  dessus = static_cast<std::int16_t>(ymax + taille_);
  dessous = static_cast<std::int16_t>(ymin - taille_);
}

}  // namespace tavlo
