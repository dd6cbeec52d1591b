// Grid layout on names: canonical names, the relative names around a vertex,
// and the vertices, groups, neighbours, rows and columns of a set of cells.
#include "geometry/disposition.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "geometry/internal/lettres.h"
#include "geometry/noms.h"
#include "text/texte.h"

namespace tavlo {

namespace {

// The one step that moves a non-canonical suffix onto the vertex that owns
// its triangle or edge, and the suffix that remains there.
struct Reecriture {
  const char* avant;  // suffix letters, sorted for triangles
  int pas;            // direction index of the extra step
  const char* apres;
};

constexpr Reecriture REECRITURES[] = {
    {"BC", 2, "AF"}, {"CD", 3, "AB"}, {"DE", 3, "AF"}, {"EF", 4, "AB"},
    {"D", 3, "A"},   {"E", 4, "B"},   {"F", 5, "C"},
};

}  // namespace

namespace internal {

void canonise(const char* nom, std::string& sortie, bool compact) {
  const char* t = nom != nullptr ? nom : "";
  const bool marque = majuscule(*t) == 'X';
  if (marque) ++t;

  std::uint16_t comptes[6] = {};
  litchemin(t, comptes, true);
  const char* deuxpoints = std::strchr(t, ':');
  // A suffix of one or two letters may be rewritten (two sorted first);
  // a longer one is only put in upper case.
  const char* suffixe = deuxpoints != nullptr ? deuxpoints + 1 : "";
  char court[3] = {};
  const std::size_t lsuffixe = std::strlen(suffixe);
  if (lsuffixe <= 2) {
    for (std::size_t k = 0; k < lsuffixe; ++k) court[k] = majuscule(suffixe[k]);
    triecar(court);
    suffixe = court;
    for (const Reecriture& r : REECRITURES) {
      if (std::strcmp(court, r.avant) == 0) {
        comptes[r.pas] = static_cast<std::uint16_t>(comptes[r.pas] + 1);
        suffixe = r.apres;
        break;
      }
    }
  }
  normalisecomptes(comptes);

  sortie.clear();
  if (marque) sortie += 'X';
  const std::size_t debut = sortie.size();
  sortie.resize(debut + longueurchemin(comptes, compact));
  ecritchemin(comptes, compact, sortie.data() + debut);
  if (deuxpoints == nullptr) return;
  sortie += ':';
  for (const char* c = suffixe; *c != 0; ++c) sortie += majuscule(*c);
}

}  // namespace internal

namespace {

// The counts of the vertex of `nom` (its path part) moved by the steps in
// `lettres`, normalised.
void sommetde(const char* nom, const char* lettres, std::uint16_t comptes[6]) {
  std::fill(comptes, comptes + 6, std::uint16_t{0});
  internal::litchemin(nom, comptes);
  for (const char* l = lettres; *l != 0; ++l) {
    std::uint16_t& n = comptes[*l - 'A'];
    n = static_cast<std::uint16_t>(n + 1);
  }
  internal::normalisecomptes(comptes);
}

// Point reached from the vertex part of `depart` by the extra steps in
// `lettres`, as an expanded canonical text.
void avance(const char* depart, const char* lettres, Chaine& cible) {
  std::uint16_t comptes[6];
  sommetde(depart, lettres, comptes);
  cible.prend(internal::textechemin(comptes, false));
}

// A triangle as the doubled coordinates of its vertex and its orientation.
// Two canonical names are the same text exactly when their keys are equal,
// so the layout compares keys and writes no name.
struct Cle {
  std::int32_t x;
  std::int32_t y;
  bool haut;
  bool operator==(const Cle&) const = default;
};

struct HacheCle {
  std::size_t operator()(const Cle& c) const {
    return (static_cast<std::size_t>(static_cast<std::uint32_t>(c.x)) * 1000003u +
            static_cast<std::uint32_t>(c.y)) * 2 + (c.haut ? 1 : 0);
  }
};

// The cells of a list that a triangle built around a vertex can name: those
// whose text is the canonical name of an up or down triangle. The others
// never equal a built name, so they are never found.
class Reperage {
public:
  // A cell found: its text in the list and its 1-based position there.
  struct Trouvee {
    const char* nom;
    std::int16_t position;
  };

