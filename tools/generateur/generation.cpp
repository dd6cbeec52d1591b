// The built-in grids' stored form: the options as notes, the tokens packed
// into lines, the lines read back and checked at every level.
#include "generation.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/enclos.h"
#include "core/grille.h"
#include "core/solveur.h"
#include "geometry/disposition.h"
#include "stockage.h"

namespace tavlo::generation {

namespace {

// Maps a serpent's cap index to a letter: f.cap % 6 picks one of six letters, so cap 2 is written
// as "C". fixeoption turns 'A'..'F' back into 0..5.
constexpr const char* LETTRES = "ABCDEF";

// Copies the lines, in order, into a ListeChaines and hands them to the grid's definition reader;
// examine uses it to load stored lines the way a definition is read.
void charge(Grille& g, const std::vector<std::string>& lignes) {
  ListeChaines l;
  for (const std::string& s : lignes) l.ajoutefin(s.c_str());
  g.setfromgrivecdef(l);
}

}  // namespace

// Writes one "name=value" text per option in a fixed order: seed, shape, the chosen shape's own
// fields, the constraints, lignes, essais, then profil. Optional fields are written only when set:
// hauteur, allonge, cases, largeur70 and boite40 when non-zero, and cap when it is not negative.
// Every name written here is one that fixeoption accepts.
std::vector<std::string> enoptions(const Parametres& p) {
  const ParametresForme& f = p.forme;
  std::vector<std::string> o;
  auto ajoute = [&o](const char* nom, const std::string& v) {
    o.push_back(std::string(nom) + "=" + v);
  };
  auto ajoutenombre = [&ajoute](const char* nom, int v) { ajoute(nom, std::to_string(v)); };
  ajoutenombre("graine", static_cast<int>(p.graine));
  ajoute("forme", f.forme);
  if (f.forme == "bloc") {
    ajoutenombre("groupes", f.groupes);
    ajoutenombre("serre", f.serre);
    ajoutenombre("saut", f.saut);
    if (f.hauteur) ajoutenombre("hauteur", f.hauteur);
  } else if (f.forme == "anneau") {
    ajoutenombre("rayon", f.rayon);
    ajoutenombre("epaisseur", f.epaisseur);
    ajoutenombre("groupes", f.groupes);
    if (f.allonge) ajoutenombre("allonge", f.allonge);
  } else if (f.forme == "serpent") {
    ajoutenombre("groupes", f.groupes);
    ajoutenombre("sinueux", f.sinueux);
    ajoutenombre("saut", f.saut);
    if (f.hauteur) ajoutenombre("hauteur", f.hauteur);
    if (f.cap >= 0) ajoute("cap", std::string(1, LETTRES[f.cap % 6]));
  } else if (f.forme == "dentelle") {
    ajoutenombre("rayon", f.rayon);
    ajoutenombre("trous", f.trous);
    if (f.allonge) ajoutenombre("allonge", f.allonge);
  }
  if (p.cases) ajoutenombre("cases", p.cases);
  if (p.largeur70) ajoutenombre("largeur70", p.largeur70);
  if (p.boite40) ajoutenombre("boite40", p.boite40);
  ajoutenombre("lignes", p.lignes);
  ajoutenombre("essais", p.essais);
  // Joins the percentages with '/' and never with a comma, so {10,20,30,40,50,60} becomes
  // "10/20/30/40/50/60". It survives as a single token when depuisnotes splits a stored line at
  // commas.
  std::string profil;
  for (std::size_t i = 0; i < p.profil.size(); ++i) {
    if (i > 0) profil += '/';
    profil += std::to_string(p.profil[i]);
  }
  ajoute("profil", profil);
  return o;
}

namespace {

// Accepts only a non-empty run of at most nine decimal digits, so std::stoi cannot overflow
// (999999999 is below INT_MAX). A sign of any kind is refused, so negatives never get through.
bool entier(const std::string& texte, int& v) {
  if (texte.empty() || texte.size() > 9 ||
      texte.find_first_not_of("0123456789") != std::string::npos)
    return false;
  v = std::stoi(texte);
  return true;
}

}  // namespace

// Handles forme, graine, cap and profil by name; every other integer option goes through the map
// from name to the int field it sets. The lignes check runs after any accepted option, so it also
// catches lignes set through the map; p keeps the value it was given even when false is returned.
bool fixeoption(const std::string& nom, const std::string& valeur, Parametres& p,
                std::string& erreur) {
  ParametresForme& f = p.forme;
  const std::map<std::string, int*> entiers = {
      {"groupes", &f.groupes},     {"rayon", &f.rayon},     {"epaisseur", &f.epaisseur},
      {"serre", &f.serre},         {"hauteur", &f.hauteur}, {"saut", &f.saut},
      {"sinueux", &f.sinueux},     {"trous", &f.trous},     {"allonge", &f.allonge},     {"cases", &p.cases},
      {"largeur70", &p.largeur70}, {"boite40", &p.boite40}, {"lignes", &p.lignes},
      {"essais", &p.essais},
  };
  int n = 0;
  if (nom == "forme") {
    if (valeur != "bloc" && valeur != "anneau" && valeur != "serpent" && valeur != "dentelle") {
      erreur = "unknown shape " + valeur;
      return false;
    }
    f.forme = valeur;
  } else if (nom == "graine") {
    if (!entier(valeur, n)) {
      erreur = "bad seed " + valeur;
      return false;
    }
    p.graine = static_cast<std::uint32_t>(n);
  } else if (nom == "cap") {
    if (valeur.size() != 1 || valeur[0] < 'A' || valeur[0] > 'F') {
      erreur = "cap takes a letter A..F";
      return false;
    }
    // 'A'..'F' become 0..5, so "C" stores 2.
    f.cap = valeur[0] - 'A';
  } else if (nom == "profil") {
    // Splits at '/' and requires each piece to be a number from 0 to 100. A clean parse leaves
    // debut at size()+1 after the last piece. A break leaves debut at or below size(), so an empty
    // value, "1//2" or a trailing '/' all reach the error. A list of five or seven pieces is
    // refused by the count check.
    std::vector<int> profil;
    std::size_t debut = 0;
    while (debut <= valeur.size()) {
      std::size_t barre = valeur.find('/', debut);
      if (barre == std::string::npos) barre = valeur.size();
      if (!entier(valeur.substr(debut, barre - debut), n) || n > 100) break;
      profil.push_back(n);
      debut = barre + 1;
    }
    if (debut <= valeur.size() || profil.size() != 6) {
      erreur = "profil takes six percentages P/P/P/P/P/P";
      return false;
    }
    p.profil = profil;
  } else if (const auto e = entiers.find(nom); e != entiers.end()) {
    if (!entier(valeur, n)) {
      erreur = "bad value for " + nom + ": " + valeur;
      return false;
    }
    *e->second = n;
  } else {
    erreur = "unknown option " + nom;
    return false;
  }
  if (p.lignes < 1) {
    erreur = "lignes must be at least 1";
    return false;
  }
  return true;
}

// Resets p to the defaults first, so any option missing from the notes takes its default value.
// Each line is split at commas, and only tokens that start with '#' and hold an '=' are applied.
// This skips "#tavlo-generateur" and the cell tokens. "#graine=7,#forme=bloc" calls
// fixeoption("graine","7") and then fixeoption("forme","bloc"). A later duplicate overrides an
// earlier one. The first refusal stops the read with fixeoption's message.
bool depuisnotes(const std::vector<std::string>& stockees, Parametres& p, std::string& erreur) {
  const Parametres defaut;
  p = defaut;
  int lues = 0;
  for (const std::string& ligne : stockees) {
    std::size_t debut = 0;
    while (debut < ligne.size()) {
      std::size_t virgule = ligne.find(',', debut);
      if (virgule == std::string::npos) virgule = ligne.size();
      const std::string jeton = ligne.substr(debut, virgule - debut);
      debut = virgule + 1;
      const std::size_t egal = jeton.find('=');
      if (jeton.empty() || jeton[0] != '#' || egal == std::string::npos) continue;
      if (!fixeoption(jeton.substr(1, egal - 1), jeton.substr(egal + 1), p, erreur)) return false;
      ++lues;
    }
  }
  if (lues == 0) erreur = "no generator notes";
  return lues > 0;
}

// Requires level 7 to be available and no hole to be forgotten. Every level 1..7 must have exactly
// one solution, found by reasoning. Givens must never rise from one level to the next: 40, 38, 38
// passes, but 38 then 39 fails.
bool Bilan::bon() const {
  if (!niveau7 || !oublies.empty()) return false;
  for (int k = 1; k <= 7; ++k) {
    if (solutions[k] != 1 || !raisonnement[k]) return false;
    if (k > 1 && donnees[k] > donnees[k - 1]) return false;
  }
  return true;
}

// pluslongue is measured over every raw stored line, notes included. The Plateau is built once
// from the loaded grid and reused for all seven levels. Each level is fixed and applied before
// donneesde reads its givens. Only level 7's values are kept as the solution.
Bilan examine(const std::vector<std::string>& stockees) {
  Bilan b;
  for (const std::string& l : stockees) b.pluslongue = std::max(b.pluslongue, l.size());
  Grille g;
  charge(g, definitions(stockees));
  g.assurelistes();
  b.cases = g.nbcases();
  b.complets = g.nbhexas();
  b.partiels = g.nbhexaps();
  b.decalage = g.calculedecalage();
  b.niveau7 = g.niveau7disponible();
  const Plateau plateau(g);
  for (std::int16_t k = 1; k <= 7; ++k) {
    g.fixeniveau(k);
    g.appliqueniveau();
    const Resolution r = plateau.resous(donneesde(g));
    b.donnees[k] = r.donnees;
    b.solutions[k] = r.solutions;
    b.raisonnement[k] = r.raisonnement;
    if (k == 7) b.solution = r.valeurs;
  }
  dimensions(g, 40, b.largeur40, b.hauteur40);
  dimensions(g, 70, b.largeur70, b.hauteur70);
  b.oublies = trousoublies(g);
  return b;
}

// Builds the puzzle and lists its tokens: the marker note, the option notes, the centres still
// needed, then the tagged cells. It packs them into p.lignes lines, then reads the lines back
// through examine. Cells are numbered from 1 to n, so n is one less than the size of the solution
// vector.
bool genere(const Parametres& p, Sortie& s, std::string& erreur) {
  s = Sortie{};
  Fabrication f;
  if (!fabrique(p, f, erreur)) return false;
  s.minimales = f.minimales;
  s.formes = f.formes;
  const int n = static_cast<int>(f.solution.size()) - 1;

  // Tokens: the notes, the group centres, then the cells with a tag.
  std::vector<Jeton> jetons;
  // Carries no '=', so depuisnotes skips it; like the notes and centres it has tag 0.
  jetons.push_back({"#tavlo-generateur", 0});
  for (const std::string& option : enoptions(p)) jetons.push_back({"#" + option, 0});
  // A centre goes unlisted when each of its cells is named anyway, by
  // another listed centre or by its own value line.
  std::set<std::string> nommees;
  for (int i = 1; i <= n; ++i)
    if (f.tags[static_cast<std::size_t>(i)] > 0) nommees.insert(f.noms[static_cast<std::size_t>(i)]);
  // Counts, for each cell name, how many listed centres name it.
  std::map<std::string, int> couverture;
  std::vector<std::pair<std::string, std::vector<std::string>>> listes;
  for (const Point& c : f.centres) {
    listes.emplace_back("X" + chemin(c), cellulesde(chemin(c)));
    for (const std::string& nom : listes.back().second) ++couverture[nom];
  }
  // Greedy pass in centre order. A centre is dropped when each of its cells is either named by
  // more than one still-listed centre or has its own value token. Dropping lowers the counts, so a
  // later centre cannot rely on one already dropped. Take a cell named by centres A and B: once A
  // goes, the count is 1, and B must stay unless the cell has a value token.
  for (auto& [ligne, cellules] : listes) {
    const bool inutile = std::all_of(cellules.begin(), cellules.end(), [&](const std::string& nom) {
      return couverture[nom] > 1 || nommees.count(nom) != 0;
    });
    if (inutile) {
      for (const std::string& nom : cellules) --couverture[nom];
      ligne.clear();
    } else {
      jetons.push_back({ligne, 0});
    }
  }
  std::vector<int> valuees;
  for (int i = 1; i <= n; ++i)
    if (f.tags[static_cast<std::size_t>(i)] > 0) valuees.push_back(i);
  // Orders tagged cells by tag, highest first; the stable sort keeps cell-number order among equal
  // tags. Tags 3, 1, 3 on cells 1, 2, 3 give the order 1, 3, 2.
  std::stable_sort(valuees.begin(), valuees.end(), [&f](int a, int b) {
    return f.tags[static_cast<std::size_t>(a)] > f.tags[static_cast<std::size_t>(b)];
  });
  for (int i : valuees) {
    const auto ii = static_cast<std::size_t>(i);
    jetons.push_back({jetondecase(f.noms[ii], f.solution[ii]), f.tags[ii]});
  }
  // The byte total counts each token's text plus one byte, so 50 tokens holding 600 characters
  // report 650 bytes.
  if (!emballe(jetons, p.lignes, s.lignes)) {
    std::size_t octets = 0;
    for (const Jeton& j : jetons) octets += j.texte.size() + 1;
    erreur = std::to_string(jetons.size()) + " tokens (" + std::to_string(octets) +
             " bytes) do not fit " + std::to_string(p.lignes) + " lines of " +
             std::to_string(LONGUEURMAX) + " bytes";
    return false;
  }

  // The stored lines read back as the program will read them.
  s.bilan = examine(s.lignes);
  // Checks that the read-back grid has n cells, passes bon(), and gives a level-7 solution vector
  // equal to the generated one.
  if (s.bilan.cases != n || !s.bilan.bon() || s.bilan.solution != f.solution) {
    erreur = "the stored grid does not read back as generated";
    return false;
  }
  return true;
}

}  // namespace tavlo::generation
