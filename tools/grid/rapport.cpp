// Reports on a built grid for tavlo-grid.
#include "rapport.h"

#include <ostream>
#include <string>

#include "core/grille.h"
#include "geometry/disposition.h"
#include "text/nombres.h"

namespace tavlo::outil {

namespace {

using nlohmann::json;

// Builds a JSON array holding each string of the list in the list's own order; an empty list gives
// [].
json noms(const ListeChaines& l) {
  json a = json::array();
  for (const char* nom : l) a.push_back(nom);
  return a;
}

// Asks for each of the Voisinage::NB directions in turn and keeps only non-zero results. A zero
// from voisin counts as no neighbour, so an edge cell gets a shorter array, still in direction
// order.
json voisinsde(const Grille& g, std::int16_t i) {
  json a = json::array();
  for (int k = 0; k < Voisinage::NB; ++k)
    if (std::int16_t v = g.voisin(i, k)) a.push_back(v);
  return a;
}

// Level 7 is there when some cell is tagged 120 and some 100. Read from the
// cells rather than through the grid's own test, which may lower tags.
bool niveau7(const Grille& g) {
  // Each flag latches once a matching tag is seen. Both must be found for level 7: tags of only
  // 120 and 80 give false.
  bool a120 = false, a100 = false;
  for (const std::int16_t i : positions(g.nbcases())) {
    a120 = a120 || g.cellule(i).niv == 120;
    a100 = a100 || g.cellule(i).niv == 100;
  }
  return a120 && a100;
}

// Numbers groups from premier to dernier inclusive, so premier > dernier gives an empty array. A
// null group name is written as "" so that "centre" is always a string.
json groupes(Grille& g, int premier, int dernier) {
  json a = json::array();
  for (int n = premier; n <= dernier; ++n) {
    const auto gn = static_cast<std::int16_t>(n);
    const char* centre = g.nomdegroupe(gn);
    a.push_back({{"n", n}, {"centre", centre ? centre : ""}, {"x", g.xdegroupe(gn)},
                 {"y", g.ydegroupe(gn)}});
  }
  return a;
}

}  // namespace

// The neighbour and hole tables are made sure of first, because the cell neighbours, holes and
// exterior read below depend on them. g is non-const because these calls and groupes need it so.
json enjson(Grille& g) {
  g.assurevoisins();
  g.assuretrous();
  json cells = json::array();
  for (const std::int16_t i : positions(g.nbcases())) {
    const Case& c = g.cellule(i);
    cells.push_back({{"n", i},
                     {"name", g.cases().element(i)},
                     {"up", g.haut(i)},
                     {"x", c.x},
                     {"y", c.y},
                     {"lig", c.lig},
                     {"col", c.col},
                     {"sol", c.sol},
                     {"niv", c.niv},
                     {"fixe", c.fixe != 0},
                     {"val", c.val},
                     {"marques", c.marques},
                     {"possibles", c.possibles},
                     {"neighbours", voisinsde(g, i)}});
  }
  json j;
  j["cells"] = std::move(cells);
  // Complete groups are numbers 1..nbhexas and partial ones follow up to nbgroupes. With nbhexas 5
  // and nbgroupes 8, complete is 1..5 and partial is 6..8; if they are equal, partial is [].
  j["complete_groups"] = groupes(g, 1, g.nbhexas());
  j["partial_groups"] = groupes(g, g.nbhexas() + 1, g.nbgroupes());
  j["points"] = noms(g.points());
  j["holes"] = noms(g.trous());
  j["exterior"] = noms(g.exterieur());
  j["rows"] = g.nblignes();
  j["columns"] = g.nbcolonnes();
  j["decalage"] = g.calculedecalage();
  j["level"] = {{"niveau", g.niveau()},
                {"effective", g.niveaueff()},
                {"shown", g.niveauaffiche()},
                {"pourcent", g.pourcentchoisi()},
                {"applied", g.pourcentapplique()},
                {"level7", niveau7(g)}};
  return j;
}

// Needs the same neighbour and hole preparation as enjson. It writes a summary line and a level
// line, then one line per cell.
void entexte(Grille& g, std::ostream& o) {
  g.assurevoisins();
  g.assuretrous();
  o << "cells " << g.nbcases() << ", complete groups " << g.nbhexas() << ", partial groups "
    << g.nbhexaps() << ", rows " << g.nblignes() << ", columns " << g.nbcolonnes()
    << ", decalage " << g.calculedecalage() << "\n";
  o << "level " << g.niveau() << " (effective " << g.niveaueff() << ", shown "
    << g.niveauaffiche() << "), pourcent " << g.pourcentchoisi() << ", applied "
    << g.pourcentapplique() << ", level 7 " << (niveau7(g) ? "available" : "not available")
    << "\n";
  for (const std::int16_t i : positions(g.nbcases())) {
    const Case& c = g.cellule(i);
    // "fixe" is written only for a non-zero fixe; candidates are left out of the text form.
    o << i << " " << g.cases().element(i) << " lig " << c.lig << " col " << c.col << " at ("
      << c.x << ", " << c.y << ") val " << c.val << (c.fixe ? " fixe" : "") << " sol " << c.sol
      << " niv " << c.niv << " marques " << c.marques << " neighbours";
    // A zero neighbour number is skipped, as in voisinsde.
    for (int k = 0; k < Voisinage::NB; ++k)
      if (std::int16_t v = g.voisin(i, k)) o << " " << v;
    o << "\n";
  }
}

}  // namespace tavlo::outil
