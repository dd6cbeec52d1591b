// From a composed help picture to the bytes the program carries: the colours
// reduced to a palette of at most 256, the picture widened to its stored
// size, the rows run-length encoded (RLE8) into a Windows BMP file, and the
// files written as a C++ table of BitmapStocke. Used by tavlo-pages at build
// time and by its tests; not linked into the game.
//
//   Indexee i = indexe(pixels, 800, 600);          // palette of the picture
//   Indexee grand = agrandit(i, 2364, 1771);        // each pixel repeated
//   std::vector<std::uint8_t> bmp = encodebmp(grand);  // litbmp reads it back
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dessin.h"

namespace tavlo::planches {

// A picture of palette indices, rows from the top.
struct Indexee {
  std::int32_t largeur = 0;
  std::int32_t hauteur = 0;
  std::vector<std::uint8_t> indices;
  std::vector<Couleur> palette;  // at most 256

  Couleur couleur(std::int32_t x, std::int32_t y) const {
    return palette[indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) +
                           static_cast<std::size_t>(x)]];
  }
};

// The palette: every colour when there are at most 256, else the 256 most
// frequent (the flat colours of the drawing and the commonest blends of its
// text edges) with every other colour taken to the nearest of them. Ties go
// to the lower colour value, so the same picture always gives the same bytes.
Indexee indexe(const std::vector<Couleur>& pixels, std::int32_t largeur, std::int32_t hauteur);

// Widens i to largeur x hauteur by repeating pixels: stored pixel s shows
// composed pixel (2s + 1) * l / (2 * largeur), the one its centre falls in.
// Shrunk back by area averaging (litbmpreduit) to the composed size, each
// pixel is again the one composed, with at most a sixth of a neighbour mixed
// in where a box of the shrink straddles two.
Indexee agrandit(const Indexee& i, std::int32_t largeur, std::int32_t hauteur);

// One row of indices in RLE8: runs of equal indices, literal stretches of
// three or more mixed ones, no end-of-line code.
void encodeligne(const std::uint8_t* indices, std::int32_t n, std::vector<std::uint8_t>& cible);

// The BMP file: 8 bits per pixel, RLE8, the palette, rows from the bottom,
// each ended by an end-of-line code and the last by the end-of-bitmap code.
std::vector<std::uint8_t> encodebmp(const Indexee& i);

// The generated header declares `extern const tavlo::BitmapStocke <symbole>[n]`
// in namespace tavlo::images; the source defines it, picture k (from 1) as
// bitmap number k.
std::string entete(const std::string& symbole, std::size_t n);
std::string source(const std::string& symbole,
                   const std::vector<std::vector<std::uint8_t>>& fichiers);

}  // namespace tavlo::planches
