// Reader of Windows BMP files with 256-colour palettes, run-length encoded
// (RLE8) or not: the form in which the program carries its pictures. It turns
// the file bytes into platform colours, rows from the top, ready for
// creebitmappixels, either at the picture's own size or shrunk on the way.
//
//   PixelsBmp p;
//   if (litbmp(octets, p)) creebitmappixels(p.largeur, p.hauteur, p.pixels.data());
//   if (litbmpreduit(octets, {800, 600}, p)) ...   // at most 800 x 600, never whole
//
// Bytes come from the program itself, but they are still treated as input:
// every read is checked against the end of the buffer, and a file that is
// truncated, inconsistent or of another kind reads as nothing (false) rather
// than as part of a picture.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/dessin.h"

namespace tavlo {

struct PixelsBmp {
  std::int32_t largeur = 0;
  std::int32_t hauteur = 0;
  std::vector<Couleur> pixels;  // largeur * hauteur, row by row from the top
  // The picture's own size, which a reduced reading does not keep.
  std::int32_t largeurfichier = 0;
  std::int32_t hauteurfichier = 0;
};

// The largest side accepted. The program's pictures are 2364 x 1771; the
// cap keeps a small corrupt file from asking for a huge picture (4096 x 4096
// is some 80 MB while decoding).
constexpr std::int32_t BMP_COTEMAX = 4096;

// Decodes one BMP file: a file header, an information header of at least 40
// bytes, 8 bits per pixel, uncompressed or RLE8, up to 256 palette entries.
// Leaves p empty and returns false when the bytes are not such a file, when
// they stop before the size the file header gives, or when a compressed
// picture stops before its end-of-bitmap mark. Pixels an RLE8 picture skips
// take palette entry 0; runs that leave the picture are clipped; an index
// beyond the palette gives black.
bool litbmp(std::span<const std::uint8_t> octets, PixelsBmp& p);

// The size a file gives its picture; false, and 0 x 0, when the headers are
// not those of a file litbmp reads (the pixel data is not looked at).
bool taillebmp(std::span<const std::uint8_t> octets, Dimension& taille);

// The size of a picture of that size shrunk to at most plafond: each side
// on its own; a side of 0 or less in plafond, or one the picture does not
// exceed, is kept.
Dimension taillereduite(Dimension taille, Dimension plafond);

// Reads the same files and makes the same decisions as litbmp, but shrinks
// the picture on the way to taillereduite(its size, plafond), each pixel the
// area average of the picture's pixels under it. The picture itself is never
// held: one row of the file's pixels and two rows of sums at a time, so a
// help page of 2364 x 1771 shown at 800 x 600 costs its 800 x 600 and little
// else. The first form hands each reduced row to ligne as soon as it is
// complete (y from the top, every row once, in no promised order; when the
// result is false the rows given mean nothing); the second fills p, with
// the file's size in largeurfichier and hauteurfichier.
using LigneBmp = std::function<void(std::int32_t y, const Couleur* ligne)>;
bool litbmpreduit(std::span<const std::uint8_t> octets, Dimension plafond, const LigneBmp& ligne);
bool litbmpreduit(std::span<const std::uint8_t> octets, Dimension plafond, PixelsBmp& p);

}  // namespace tavlo
