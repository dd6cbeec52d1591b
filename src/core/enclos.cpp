// Enclosed triangles: a flood fill over the lattice triangles of a box a
// little larger than the cells.
#include "core/enclos.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "core/forme.h"
#include "geometry/chemin.h"
#include "geometry/disposition.h"

namespace tavlo::generation {

namespace {

// A triangle by its lattice vertex V = a * A + b * B: up (V, V+A, V+B) or
// down (V, V+A, V+F).
struct Triangle {
  Point v;
  bool haut = true;
  friend auto operator<=>(const Triangle&, const Triangle&) = default;
};

Triangle triangle(const char* nom) {
  Chemin c;
  c.fixetexte(nom);  // the vertex part: the path stops at ":"
  int a = 0, b = 0;
  for (int k = 0; k < 6; ++k) {
    a += c.compte(k) * PAS[k].a;
    b += c.compte(k) * PAS[k].b;
  }
  return {{a, b}, esthaut(nom)};
}

// Across the edges of an up triangle at V: the down triangles at V, V+B and
// V+C; of a down one: the up triangles at V, V+E and V+F.
std::vector<Triangle> voisins(const Triangle& t) {
  const int pas[3] = {-1, t.haut ? 1 : 4, t.haut ? 2 : 5};
  std::vector<Triangle> v;
  for (int k : pas) v.push_back({k < 0 ? t.v : t.v + PAS[k], !t.haut});
  return v;
}

std::string nom(const Triangle& t) {
  Chaine c;
  canonique((chemin(t.v) + (t.haut ? ":AB" : ":AF")).c_str(), c);
  return c.texte();
}

}  // namespace

std::vector<std::string> trousoublies(Grille& g) {
  g.assurelistes();
  g.assuretrous();
  std::set<Triangle> cases, trous;
  for (const char* n : g.cases()) cases.insert(triangle(n));
  for (const char* n : g.trous()) trous.insert(triangle(n));
  if (cases.empty()) return {};

  // The box one vertex wider than the cells' vertices on every side: its
  // border triangles are all outside the grid, and so is what they reach.
  int amin = INT_MAX, amax = INT_MIN, bmin = INT_MAX, bmax = INT_MIN;
  for (const Triangle& t : cases) {
    amin = std::min(amin, t.v.a - 2);
    amax = std::max(amax, t.v.a + 2);
    bmin = std::min(bmin, t.v.b - 2);
    bmax = std::max(bmax, t.v.b + 2);
  }
  auto dedans = [&](const Triangle& t) {
    return t.v.a >= amin && t.v.a <= amax && t.v.b >= bmin && t.v.b <= bmax;
  };
  std::set<Triangle> dehors;
  std::vector<Triangle> file;
  for (int a = amin; a <= amax; ++a) {
    for (int b = bmin; b <= bmax; ++b) {
      if (a != amin && a != amax && b != bmin && b != bmax) continue;
      for (bool haut : {true, false}) {
        const Triangle t{{a, b}, haut};
        if (cases.count(t) == 0 && dehors.insert(t).second) file.push_back(t);
      }
    }
  }
  while (!file.empty()) {
    const Triangle t = file.back();
    file.pop_back();
    for (const Triangle& v : voisins(t)) {
      if (dedans(v) && cases.count(v) == 0 && dehors.insert(v).second) file.push_back(v);
    }
  }

  std::vector<std::string> oublies;
  for (int a = amin; a <= amax; ++a) {
    for (int b = bmin; b <= bmax; ++b) {
      for (bool haut : {true, false}) {
        const Triangle t{{a, b}, haut};
        if (cases.count(t) == 0 && dehors.count(t) == 0 && trous.count(t) == 0)
          oublies.push_back(nom(t));
      }
    }
  }
  return oublies;
}

}  // namespace tavlo::generation
