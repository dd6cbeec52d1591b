// Making a puzzle from a seed: the shape, a full solution, the givens taken
// away and the level tags. The authoring tool (tools/generateur) stores the
// result as a built-in grid; the game makes its grids of a code with it
// (generation.h).
//
//  1. a shape (forme.h) whose cell count and extent meet the constraints,
//     and whose enclosed triangles the drawing all paints (enclos.h);
//  2. a full solution, by randomised search;
//  3. givens taken away one at a time in random order, each removal kept
//     only if the solver still fills the grid by reasoning alone; of several
//     orders the best wins (the fewest givens; for a code's grid, first the
//     one whose givens before the last removal need the hardest step, then
//     the one whose last givens do);
//  4. level tags from that order: the cells that could not go are tagged
//     120, the last ones taken away 100, earlier ones 95, 90 and so on,
//     the first ones not at all. Every level therefore shows the givens of
//     a moment of step 3: one solution, found by reasoning.
//
//   Consignes c;
//   c.forme.forme = "anneau";
//   Fabrication f;
//   std::string erreur;
//   if (fabrique(c, f, erreur)) lignes = f.definition();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/forme.h"
#include "core/grille.h"

namespace tavlo::generation {

// The built-in grids' way (std::mt19937, the three classic reasoning steps,
// tags by the profile only) or the codes' way (our own SplitMix64 seeded
// with germe, every reasoning step, tags that follow the grade: levels 1
// and 2 need "seul" only, level 6 the hardest step the grid needs).
enum class Maniere : std::uint8_t { integree, codee };

struct Consignes {
  std::uint32_t graine = 1;
  Maniere maniere = Maniere::integree;
  std::uint64_t germe = 0;  // the codes' engine only
  ParametresForme forme;
  int cases = 0;      // exact cell count, 0 for any
  int largeur70 = 0;  // least width at cell size 70, 0 for any
  int boite40 = 0;    // largest width and height at cell size 40, 0 for any
  int essais = 20;    // removal orders tried (a code's grid stops at the hardest)
  // Share (percent) of the removable givens still shown at effective
  // levels 1 to 6; level 7 shows none of them.
  std::vector<int> profil = {60, 48, 36, 26, 16, 7};
};

struct Fabrication {
  std::vector<Point> centres;          // of the complete groups, sorted
  std::vector<std::string> noms;       // cell names by number; [0] is ""
  std::vector<std::int16_t> solution;  // by cell number; [0] is 0
  std::vector<int> tags;               // level tag by cell number, 0 none
  int minimales = 0;                   // givens left at the end of step 3
  int formes = 0;                      // shapes drawn before one met the constraints

  // The definition lines of the grid: one "X" line per centre, then one
  // line per tagged cell, highest tag first ("A2BWQJ%100").
  std::vector<std::string> definition() const;
};

// False with a message in erreur when no shape meets the constraints within
// many draws, or no solution is found for the shape.
bool fabrique(const Consignes& c, Fabrication& f, std::string& erreur);

// The six cell names around a centre, canonical as the grid names them.
std::vector<std::string> cellulesde(const std::string& centre);

// The token of a cell with a value: compact path, "W" up or "V" down, the
// value letter, the flags letter ("A2BWQJ").
std::string jetondecase(const std::string& nom, int valeur);

// Width and height in pixels of g's cell centres widened by one cell size
// on every side (the box the window layout starts from), at cell size taille.
void dimensions(Grille& g, std::int16_t taille, int& largeur, int& hauteur);

}  // namespace tavlo::generation
