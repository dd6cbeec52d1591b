// The tiles of a window's image that a paint changed.
#include "platform/gtk/internal/tuiles.h"

#include <cstring>

namespace tavlo::internal {
namespace {

// Mixes one 8-byte word into a tile's hash.
std::uint64_t melange(std::uint64_t h, std::uint64_t mot) {
  h ^= mot;
  h *= 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

}  // namespace

std::vector<Cadre> Tuiles::changes(const unsigned char* pixels, int stride, int largeur, int hauteur) {
  std::vector<Cadre> r;
  if (!pixels || largeur <= 0 || hauteur <= 0) {
    oublie();
    return r;
  }
  const int nx = (largeur + cote - 1) / cote, ny = (hauteur + cote - 1) / cote;
  const bool tout = tuiles_.empty() || largeur != largeur_ || hauteur != hauteur_;
  std::vector<std::uint64_t> neuves(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), 0);
  for (int y = 0; y < hauteur; ++y) {
    const unsigned char* ligne = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    std::uint64_t* rangee = neuves.data() + static_cast<std::size_t>(y / cote) * static_cast<std::size_t>(nx);
    for (int tx = 0; tx < nx; ++tx) {
      const int debut = tx * cote, fin = debut + cote < largeur ? debut + cote : largeur;
      std::uint64_t h = rangee[tx];
      int x = debut;
      // Four words at a time into four lanes, folded into the tile's hash
      // at the end of the row: four chains of multiplications that run side
      // by side instead of one that waits on itself.
      if (x + 8 <= fin) {
        std::uint64_t a = 1, b = 2, c = 3, d = 4;
        for (; x + 8 <= fin; x += 8) {
          std::uint64_t m[4];
          std::memcpy(m, ligne + 4 * x, sizeof m);
          a = melange(a, m[0]);
          b = melange(b, m[1]);
          c = melange(c, m[2]);
          d = melange(d, m[3]);
        }
        h = melange(melange(melange(melange(h, a), b), c), d);
      }
      for (; x + 2 <= fin; x += 2) {
        std::uint64_t mot;
        std::memcpy(&mot, ligne + 4 * x, sizeof mot);
        h = melange(h, mot);
      }
      if (x < fin) {
        std::uint32_t reste;
        std::memcpy(&reste, ligne + 4 * x, sizeof reste);
        h = melange(h, reste);
      }
      rangee[tx] = h;
    }
  }
  for (int ty = 0; ty < ny; ++ty) {
    const int y = ty * cote, h = y + cote < hauteur ? cote : hauteur - y;
    for (int tx = 0; tx < nx;) {
      const std::size_t k = static_cast<std::size_t>(ty) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(tx);
      if (!tout && neuves[k] == tuiles_[k]) {
        ++tx;
        continue;
      }
      int fin = tx + 1;
      while (fin < nx) {
        const std::size_t j = k + static_cast<std::size_t>(fin - tx);
        if (!tout && neuves[j] == tuiles_[j]) break;
        ++fin;
      }
      const int x = tx * cote, droite = fin * cote < largeur ? fin * cote : largeur;
      r.push_back({x, y, droite - x, h});
      tx = fin;
    }
  }
  tuiles_ = std::move(neuves);
  largeur_ = largeur;
  hauteur_ = hauteur;
  return r;
}

}  // namespace tavlo::internal