  explicit Reperage(const ListeChaines& cases) {
    const NomsRelatifs& rel = nomsrelatifs();
    for (int k = 0; k < 6; ++k) {
      internal::litchemin(rel.groupe[k].texte(), relatifs_[k].comptes);
      internal::doubleesde(relatifs_[k].comptes, relatifs_[k].x, relatifs_[k].y);
      relatifs_[k].haut = esthaut(rel.groupe[k].texte());
    }
    std::string canon;
    std::int16_t position = 0;
    for (const char* nom : cases) {
      ++position;
      internal::canonise(nom, canon, false);
      if (canon != nom) continue;
      // a vertex path, then ":AB" or ":AF" as the whole suffix
      const char* suffixe = std::strchr(nom, ':');
      if (nom[0] == 'X' || suffixe == nullptr) continue;
      if (std::strcmp(suffixe, ":AB") != 0 && std::strcmp(suffixe, ":AF") != 0) continue;
      std::uint16_t comptes[6] = {};
      internal::litchemin(nom, comptes);
      Cle c{0, 0, suffixe[2] == 'B'};
      internal::doubleesde(comptes, c.x, c.y);
      cellules_.emplace(c, Trouvee{nom, position});
    }
  }

  // The cells among the six triangles around the vertex with the normalised
  // counts `sommet`; they are appended to trouvees when given.
  int autour(const std::uint16_t sommet[6], std::vector<Trouvee>* trouvees) const {
    // While the steps add up to less than 16 bits no count wraps, and the
    // canonical name of vertex + relative name is that of the summed
    // position; past that, the counts are summed and normalised as a name
    // would be read.
    std::uint32_t pas = 0;
    for (int k = 0; k < 6; ++k) pas += sommet[k];
    const bool court = pas + 2 < 65536;
    std::int32_t sx = 0;
    std::int32_t sy = 0;
    internal::doubleesde(sommet, sx, sy);
    int n = 0;
    for (const Relatif& r : relatifs_) {
      Cle c{sx + r.x, sy + r.y, r.haut};
      if (!court) {
        std::uint16_t comptes[6];
        for (int k = 0; k < 6; ++k) comptes[k] = static_cast<std::uint16_t>(sommet[k] + r.comptes[k]);
        internal::normalisecomptes(comptes);
        internal::doubleesde(comptes, c.x, c.y);
      }
      const auto trouve = cellules_.find(c);
      if (trouve == cellules_.end()) continue;
      ++n;
      if (trouvees != nullptr) trouvees->push_back(trouve->second);
    }
    return n;
  }

private:
  struct Relatif {
    std::uint16_t comptes[6] = {};
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool haut = false;
  };
  Relatif relatifs_[6];
  std::unordered_map<Cle, Trouvee, HacheCle> cellules_;
};

}  // namespace

void canonique(const char* nom, Chaine& cible, bool compact) {
  std::string sortie;
  internal::canonise(nom, sortie, compact);
  cible.affecte(sortie.c_str());
}

void relatif(const char* sommet, const char* nom, Chaine& cible) {
  std::string place(sommet != nullptr ? sommet : "");
  place += nom != nullptr ? nom : "";
  canonique(place.c_str(), cible);
}

const NomsRelatifs& nomsrelatifs() {
  static const NomsRelatifs noms = [] {
    // Six turns of a seed by 60 degrees about the vertex, each brought back
    // to its canonical name before the next turn.
    auto tournee = [](const char* graine, Chaine* cible) {
      Chaine c(graine);
      for (int k = 0; k < 6; ++k) {
        canonique(c.texte(), cible[k]);
        c.affecte(cible[k].texte());
        tourne(c.texte());
      }
    };
    NomsRelatifs n;
    tournee(":AB", n.groupe);
    tournee(":A", n.rayons);
    tournee("C:A", n.contour);
    tournee("B:AF", n.anneau);
    tournee("A:AB", n.anneau + 6);
    tournee("A:AF", n.anneau + 12);
    return n;
  }();
  return noms;
}

bool esthaut(const char* triangle) { return contient(triangle, ":AB"); }

void sommetsdutriangle(const char* triangle, Chaine sommets[3]) {
  avance(triangle, "", sommets[0]);
  avance(triangle, "A", sommets[1]);
  avance(triangle, esthaut(triangle) ? "B" : "F", sommets[2]);
}

void voisinsdarete(const char* triangle, Chaine voisins[3]) {
  // Across the edges of (V, V+A, V+B): the down triangles of V, V+B and V+C;
  // across those of (V, V+A, V+F): the up triangles of V, V+E and V+F.
  const bool haut = esthaut(triangle);
  const char* const pas[3] = {"", haut ? "B" : "E", haut ? "C" : "F"};
  Chaine sommet;
  for (int k = 0; k < 3; ++k) {
    avance(triangle, pas[k], sommet);
    voisins[k].affecte2(sommet.texte(), haut ? ":AF" : ":AB");
  }
}

void construitpoints(const ListeChaines& cases, ListeChaines& points) {
  points.efface();
  // A vertex is shared by up to six cells: its name is written once, the
  // repeats known by their normalised counts.
  struct HacheComptes {
    std::size_t operator()(const std::array<std::uint16_t, 6>& c) const {
      std::size_t h = 0;
      for (std::uint16_t n : c) h = h * 1000003u + n;
      return h;
    }
  };
  std::unordered_set<std::array<std::uint16_t, 6>, HacheComptes> vus;
  ListeChaines::Ajout ajout(points);
  std::array<std::uint16_t, 6> comptes{};
  std::string nom;
  for (const char* triangle : cases) {
    for (const char* pas : {"", "A", esthaut(triangle) ? "B" : "F"}) {
      sommetde(triangle, pas, comptes.data());
      if (!vus.insert(comptes).second) continue;
      nom.resize(internal::longueurchemin(comptes.data(), false));
      internal::ecritchemin(comptes.data(), false, nom.data());
      ajout.ajoute(nom.c_str());
    }
  }
  points.triunique();
}

void trouvegroupes(const ListeChaines& cases, ListeChaines& hexas, ListeChaines& hexaps) {
  ListeChaines points;
  construitpoints(cases, points);
  trouvegroupes(cases, points, hexas, hexaps);
}

void cellulesdesgroupes(const ListeChaines& hexas, ListeChaines& cases) {
  const NomsRelatifs& relatifs = nomsrelatifs();
  // relatif(), its buffers kept from name to name
  std::string place;
  std::string nom;
  ListeChaines::Ajout ajout(cases);
  for (const char* centre : hexas) {
    for (const Chaine& r : relatifs.groupe) {
      place.assign(centre);
      place += r.texte();
      internal::canonise(place.c_str(), nom, false);
      ajout.ajoute(nom.c_str());
    }
  }
}

void trouvegroupes(const ListeChaines& cases, const ListeChaines& points, ListeChaines& hexas,
                   ListeChaines& hexaps) {
  const Reperage reperage(cases);
  // Appended, not inserted one by one: the sort at the end gives the same
  // sorted list without duplicates.
  {
    ListeChaines::Ajout completes(hexas), partiels(hexaps);
    std::uint16_t comptes[6];
    for (const char* sommet : points) {
      sommetde(sommet, "", comptes);
      const int n = reperage.autour(comptes, nullptr);
      if (n == 6) {
        completes.ajoute(sommet);
      } else if (n >= 3) {
        partiels.ajoute(sommet);
      }
    }
  }
  hexas.triunique();
  hexaps.triunique();
}

void construitvoisins(const ListeChaines& cases, ListeChaines& voisins) {
  construitvoisins(cases, voisins, nullptr);
}

void construitvoisins(const ListeChaines& cases, ListeChaines& voisins,
                      const std::function<void(std::int16_t, const std::int16_t*, int)>& proches) {
  voisins.efface();
  const Reperage reperage(cases);
  // A key names one cell, the first of the list with that canonical name, and
  // two keys never give names equal ignoring case: the cells found are equal
  // exactly when they are the same text of the list, and at most one of
  // them is the cell itself. Sorting them, dropping the repeats and the cell
  // gives the line that a list of them sorted without duplicates would give,
  // without a list per cell.
  // In a list sorted without equals (as a grid's is), the order of the
  // positions is that of the names.
  bool triee = true;
  const char* avant = nullptr;
  for (const char* nom : cases) {
    if (avant != nullptr && compare(avant, nom) != 2) {
      triee = false;
      break;
    }
    avant = nom;
  }
  std::vector<Reperage::Trouvee> autour;
  std::vector<std::int16_t> positions;
  std::string ligne;
  ListeChaines::Ajout ajout(voisins);
  std::uint16_t comptes[6];
  std::int16_t position = 0;
  for (const char* nom : cases) {
    ++position;
    autour.clear();
    // the cells around the three vertices of the triangle
    for (const char* pas : {"", "A", esthaut(nom) ? "B" : "F"}) {
      sommetde(nom, pas, comptes);
      reperage.autour(comptes, &autour);
    }
    if (triee) {
      std::sort(autour.begin(), autour.end(), [](const Reperage::Trouvee& a, const Reperage::Trouvee& b) {
        return a.position < b.position;
      });
    } else {
      std::sort(autour.begin(), autour.end(), [](const Reperage::Trouvee& a, const Reperage::Trouvee& b) {
        return compare(a.nom, b.nom) == 2;
      });
    }
    const auto meme = [](const Reperage::Trouvee& a, const Reperage::Trouvee& b) { return a.nom == b.nom; };
    autour.erase(std::unique(autour.begin(), autour.end(), meme), autour.end());
    autour.erase(std::remove_if(autour.begin(), autour.end(),
                                [nom](const Reperage::Trouvee& t) { return egalemaj(t.nom, nom); }),
                 autour.end());
    ligne.assign(nom);
    ligne += ",  ";
    for (const Reperage::Trouvee& t : autour) {
      ligne += t.nom;
      ligne += ',';
    }
    ajout.ajoute(ligne.c_str());
    if (proches) {
      positions.clear();
      for (const Reperage::Trouvee& t : autour) positions.push_back(t.position);
      proches(position, positions.data(), static_cast<int>(positions.size()));
    }
  }
}

void lignescolonnes(const ListeChaines& cases, std::int16_t* lig, std::int16_t* col,
                    std::int16_t& nblignes, std::int16_t& nbcolonnes) {
  nblignes = 0;
  nbcolonnes = 0;
  if (cases.estvide()) return;
  // Doubled x already steps by one between neighbouring triangles of a row;
  // a down triangle hangs below the up triangle of its vertex, one row lower.
  int colmin = 0, ligmin = 0;
  int n = 0;
  for (const char* nom : cases) {
    const int i = ++n;
    const Doublees d = doublees(nom);
    col[i] = static_cast<std::int16_t>(d.x + 1);
    lig[i] = static_cast<std::int16_t>(1 - d.y + (esthaut(nom) ? 0 : 1));
    if (i == 1 || col[i] < colmin) colmin = col[i];
    if (i == 1 || lig[i] < ligmin) ligmin = lig[i];
  }
  for (int i = 1; i <= n; ++i) {
    col[i] = static_cast<std::int16_t>(col[i] - colmin + 1);
    lig[i] = static_cast<std::int16_t>(lig[i] - ligmin + 1);
    if (col[i] > nbcolonnes) nbcolonnes = col[i];
    if (lig[i] > nblignes) nblignes = lig[i];
  }
}

void decalagemarque(bool haut, int k, std::int16_t taille, std::int16_t hauteur,
                    std::int16_t& dx, std::int16_t& dy) {
  // Multiples of s and q from the cell centre: a small triangle of six marks
  // with the cell's own orientation (1 on top of an up cell, 3 below it).
  static constexpr int HAUT[6][2] = {{0, 1}, {-1, 0}, {1, 0}, {-2, -1}, {0, -1}, {2, -1}};
  static constexpr int BAS[6][2] = {{-2, 1}, {0, 1}, {2, 1}, {-1, 0}, {1, 0}, {0, -1}};
  dx = 0;
  dy = 0;
  if (k < 1 || k > 6) return;
  const int s = taille / 8;
  const int q = hauteur / 4;
  // h / 12 rounded half up, floor((2h + 12) / 24) also for a negative h.
  const int num = 2 * hauteur + 12;
  const int u = num >= 0 ? num / 24 : -((-num + 23) / 24);
  const int(&m)[2] = haut ? HAUT[k - 1] : BAS[k - 1];
  dx = static_cast<std::int16_t>(m[0] * s);
  dy = static_cast<std::int16_t>(m[1] * q + (haut ? u : -u));
}

}  // namespace tavlo
