// New grids for the game: a recipe (size, shape family, seed) makes one
// puzzle, the same on every platform, with the givens of all seven levels
// and the grade of each level. A recipe travels as a grid code (code.h).
//
//   Recette r{Taille::grande, Famille::anneau, 12345};
//   GrilleGeneree gg;
//   ErreurGeneration e = genere(r, gg);
//   if (e == ErreurGeneration::aucune) {
//     ListeChaines l;
//     for (const std::string& d : gg.lignes) l.ajoutefin(d.c_str());
//     g.setfromgrivecdef(l);          // then fixeniveau(k) and construit()
//     show(gg.code);                   // "Q7K2M9XH4D"
//   }
//
// Making the largest size takes some tenths of a second (bench/generation_bench).
// The texts of this header are Windows-1252, like every text of the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/raisonnement.h"

namespace tavlo {

// From a small patch like the first catalogue grid to a band wider than the
// screen at the largest cell size.
enum class Taille : std::uint8_t { petite, moyenne, grande, bande };
inline constexpr int NBTAILLES = 4;

// The generator's shapes: a compact block, a ring with a hole, a thin
// winding snake, a lace of groups that meet only at corners.
enum class Famille : std::uint8_t { bloc, anneau, serpent, dentelle };
inline constexpr int NBFAMILLES = 4;

struct Recette {
  Taille taille = Taille::moyenne;
  Famille famille = Famille::bloc;
  std::uint32_t graine = 0;
  friend bool operator==(const Recette&, const Recette&) = default;
};

struct GrilleGeneree {
  Recette recette;
  std::string code;                // the grid code of the recipe (code.h)
  std::vector<std::string> lignes; // definition lines, for Grille::setfromgrivecdef
  std::vector<std::int16_t> solution;  // by cell number as the Grille numbers them
  Note notes[8];                   // the grade of each level 1..7 as the Grille shows it
  int donnees[8] = {};             // the givens of each level 1..7
  int cases = 0;
};

enum class ErreurGeneration : std::uint8_t {
  aucune,
  recette,  // size or family out of range
  forme,    // no shape of that size met the constraints
  solution, // no solution found for the shape
};

// Makes the grid of r. Deterministic: the same recipe gives the same lines,
// byte for byte, on every platform and compiler.
ErreurGeneration genere(const Recette& r, GrilleGeneree& sortie);

// The seed of a new grid when the player names none: from any 64-bit value
// the caller has at hand (a clock), mixed so that close values differ.
std::uint32_t grainede(std::uint64_t n);

// ---- Texts for the New grid box, the information box and the tools ----
// Each in French (anglais false) or English; Windows-1252.
const char* nomtaille(Taille t, bool anglais);    // "Small", "Band"...
int casesenviron(Taille t);                       // the usual cell count, for the box
const char* nomfamille(Famille f, bool anglais);  // "Block", "Ring"...
const char* nometape(int k, bool anglais);        // ETAPES[k]: "Only choice"...
const char* texteerreur(ErreurGeneration e, bool anglais);
// "Seul" words for the command line and files: "petite".."bande",
// "bloc".."dentelle"; false when mot names none (case-insensitive).
bool tailledemot(const char* mot, Taille& t);
bool familledemot(const char* mot, Famille& f);
const char* motdetaille(Taille t);
const char* motdefamille(Famille f);

// The grade of a level as one line: "seul 12, cache 3, paire 1 (hardest:
// paire, 1 time)" style, in the given language.
std::string textenote(const Note& n, bool anglais);

}  // namespace tavlo
