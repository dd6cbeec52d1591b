// From a seed and shape parameters to the stored lines of one built-in grid:
// the puzzle made as core/fabrique.h makes it (shape, solution, removals,
// tags), then its tokens packed into the number of stored lines the grid
// has, read back and checked at every level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/fabrique.h"
#include "core/grille.h"

namespace tavlo::generation {

struct Parametres : Consignes {
  int lignes = 5;  // stored lines
};

// The options that give p again, as "name=value" texts without commas: the
// stored grid keeps them as "#" notes, for the command line each becomes
// "--name value".
std::vector<std::string> enoptions(const Parametres& p);

// Sets option nom (without "--") of p; false with a message for an unknown
// name or a bad value.
bool fixeoption(const std::string& nom, const std::string& valeur, Parametres& p,
                std::string& erreur);

// The parameters a stored grid records in its notes; false when it records
// none or one that fixeoption refuses.
bool depuisnotes(const std::vector<std::string>& stockees, Parametres& p, std::string& erreur);

// What a stored grid gives, level by level.
struct Bilan {
  int cases = 0;
  int complets = 0;
  int partiels = 0;
  int decalage = 0;
  bool niveau7 = false;
  int donnees[8] = {};  // per level 1..7
  int solutions[8] = {};
  bool raisonnement[8] = {};
  int largeur40 = 0, hauteur40 = 0, largeur70 = 0, hauteur70 = 0;
  std::size_t pluslongue = 0;          // longest stored line, bytes
  std::vector<std::int16_t> solution;  // by cell number, from level 7
  std::vector<std::string> oublies;    // enclosed triangles left unpainted (enclos.h)
  // One solution by reasoning at every level, and every hole painted.
  bool bon() const;
};

Bilan examine(const std::vector<std::string>& stockees);

struct Sortie {
  std::vector<std::string> lignes;
  Bilan bilan;
  int minimales = 0;  // givens left at the end of step 3
  int formes = 0;     // shapes drawn before one met the constraints
};

// False with a message in erreur when no shape meets the constraints within
// many draws or the tokens do not fit the lines.
bool genere(const Parametres& p, Sortie& s, std::string& erreur);

}  // namespace tavlo::generation
