// Shapes of grids: group centres grown, ringed, walked or laced.
#include "core/forme.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "geometry/chemin.h"

namespace tavlo::generation {

namespace {

using Ensemble = std::set<Point>;

// Steps from q to the nearest point of the segment from (-l, 0) to (l, 0).
int distanceaumilieu(Point q, int l) {
  // Tries each (t, 0) on the segment, origin included, and keeps the least distance: q = (5, 0)
  // with l = 2 gives 3, reached from (2, 0).
  int d = distance(q, {0, 0});
  for (int t = -l; t <= l; ++t) d = std::min(d, distance(q, {t, 0}));
  return d;
}

// Counts the centres among the six points p + pas * d, so 0 to 6; pas 2 looks two steps away along
// each direction.
int voisinsdans(const Ensemble& c, Point p, int pas = 1) {
  int n = 0;
  for (const Point& d : PAS) n += static_cast<int>(c.count(p + pas * d));
  return n;
}

// True when a centre other than sauf is p or next to it; the walk passes its last centre as sauf,
// since a one-step move always touches it.
bool procheduncentre(const Ensemble& c, Point p, Point sauf) {
  for (const Point& q : c) {
    if (q != sauf && distance(p, q) <= 1) return true;
  }
  return false;
}

// The base is floored at 1 so that a place with no neighbours still weighs 1. A base of at most 6
// and an exponent of at most 8 keep the result within 32 bits.
std::uint32_t puissance(int base, int exposant) {
  std::uint32_t r = 1;
  for (int k = 0; k < exposant; ++k) r *= static_cast<std::uint32_t>(std::max(1, base));
  return r;
}

// Each round weighs every free place one step from a centre and adds the one h.selon draws. With
// chance saut it looks two steps away instead, keeping only places that touch no centre, so they
// join at a corner. The std::map's Point order makes one seed give one shape.
std::vector<Point> bloc(const ParametresForme& p, Hasard& h) {
  Ensemble c = {{0, 0}};
  const int serre = std::clamp(p.serre, 0, 8);
  while (static_cast<int>(c.size()) < p.groupes) {
    const bool loin = p.saut > 0 && h.pourcent(p.saut);
    std::map<Point, std::uint32_t> places;
    for (const Point& q : c) {
      for (const Point& d : PAS) {
        const Point n = q + (loin ? 2 : 1) * d;
        if (c.count(n) || places.count(n)) continue;
        if (p.hauteur > 0 && std::abs(n.b) > p.hauteur) continue;
        if (loin) {
          // joined at a corner only: no centre right next to it
          if (!procheduncentre(c, n, n)) places[n] = 1;
        } else {
          places[n] = puissance(voisinsdans(c, n), serre);
        }
      }
    }
    // No place this round: draw again, possibly at the other distance.
    if (places.empty()) continue;
    std::vector<Point> lieux;
    std::vector<std::uint32_t> poids;
    for (const auto& [lieu, w] : places) {
      lieux.push_back(lieu);
      poids.push_back(w);
    }
    c.insert(lieux[h.selon(poids)]);
  }
  return {c.begin(), c.end()};
}

// The ring holds distances r .. r + e - 1 from the segment. Candidate bumps lie one ring outside,
// or one inside when r >= 2, so the origin is never one. For r = 2, e = 1, l = 0: 12 ring points,
// 18 candidates at distance 3 and 6 at distance 1.
std::vector<Point> anneau(const ParametresForme& p, Hasard& h) {
  const int r = std::max(1, p.rayon);
  const int e = std::max(1, p.epaisseur);
  Ensemble c;
  std::vector<Point> bords;
  const int l = std::max(0, p.allonge);
  for (int a = -(r + e + l); a <= r + e + l; ++a) {
    for (int b = -(r + e); b <= r + e; ++b) {
      const Point q{a, b};
      const int d = distanceaumilieu(q, l);
      if (d >= r && d < r + e)
        c.insert(q);
      else if (d == r + e || (r >= 2 && d == r - 1))
        bords.push_back(q);
    }
  }
  // bumps outside the ring, or inside when the hole stays open
  for (int k = 0; k < p.groupes && !bords.empty(); ++k) {
    const std::size_t i = h.sous(static_cast<std::uint32_t>(bords.size()));
    c.insert(bords[i]);
    bords.erase(bords.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return {c.begin(), c.end()};
}

// A target must be new and touch no centre but the one it steps from (none at all after a two-step
// move), which keeps the walk thin. When every allowed direction fails, the shape is empty and
// fabrique draws another.
std::vector<Point> serpent(const ParametresForme& p, Hasard& h) {
  Ensemble c = {{0, 0}};
  Point dernier{0, 0};
  int dir = p.cap >= 0 ? p.cap % 6 : static_cast<int>(h.sous(6));
  const int interdit = p.cap >= 0 ? (p.cap + 3) % 6 : -1;
  for (int i = 1; i < p.groupes; ++i) {
    if (h.pourcent(p.sinueux)) {
      std::vector<int> dirs;
      for (int d = 0; d < 6; ++d)
        if (d != dir && d != (dir + 3) % 6 && d != interdit) dirs.push_back(d);
      // At most three of the six directions are excluded, so dirs is never empty.
      dir = dirs[h.sous(static_cast<std::uint32_t>(dirs.size()))];
    }
    const int pas = (p.saut > 0 && h.pourcent(p.saut)) ? 2 : 1;
    // the chosen direction first, then the others that keep the walk thin
    std::vector<int> essais = {dir};
    std::vector<int> autres;
    for (int d = 0; d < 6; ++d)
      if (d != dir && d != (dir + 3) % 6 && d != interdit) autres.push_back(d);
    h.melange(autres);
    essais.insert(essais.end(), autres.begin(), autres.end());
    bool avance = false;
    for (int d : essais) {
      const Point n = dernier + pas * PAS[d];
      if (c.count(n) || procheduncentre(c, n, pas == 1 ? dernier : n)) continue;
      if (p.hauteur > 0 && std::abs(n.b) > p.hauteur) continue;
      c.insert(n);
      dernier = n;
      dir = d;
      avance = true;
      break;
    }
    if (!avance) return {};
  }
  return {c.begin(), c.end()};
}

// A depth-first walk from the first centre, counting centres two steps apart as joined; an empty
// set counts as one piece.
bool dunseultenant(const Ensemble& c) {
  if (c.empty()) return true;
  Ensemble vus = {*c.begin()};
  std::vector<Point> pile = {*c.begin()};
  while (!pile.empty()) {
    const Point q = pile.back();
    pile.pop_back();
    for (const Point& d : PAS) {
      const Point n = q + 2 * d;
      if (c.count(n) && vus.insert(n).second) pile.push_back(n);
    }
  }
  return vus.size() == c.size();
}

// Points are doubled so centres sit two steps apart. In shuffled order each one is dropped with
// chance trous, and put back when the drop would split the lace.
std::vector<Point> dentelle(const ParametresForme& p, Hasard& h) {
  const int r = std::max(1, p.rayon);
  const int l = std::max(0, p.allonge);
  Ensemble c;
  for (int a = -(r + l); a <= r + l; ++a)
    for (int b = -r; b <= r; ++b)
      if (distanceaumilieu({a, b}, l) <= r) c.insert(2 * Point{a, b});
  std::vector<Point> ordre(c.begin(), c.end());
  h.melange(ordre);
  for (const Point& q : ordre) {
    if (!h.pourcent(p.trous)) continue;
    c.erase(q);
    if (!dunseultenant(c)) c.insert(q);
  }
  return {c.begin(), c.end()};
}

// p / q rounded half away from zero, for q > 0.
int arrondi(long p, long q) {
  // p = -5, q = 2 gives -((10 + 2) / 4) = -3, and p = 5 gives 3: halves go away from zero.
  return static_cast<int>(p >= 0 ? (2 * p + q) / (2 * q) : -((-2 * p + q) / (2 * q)));
}

}  // namespace

// For (2, -1): (2 + 1 + 1) / 2 = 2, the steps (1, 0) then (1, -1).
int distance(Point p, Point q) {
  const int da = p.a - q.a;
  const int db = p.b - q.b;
  return (std::abs(da) + std::abs(db) + std::abs(da + db)) / 2;
}

// b0 is the rounded mean row, and a0 the rounded mean of a = (x - b) / 2 on that row. For (0, 0),
// (1, 0), (0, 1): sx = 3, sy = 1, b0 = 0, a0 = arrondi(3, 6) = 1.
std::vector<Point> forme(const ParametresForme& p, Hasard& h) {
  std::vector<Point> c;
  if (p.forme == "bloc")
    c = bloc(p, h);
  else if (p.forme == "anneau")
    c = anneau(p, h);
  else if (p.forme == "serpent")
    c = serpent(p, h);
  else if (p.forme == "dentelle")
    c = dentelle(p, h);
  if (c.empty()) return c;
  // Centre on the middle of the drawing (x runs as 2a + b, y as b), rounded
  // half away from zero in integers, so no platform's floating point decides.
  long sx = 0, sy = 0;
  for (const Point& q : c) {
    sx += 2 * q.a + q.b;
    sy += q.b;
  }
  const auto n = static_cast<long>(c.size());
  const int b0 = arrondi(sy, n);
  const int a0 = arrondi(sx - b0 * n, 2 * n);
  for (Point& q : c) q = q + Point{-a0, -b0};
  std::sort(c.begin(), c.end());
  return c;
}

// A positive a counts on step 0 and a negative one on its opposite 3; b does likewise on 1 and 4.
// Chemin makes the compact text.
std::string chemin(Point p) {
  Chemin c;
  c.fixecompte(0, static_cast<std::uint16_t>(std::max(0, p.a)));
  c.fixecompte(3, static_cast<std::uint16_t>(std::max(0, -p.a)));
  c.fixecompte(1, static_cast<std::uint16_t>(std::max(0, p.b)));
  c.fixecompte(4, static_cast<std::uint16_t>(std::max(0, -p.b)));
  return c.textecompact();
}

}  // namespace tavlo::generation
