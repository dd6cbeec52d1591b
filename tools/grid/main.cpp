// tavlo-grid: the puzzle core without the window. Builds a grid from a
// definition file or from the built-in table and reports what the game would
// make of it.
//
//   tavlo-grid check FILE [--level N] [--state ETATJEU] [--json]
//   tavlo-grid list
//   tavlo-grid show ID|CODE [--level N] [--json]
//   tavlo-grid solve ID|CODE|FILE [--level N]
//   tavlo-grid new [--size S] [--shape F] [--level N] [--seed N] [--json]
//   tavlo-grid render ID|FILE --png OUT [--level N] [--size 40|50|60|70]
//                     [--state ETATJEU] [--highlight]
//
// Exit status: 0 when the command did its work (for solve: the solution is
// unique), 1 when solve finds no solution or several, 2 on bad input (a
// missing or unreadable file, an unknown grid, an unknown or malformed option).
#include <charconv>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "core/etatjeu.h"
#include "core/generation.h"
#include "core/regles.h"
#include "core/grille.h"
#include "core/solveur.h"
#include "options.h"
#include "rapport.h"
#include "render.h"
#include "settings/chargement.h"
#include "source.h"
#include "text/nombres.h"
#include "text/texte.h"

namespace {

using namespace tavlo;

// The exit status for bad input that the usage text documents.
constexpr int ERREUR = 2;

// Prints the message with the tool's prefix to the error stream. It returns 2 so that each command
// can end with return echec(...).
int echec(const std::string& message) {
  std::cerr << "tavlo-grid: " << message << "\n";
  return ERREUR;
}

void usage(std::ostream& o) {
  o << "usage: tavlo-grid check FILE [--level N] [--state ETATJEU] [--json]\n"
       "       tavlo-grid list\n"
       "       tavlo-grid show ID|CODE [--level N] [--json]\n"
       "       tavlo-grid solve ID|CODE|FILE [--level N]\n"
       "       tavlo-grid new [--size S] [--shape F] [--level N] [--seed N] [--json]\n"
       "       tavlo-grid render ID|FILE --png OUT [--level N] [--size 40|50|60|70]\n"
       "                         [--state ETATJEU] [--highlight]\n"
       "  FILE       grid definition, one line per non-empty line (Windows-1252)\n"
       "  ID         a built-in grid identifier (see list), loaded with its own level\n"
       "  CODE       a grid code (ten letters and digits), made as the game makes it,\n"
       "             at level 4 unless --level\n"
       "  --level    level number 1 to 7\n"
       "  --state    game-state text to read into the grid\n"
       "  --json     print one JSON object instead of the text report\n"
       "  solve      prints the number of solutions (2 means two or more), whether\n"
       "             reasoning alone finds it, and the solution as a game-state text;\n"
       "             exits 0 when it is unique, 1 otherwise\n"
       "  new        makes a new grid and prints its code, the grade of each level and\n"
       "             the report; --size petite|moyenne|grande|bande (or small, medium,\n"
       "             large, band; default moyenne), --shape bloc|anneau|serpent|dentelle\n"
       "             (or block, ring, snake, lace; default bloc), --level 1 to 7\n"
       "             (default 4), --seed 0 to 4294967295 (default: from the clock)\n"
       "  render     paints the grid as the game window does into a PNG; the last\n"
       "             line printed is 'origin X Y', the pixel of the lattice origin\n";
}

// The replace handler turns invalid UTF-8 into U+FFFD instead of throwing. This matters because
// definition files are Windows-1252, so texts read from them may not be valid UTF-8.
void imprime(Grille& g, bool json) {
  if (json)
    std::cout << outil::enjson(g).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
  else
    outil::entexte(g, std::cout);
}

// Reads FILE as a definition; check passes false as prepare's second field, where show, solve and
// list pass true.
int check(const std::vector<std::string>& args) {
  auto l = outil::analyse(args, {"level", "state"}, {"json"});
  auto niveau = l.entierentre("level", 1, 7);
  if (!l.erreur.empty()) return echec(l.erreur);
  if (l.positionnels.size() != 1) return echec("check needs exactly one FILE");
  Grille g;
  std::string erreur;
  if (!outil::prepare({l.positionnels[0], false, niveau, l.valeur("state")}, g, erreur))
    return echec(erreur);
  imprime(g, l.drapeau("json"));
  return 0;
}

// An argument that is not a built-in ID is first loaded into g as a grid code. The && skips
// chargecode for built-in IDs. When both readings fail, the message carries chargecode's reason.
int show(const std::vector<std::string>& args) {
  auto l = outil::analyse(args, {"level"}, {"json"});
  auto niveau = l.entierentre("level", 1, 7);
  if (!l.erreur.empty()) return echec(l.erreur);
  if (l.positionnels.size() != 1) return echec("show needs exactly one ID");
  const std::string& id = l.positionnels[0];
  Grille g;
  std::string erreur;
  if (!outil::estintegree(id) && !outil::chargecode(id, g, erreur))
    return echec("'" + id + "' is neither a built-in grid (see list) nor a grid code: " + erreur);
  if (!outil::prepare({id, true, niveau, std::nullopt}, g, erreur)) return echec(erreur);
  imprime(g, l.drapeau("json"));
  return 0;
}

// A size or shape by its French word or its English name, ignoring case.
template <class T>
std::optional<T> parmot(const std::optional<std::string>& mot, int nb, const char* (*motde)(T),
                        const char* (*nomde)(T, bool)) {
  // An absent option gives nullopt. Otherwise it tries each enum value from 0 to nb-1 and matches
  // the text, case ignored, against either the value's French word or its English name.
  if (!mot) return std::nullopt;
  for (int k = 0; k < nb; ++k) {
    const T t = static_cast<T>(k);
    if (egalemaj(mot->c_str(), motde(t)) || egalemaj(mot->c_str(), nomde(t, true))) return t;
  }
  return std::nullopt;
}

// The seed is parsed first, so a bad seed is reported before other option errors. from_chars must
// consume the whole text: "12x" fails on the end check, while "-1" and "4294967296" fail through
// ec. Without --seed, the seed comes from the clock through grainede. The size and shape keep
// Recette's defaults unless given.
int nouvelle(const std::vector<std::string>& args) {
  auto l = outil::analyse(args, {"size", "shape", "level", "seed"}, {"json"});
  const auto niveau = l.entierentre("level", 1, 7);
  const auto texte = l.valeur("seed");
  std::optional<std::uint32_t> graine;
  if (texte) {
    std::uint32_t n = 0;
    const auto [fin, ec] = std::from_chars(texte->data(), texte->data() + texte->size(), n);
    if (ec != std::errc() || fin != texte->data() + texte->size())
      return echec("--seed takes a whole number from 0 to 4294967295, not '" + *texte + "'");
    graine = n;
  }
  if (!l.erreur.empty()) return echec(l.erreur);
  if (!l.positionnels.empty()) return echec("new takes no argument");
  Recette r;
  if (l.valeur("size")) {
    const auto t = parmot<Taille>(l.valeur("size"), NBTAILLES, motdetaille, nomtaille);
    if (!t) return echec("--size takes petite, moyenne, grande or bande, not '" + *l.valeur("size") + "'");
    r.taille = *t;
  }
  if (l.valeur("shape")) {
    const auto f = parmot<Famille>(l.valeur("shape"), NBFAMILLES, motdefamille, nomfamille);
    if (!f) return echec("--shape takes bloc, anneau, serpent or dentelle, not '" + *l.valeur("shape") + "'");
    r.famille = *f;
  }
  r.graine = graine ? *graine
                    : grainede(static_cast<std::uint64_t>(
                          std::chrono::system_clock::now().time_since_epoch().count()));
  Grille g;
  GrilleGeneree gg;
  std::string erreur;
  if (!outil::chargerecette(r, g, gg, erreur)) return echec(erreur);
  // The level is set before construit, and the neighbours and possible values are computed after
  // it, before either report is printed.
  if (niveau) g.fixeniveau(static_cast<std::int16_t>(*niveau));
  g.construit();
  g.assurevoisins();
  recalculepossibles(g);
  if (l.drapeau("json")) {
    nlohmann::json j = outil::enjson(g);
    j["code"] = gg.code;
    j["recipe"] = {{"size", motdetaille(r.taille)}, {"shape", motdefamille(r.famille)}, {"seed", r.graine}};
    nlohmann::json notes = nlohmann::json::array();
    // For each level 1..7, lists the name of every ETAPES bit set in the note. "hardest" is empty
    // when plusdure is negative.
    for (int k = 1; k <= 7; ++k) {
      const Note& n = gg.notes[k];
      nlohmann::json etapes = nlohmann::json::array();
      for (int e = 0; e < NBETAPES; ++e)
        if (n.etapes & ETAPES[e]) etapes.push_back(nometape(e, true));
      notes.push_back({{"level", k}, {"givens", gg.donnees[k]}, {"steps", etapes},
                       {"hardest", n.plusdure >= 0 ? nometape(n.plusdure, true) : ""},
                       {"uses", n.usages}, {"solved", n.resolue}});
    }
    j["grades"] = std::move(notes);
    std::cout << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
  }
  std::cout << "code " << gg.code << "\n"
            << "size " << motdetaille(r.taille) << ", shape " << motdefamille(r.famille)
            << ", seed " << r.graine << ", cells " << gg.cases << "\n";
  for (int k = 1; k <= 7; ++k)
    std::cout << "grade " << k << ": givens " << gg.donnees[k] << ", " << textenote(gg.notes[k], true) << "\n";
  outil::entexte(g, std::cout);
  return 0;
}

// For each built-in grid, looks up its catalogue position by scanning entries 1..nbgrilles, case
// ignored, and stops at the first match. Position 0 prints "-", otherwise "Gr" and the number. The
// column widths of the header match those of the rows.
int list(const std::vector<std::string>& args) {
  auto l = outil::analyse(args, {}, {});
  if (!l.erreur.empty()) return echec(l.erreur);
  if (!l.positionnels.empty()) return echec("list takes no argument");
  std::cout << std::left << std::setw(10) << "grid" << std::setw(7) << "level" << std::setw(7)
            << "cells" << std::setw(10) << "complete" << std::setw(9) << "partial"
            << "catalogue\n";
  for (const GrilleIntegree& gi : grillesintegrees) {
    Grille g;
    std::string erreur;
    outil::prepare({gi.id, true, std::nullopt, std::nullopt}, g, erreur);
    int position = 0;
    Chaine entree;
    for (int n = 1; n <= chargement().nbgrilles && position == 0; ++n) {
      entreecatalogue(static_cast<std::int16_t>(n), entree);
      if (egalemaj(entree.texte(), gi.id)) position = n;
    }
    std::cout << std::setw(10) << gi.id << std::setw(7) << gi.niveau << std::setw(7)
              << g.nbcases() << std::setw(10) << g.nbhexas() << std::setw(9) << g.nbhexaps()
              << (position ? "Gr" + std::to_string(position) : std::string("-")) << "\n";
  }
  return 0;
}

int solve(const std::vector<std::string>& args) {
  auto l = outil::analyse(args, {"level"}, {});
  auto niveau = l.entierentre("level", 1, 7);
  if (!l.erreur.empty()) return echec(l.erreur);
  if (l.positionnels.size() != 1) return echec("solve needs exactly one ID or FILE");
  Grille g;
  std::string erreur;
  if (!outil::prepare({l.positionnels[0], true, niveau, std::nullopt}, g, erreur))
    return echec(erreur);
  // A count above 1 means two or more solutions. Any count other than 1 exits with 1 before the
  // solution is written.
  const Resolution r = resous(g);
  std::cout << "givens " << r.donnees << "\n"
            << "solutions " << r.solutions << (r.solutions > 1 ? " (two or more)" : "") << "\n"
            << "reasoning " << (r.raisonnement ? "yes" : "no") << "\n";
  if (r.solutions != 1) return 1;
  // Writes each solved value into its cell by cell number, so that ecritetatjeu prints the
  // solution as a game-state text.
  for (const std::int16_t i : positions(g.nbcases())) g.fixevaleur(i, r.valeurs[static_cast<std::size_t>(i)]);
  Chaine etat;
  ecritetatjeu(g, etat);
  std::cout << "solution " << etat.texte() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // With no arguments, the usage goes to the error stream and the exit is 2. An explicit help
  // request prints it to standard output and exits 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    usage(args.empty() ? std::cerr : std::cout);
    return args.empty() ? ERREUR : 0;
  }
  const std::string commande = args[0];
  // Removes the command word, so each command parses only its own arguments.
  args.erase(args.begin());
  if (commande == "check") return check(args);
  if (commande == "list") return list(args);
  if (commande == "show") return show(args);
  if (commande == "solve") return solve(args);
  if (commande == "new") return nouvelle(args);
  if (commande == "render") return outil::render(args);
  usage(std::cerr);
  return echec("unknown command '" + commande + "'");
}
