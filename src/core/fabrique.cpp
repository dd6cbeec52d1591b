// The making of a puzzle: shape, solution, removals, tags.
#include "core/fabrique.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <set>

#include "core/enclos.h"
#include "core/solveur.h"
#include "geometry/disposition.h"

namespace tavlo::generation {

namespace {

constexpr int SEUILS[8] = {0, 75, 80, 85, 90, 95, 100, 120};

void charge(Grille& g, const std::vector<std::string>& lignes) {
  ListeChaines l;
  for (const std::string& s : lignes) l.ajoutefin(s.c_str());
  g.setfromgrivecdef(l);
}

std::vector<std::string> lignesdegroupes(const std::vector<Point>& centres) {
  std::vector<std::string> l;
  for (const Point& c : centres) {
    l.emplace_back("X");
    l.back() += chemin(c);
  }
  return l;
}

std::size_t comptecases(const std::vector<Point>& centres) {
  std::set<std::string> noms;
  for (const Point& c : centres)
    for (std::string& n : cellulesde(chemin(c))) noms.insert(std::move(n));
  return noms.size();
}

// How many of the removed givens each effective level shows: the profile's
// share, each level strictly fewer than the one below when there are
// enough, the last level before 7 at least one so that tags 100 and 120
// both exist.
std::vector<int> parniveau(const std::vector<int>& profil, int retirees, int premier) {
  std::vector<int> k(7, 0);
  for (int l = premier; l <= 6; ++l) {
    const int part =
        l - 1 < static_cast<int>(profil.size()) ? profil[static_cast<std::size_t>(l - 1)] : 0;
    k[static_cast<std::size_t>(l)] = std::clamp((retirees * part + 50) / 100, 0, retirees);
  }
  k[6] = std::max(k[6], std::min(1, retirees));
  for (int l = 5; l >= premier; --l)
    k[static_cast<std::size_t>(l)] = std::min(
        retirees, std::max(k[static_cast<std::size_t>(l)], k[static_cast<std::size_t>(l + 1)] + 1));
  return k;
}

// The givens left once the first j removals of an order are made.
std::vector<std::int16_t> apres(const std::vector<std::int16_t>& solution,
                                const std::vector<int>& sequence, int j) {
  std::vector<std::int16_t> d = solution;
  for (int k = 0; k < j; ++k) d[static_cast<std::size_t>(sequence[static_cast<std::size_t>(k)])] = 0;
  return d;
}

// The easiest rung of the step ladder that solves these givens; NBETAPES
// when none does.
int echelon(const Plateau& p, const std::vector<std::int16_t>& donnees) {
  for (int k = 0; k < NBETAPES; ++k)
    if (p.deduit(donnees, nullptr, echelle(k))) return k;
  return NBETAPES;
}

// The first removal count j in [bas, haut] where pred holds, pred being
// false then true along the order (reasoning only gets harder as givens
// go); haut + 1 when it never holds.
int premier_(int bas, int haut, const std::function<bool(int)>& pred) {
  int h = haut + 1;
  while (bas < h) {
    const int m = bas + (h - bas) / 2;
    if (pred(m))
      h = m;
    else
      bas = m + 1;
  }
  return bas;
}

// A code's grid: the removals that each level hides, following the grade.
// cache[e] is how many of the order's removals level e hides, e being the
// effective level; the displayed levels 1 and 2 stop before "seul" stops
// being enough, level 6 hides as many as the hardest step needs.
std::vector<int> cacheesselonlanote(const Plateau& p, const std::vector<std::int16_t>& solution,
                                    const std::vector<int>& sequence, const std::vector<int>& profil,
                                    int decalage) {
  const int r = static_cast<int>(sequence.size());
  const int premier = std::min(6, 1 + decalage);
  const std::vector<int> montrees = parniveau(profil, r, premier);
  std::vector<int> j(8, 0);
  for (int e = premier; e <= 6; ++e) j[static_cast<std::size_t>(e)] = r - montrees[static_cast<std::size_t>(e)];
  j[7] = r;
  const int dur = echelon(p, apres(solution, sequence, r));
  // the last removal count that "seul" alone still solves
  const int seul = premier_(0, r, [&](int m) {
                     return !p.deduit(apres(solution, sequence, m), nullptr, ETAPE_SEUL);
                   }) - 1;
  // the first that needs the hardest step the whole order needs
  const int difficile = dur == 0 ? 0 : premier_(0, r, [&](int m) {
    return !p.deduit(apres(solution, sequence, m), nullptr, echelle(dur - 1));
  });
  for (int e = premier; e <= std::min(6, premier + 1); ++e)
    j[static_cast<std::size_t>(e)] = std::min(j[static_cast<std::size_t>(e)], std::max(0, seul));
  // Level 6 keeps one removal shown when it can, so that level 7 exists.
  j[6] = std::max(j[6], std::min(difficile, std::max(0, r - 1)));
  for (int e = premier + 1; e <= 6; ++e)
    j[static_cast<std::size_t>(e)] = std::max(j[static_cast<std::size_t>(e)], j[static_cast<std::size_t>(e - 1)]);
  return j;
}

}  // namespace

std::vector<std::string> cellulesde(const std::string& centre) {
  Chemin c;
  c.fixetexte(centre.c_str());
  const std::string etendu = c.texteetendu();
  std::vector<std::string> noms;
  Chaine nom;
  for (const Chaine& r : nomsrelatifs().groupe) {
    relatif(etendu.c_str(), r.texte(), nom);
    noms.emplace_back(nom.texte());
  }
  return noms;
}

std::string jetondecase(const std::string& nom, int valeur) {
  Chemin c;
  c.fixetexte(nom.c_str());  // stops at ":"
  std::string t = c.textecompact();
  t += esthaut(nom.c_str()) ? 'W' : 'V';
  t += static_cast<char>('P' + valeur - 1);
  t += 'J';
  return t;
}

std::vector<std::string> Fabrication::definition() const {
  std::vector<std::string> l = lignesdegroupes(centres);
  std::vector<int> valuees;
  for (std::size_t i = 1; i < tags.size(); ++i)
    if (tags[i] > 0) valuees.push_back(static_cast<int>(i));
  std::stable_sort(valuees.begin(), valuees.end(), [this](int a, int b) {
    return tags[static_cast<std::size_t>(a)] > tags[static_cast<std::size_t>(b)];
  });
  for (int i : valuees) {
    const auto ii = static_cast<std::size_t>(i);
    l.push_back(jetondecase(noms[ii], solution[ii]) + "%" + std::to_string(tags[ii]));
  }
  return l;
}

bool fabrique(const Consignes& c, Fabrication& f, std::string& erreur) {
  f = Fabrication{};
  const bool codee = c.maniere == Maniere::codee;
  Hasard h = codee ? Hasard::melangeur(c.germe) : Hasard(c.graine);
  const unsigned etapes = codee ? ETAPES_TOUTES : ETAPES_CLASSIQUES;

  // 1. The shape.
  Grille g;
  constexpr int FORMESMAX = 20000;
  for (;;) {
    if (++f.formes > FORMESMAX) {
      erreur = "no shape met the constraints in " + std::to_string(FORMESMAX) + " draws";
      return false;
    }
    f.centres = forme(c.forme, h);
    if (f.centres.empty()) continue;
    if (c.cases > 0 && comptecases(f.centres) != static_cast<std::size_t>(c.cases)) continue;
    charge(g, lignesdegroupes(f.centres));
    if (!trousoublies(g).empty()) continue;
    if (c.largeur70 > 0 || c.boite40 > 0) {
      int l70 = 0, h70 = 0, l40 = 0, h40 = 0;
      dimensions(g, 70, l70, h70);
      dimensions(g, 40, l40, h40);
      g.fixetaille(Grille::TAILLEDEFAUT);
      if (c.largeur70 > 0 && l70 < c.largeur70) continue;
      if (c.boite40 > 0 && (l40 > c.boite40 || h40 > c.boite40)) continue;
    }
    break;
  }
  const Plateau plateau(g);
  const int n = plateau.nbcases();
  const auto taille = static_cast<std::size_t>(n) + 1;
  f.noms.assign(1, std::string());
  for (const char* nom : g.cases()) f.noms.emplace_back(nom);

  // 2. A solution.
  const std::function<unsigned(unsigned)> tirage = [&h](unsigned k) { return h.sous(k); };
  for (int essai = 0;; ++essai) {
    if (essai == 1000) {
      erreur = "no solution found for the shape";
      return false;
    }
    f.solution.assign(taille, 0);
    if (plateau.remplit(f.solution, tirage, 50L * n)) break;
  }

  // 3. The removals.
  std::vector<int> sequence;
  int minimales = INT_MAX;
  int meilleur = -1;
  for (int essai = 0; essai < std::max(1, c.essais); ++essai) {
    std::vector<int> ordre;
    for (int i = 1; i <= n; ++i) ordre.push_back(i);
    h.melange(ordre);
    std::vector<std::int16_t> donnees = f.solution;
    std::vector<int> retirees;
    for (int i : ordre) {
      const auto ii = static_cast<std::size_t>(i);
      donnees[ii] = 0;
      if (plateau.deduit(donnees, nullptr, etapes))
        retirees.push_back(i);
      else
        donnees[ii] = f.solution[ii];
    }
    const int restantes = n - static_cast<int>(retirees.size());
    // A code's grid ranks an order first by what its next to last givens
    // need (level 6), then by what its last ones need (level 7).
    int rang = 0;
    if (codee && !retirees.empty()) {
      const int dur = echelon(plateau, donnees);
      donnees[static_cast<std::size_t>(retirees.back())] = f.solution[static_cast<std::size_t>(retirees.back())];
      rang = (NBETAPES + 1) * echelon(plateau, donnees) + dur;
    }
    if (rang > meilleur || (rang == meilleur && restantes < minimales)) {
      meilleur = rang;
      minimales = restantes;
      sequence = std::move(retirees);
    }
    if (codee && meilleur == (NBETAPES + 2) * (NBETAPES - 1)) break;  // nothing harder to find
  }
  f.minimales = minimales;

  // 4. The tags. Levels below 1 + decalage are never in effect for this grid.
  const int decalage = g.calculedecalage();
  const int premier = std::min(6, 1 + decalage);
  const int r = static_cast<int>(sequence.size());
  std::vector<int> cachees(8, 0);
  if (codee) {
    cachees = cacheesselonlanote(plateau, f.solution, sequence, c.profil, decalage);
  } else {
    const std::vector<int> montrees = parniveau(c.profil, r, premier);
    for (int l = premier; l <= 6; ++l)
      cachees[static_cast<std::size_t>(l)] = r - montrees[static_cast<std::size_t>(l)];
  }
  f.tags.assign(taille, 120);
  f.tags[0] = 0;
  for (int j = 0; j < r; ++j) {
    int t = 0;
    for (int l = premier; l <= 6; ++l)
      if (j >= cachees[static_cast<std::size_t>(l)]) t = SEUILS[l];
    f.tags[static_cast<std::size_t>(sequence[static_cast<std::size_t>(j)])] = t;
  }
  return true;
}

void dimensions(Grille& g, std::int16_t taille, int& largeur, int& hauteur) {
  g.fixetaille(taille);
  std::int16_t gauche = 0, droite = 0, dessus = 0, dessous = 0;
  g.boite(gauche, droite, dessus, dessous);
  largeur = droite - gauche;
  hauteur = dessus - dessous;
}

}  // namespace tavlo::generation
