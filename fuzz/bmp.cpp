// Fuzz target: the RLE8 bitmap reader. Whatever the bytes, the three readers
// agree: the size taillebmp finds is the size litbmp decodes, a reading at
// the picture's own size gives the same pixels, and a shrunk reading gives
// the promised size with every row handed over exactly once.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "drawing/bmp.h"
#include "propriete.h"

using tavlofuzz::verifie;

namespace {

// Decoding cost follows the picture's area, which a few bytes of RLE8 can
// make 4096 x 4096; beyond this the headers are checked but nothing is
// decoded, so that every run stays short. The paths are the same: nothing
// in the readers depends on the area, and a side may still reach the
// readers' cap (4096 x 4). Three readings of a picture of 512 x 512 cost
// some milliseconds under the sanitizers, most of it in allocating and
// faulting in three copies of a megabyte; one of 128 x 128, a sixteenth.
constexpr std::int64_t AIREMAX = 128 * 128;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> octets(data, size);
  tavlo::Dimension taille;
  const bool entete = tavlo::taillebmp(octets, taille);
  if (!entete) verifie(taille == tavlo::Dimension{}, "no size without headers");
  if (entete && std::int64_t{taille.cx} * taille.cy > AIREMAX) return 0;

  tavlo::PixelsBmp p;
  const bool lu = tavlo::litbmp(octets, p);
  verifie(!lu || entete, "a picture read has headers");
  if (!lu) {
    verifie(p.largeur == 0 && p.hauteur == 0 && p.pixels.empty(), "a failed reading leaves nothing");
  } else {
    verifie(p.largeur == taille.cx && p.hauteur == taille.cy, "the headers give the decoded size");
    verifie(p.pixels.size() == static_cast<std::size_t>(p.largeur) * static_cast<std::size_t>(p.hauteur),
            "one colour per pixel");
  }
  if (!entete) return 0;

  tavlo::PixelsBmp meme;
  verifie(tavlo::litbmpreduit(octets, taille, meme) == lu, "both readers decide alike");
  if (lu) verifie(meme.pixels == p.pixels, "read at its own size, a picture is unchanged");

  const tavlo::Dimension plafond{taille.cx / 2 + 1, taille.cy / 3 + 1};
  const tavlo::Dimension attendue = tavlo::taillereduite(taille, plafond);
  std::vector<int> vues(static_cast<std::size_t>(attendue.cy), 0);
  bool dehors = false;
  const bool reduit = tavlo::litbmpreduit(octets, plafond, [&](std::int32_t y, const tavlo::Couleur*) {
    if (y < 0 || y >= attendue.cy) {
      dehors = true;
      return;
    }
    ++vues[static_cast<std::size_t>(y)];
  });
  verifie(reduit == lu, "a shrunk reading decides alike");
  verifie(!dehors, "rows stay within the shrunk picture");
  if (reduit)
    for (const int n : vues) verifie(n == 1, "every shrunk row once");
  return 0;
}
