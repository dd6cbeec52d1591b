// BMP decoding: headers, palette, uncompressed rows and the RLE8 stream.
#include "drawing/bmp.h"

#include <algorithm>
#include <cstddef>

namespace tavlo {

namespace {

constexpr std::size_t ENTETEFICHIER = 14;
constexpr std::size_t ENTETEINFO = 40;
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;

std::uint32_t lit32(std::span<const std::uint8_t> o, std::size_t pos) {
  return static_cast<std::uint32_t>(o[pos]) | static_cast<std::uint32_t>(o[pos + 1]) << 8 |
         static_cast<std::uint32_t>(o[pos + 2]) << 16 | static_cast<std::uint32_t>(o[pos + 3]) << 24;
}

std::uint16_t lit16(std::span<const std::uint8_t> o, std::size_t pos) {
  return static_cast<std::uint16_t>(o[pos] | o[pos + 1] << 8);
}

struct Entete {
  std::int32_t largeur = 0;
  std::int32_t hauteur = 0;  // negative: rows from the top (uncompressed only)
  std::uint32_t compression = 0;
  std::size_t debut = 0;  // first byte of the pixel data
  std::size_t fin = 0;    // one past the last byte the pixel data may use
  // Entries past nbcouleurs stay 0: an index beyond the palette reads black.
  Couleur palette[256] = {};
  std::size_t nbcouleurs = 0;
};

bool litentete(std::span<const std::uint8_t> o, Entete& e) {
  if (o.size() < ENTETEFICHIER + ENTETEINFO || o[0] != 'B' || o[1] != 'M') return false;
  // A file shorter than its own header says has lost its end; one that says
  // it is shorter than its headers is not a picture. Every size below is
  // measured back from fin, which must therefore cover the headers.
  const std::uint32_t taillefichier = lit32(o, 2);
  if (taillefichier > o.size()) return false;
  const std::size_t fin = taillefichier != 0 ? taillefichier : o.size();
  if (fin < ENTETEFICHIER + ENTETEINFO) return false;

  const std::uint32_t tailleinfo = lit32(o, 14);
  if (tailleinfo < ENTETEINFO || tailleinfo > fin - ENTETEFICHIER) return false;
  e.largeur = static_cast<std::int32_t>(lit32(o, 18));
  e.hauteur = static_cast<std::int32_t>(lit32(o, 22));
  const std::uint16_t bits = lit16(o, 28);
  e.compression = lit32(o, 30);
  const std::uint32_t tailleimage = lit32(o, 34);
  const std::uint32_t couleursutiles = lit32(o, 46);

  if (bits != 8) return false;
  if (e.compression != BI_RGB && e.compression != BI_RLE8) return false;
  // A compressed picture is always stored from the bottom row up.
  if (e.compression == BI_RLE8 && e.hauteur < 0) return false;
  const std::int64_t hauteur = e.hauteur < 0 ? -static_cast<std::int64_t>(e.hauteur) : e.hauteur;
  if (e.largeur <= 0 || e.largeur > BMP_COTEMAX || hauteur == 0 || hauteur > BMP_COTEMAX) return false;

  e.nbcouleurs = couleursutiles == 0 ? 256 : couleursutiles;
  if (e.nbcouleurs > 256) return false;
  const std::size_t palette = ENTETEFICHIER + tailleinfo;
  if (e.nbcouleurs * 4 > fin - palette) return false;
  for (std::size_t i = 0; i < e.nbcouleurs; ++i) {
    const std::size_t q = palette + 4 * i;  // blue, green, red, unused
    e.palette[i] = rvb(o[q + 2], o[q + 1], o[q]);
  }

  e.debut = lit32(o, 10);
  if (e.debut > fin) return false;
  e.fin = fin;
  if (tailleimage != 0) {
    if (tailleimage > fin - e.debut) return false;
    e.fin = e.debut + tailleimage;
  }
  return true;
}

// The rows of the pixel data, each handed to ligne(y, indices) from the
// bottom row (y = 0) upward, every row exactly once, largeur indices each.
// False when the data stops short; the rows given until then mean nothing.
template <class Ligne>
bool parcourtbrut(std::span<const std::uint8_t> o, const Entete& e, Ligne&& ligne) {
  const std::size_t largeur = static_cast<std::size_t>(e.largeur);
  const bool duhaut = e.hauteur < 0;
  const std::size_t hauteur = static_cast<std::size_t>(duhaut ? -static_cast<std::int64_t>(e.hauteur) : e.hauteur);
  const std::size_t pas = (largeur + 3) / 4 * 4;  // rows are padded to 32 bits
  if (pas * hauteur > e.fin - e.debut) return false;
  for (std::size_t y = 0; y < hauteur; ++y) {
    const std::size_t rang = duhaut ? hauteur - 1 - y : y;
    ligne(static_cast<std::int64_t>(y), o.data() + e.debut + rang * pas);
  }
  return true;
}

// The RLE8 stream, two bytes at a time: a count and a colour index (a run),
// or 0 and an escape: 0 end of line, 1 end of bitmap, 2 a move (dx, dy),
// 3..255 that many literal indices padded to an even count. Row 0 is the
// bottom row, and the stream only ever moves up, so one row is held at a
// time: a row is given once the stream leaves it, rows it skips are given
// blank (entry 0). Every step reads at least two bytes, so the loop ends.
template <class Ligne>
bool parcourtrle8(std::span<const std::uint8_t> o, const Entete& e, Ligne&& ligne) {
  const std::int64_t largeur = e.largeur, hauteur = e.hauteur;
  std::vector<std::uint8_t> rang(static_cast<std::size_t>(largeur), 0);
  std::int64_t donnees = 0;  // rows given so far; the row held is row donnees
  auto jusqua = [&](std::int64_t y) {
    for (; donnees < y && donnees < hauteur; ++donnees) {
      ligne(donnees, rang.data());
      std::fill(rang.begin(), rang.end(), std::uint8_t{0});
    }
  };
  auto pose = [&](std::int64_t x, std::int64_t y, std::uint8_t indice) {
    if (x < largeur && y < hauteur) rang[static_cast<std::size_t>(x)] = indice;
  };

  std::size_t pos = e.debut;
  std::int64_t x = 0, y = 0;
  for (;;) {
    if (e.fin - pos < 2) return false;
    const std::uint8_t compte = o[pos], valeur = o[pos + 1];
    pos += 2;
    if (compte > 0) {
      for (int i = 0; i < compte; ++i) pose(x + i, y, valeur);
      x += compte;
    } else if (valeur == 0) {
      x = 0;
      ++y;
    } else if (valeur == 1) {
      break;
    } else if (valeur == 2) {
      if (e.fin - pos < 2) return false;
      x += o[pos];
      y += o[pos + 1];
      pos += 2;
    } else {
      const std::size_t lus = valeur + (valeur & 1u);
      if (e.fin - pos < lus) return false;
      for (int i = 0; i < valeur; ++i) pose(x + i, y, o[pos + static_cast<std::size_t>(i)]);
      x += valeur;
      pos += lus;
    }
    // Coordinates only grow; past the picture they stop mattering, so keep
    // them from growing without bound on a long corrupt stream.
    if (x > largeur) x = largeur;
    if (y > hauteur) y = hauteur;
    jusqua(y);
  }
  jusqua(hauteur);
  return true;
}

template <class Ligne>
bool parcourt(std::span<const std::uint8_t> o, const Entete& e, Ligne&& ligne) {
  return e.compression == BI_RLE8 ? parcourtrle8(o, e, ligne) : parcourtbrut(o, e, ligne);
}

std::int32_t hauteurde(const Entete& e) { return e.hauteur < 0 ? -e.hauteur : e.hauteur; }

// Shrinks a picture of L x H, its rows given from the bottom up, to l x h by
// area averaging, and hands each reduced row on as soon as it is complete. A
// reduced pixel is the mean of the picture's pixels under it, those it only
// partly covers counted for the part covered. Across, in units of 1 / (L l),
// source pixel i spans [i l, (i + 1) l) and reduced pixel k spans
// [k L, (k + 1) L), so every weight is a whole number, and since L >= l a
// source pixel overlaps at most two reduced ones; down likewise. Only the two
// reduced rows a source row can reach are held.
class Reducteur {
public:
  Reducteur(std::int32_t L, std::int32_t H, std::int32_t l, std::int32_t h, const LigneBmp& rend)
      : L_(L), H_(H), l_(l), h_(h), rend_(rend), colonne_(static_cast<std::size_t>(L)),
        part_(static_cast<std::size_t>(L)), ligne_(3 * static_cast<std::size_t>(l)),
        rangs_{std::vector<std::uint64_t>(3 * static_cast<std::size_t>(l)),
               std::vector<std::uint64_t>(3 * static_cast<std::size_t>(l))},
        sortie_(static_cast<std::size_t>(l)), prochain_(h - 1) {
    for (std::int64_t i = 0; i < L; ++i) {
      const std::int64_t a = i * l, k = a / L;
      colonne_[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(k);
      part_[static_cast<std::size_t>(i)] =
          static_cast<std::uint32_t>(std::min(a + l, (k + 1) * L) - a);
    }
  }

  // Row y from the bottom, as palette indices.
  void ajoute(std::int64_t y, const std::uint8_t* indices, const Couleur* palette) {
    std::fill(ligne_.begin(), ligne_.end(), 0u);
    const std::uint32_t l = static_cast<std::uint32_t>(l_);
    for (std::size_t i = 0; i < colonne_.size(); ++i) {
      const Couleur c = palette[indices[i]];
      const std::uint32_t r = rouge(c), v = vert(c), b = bleu(c);
      std::uint32_t* d = ligne_.data() + 3 * static_cast<std::size_t>(colonne_[i]);
      const std::uint32_t q = part_[i];
      d[0] += q * r;
      d[1] += q * v;
      d[2] += q * b;
      if (q < l) {
        d[3] += (l - q) * r;
        d[4] += (l - q) * v;
        d[5] += (l - q) * b;
      }
    }
    const std::int64_t t = H_ - 1 - y;  // from the top
    const std::int64_t a = t * h_, j = a / H_;
    const std::int64_t q = std::min(a + h_, (j + 1) * H_) - a;
    while (prochain_ > j + 1) rend();
    verse(j, static_cast<std::uint64_t>(q));
    if (q < h_) verse(j + 1, static_cast<std::uint64_t>(h_ - q));
  }

  void termine() {
    while (prochain_ >= 0) rend();
  }

private:
  void verse(std::int64_t j, std::uint64_t q) {
    std::vector<std::uint64_t>& rang = rangs_[j & 1];
    for (std::size_t k = 0; k < rang.size(); ++k) rang[k] += q * ligne_[k];
  }

  // Reduced row prochain_ has had all its source rows.
  void rend() {
    std::vector<std::uint64_t>& rang = rangs_[prochain_ & 1];
    const std::uint64_t total = static_cast<std::uint64_t>(L_) * static_cast<std::uint64_t>(H_);
    Couleur* dest = sortie_.data();
    for (std::int32_t k = 0; k < l_; ++k) {
      const std::uint64_t* s = rang.data() + 3 * k;
      dest[k] = rvb(static_cast<std::uint8_t>((s[0] + total / 2) / total),
                    static_cast<std::uint8_t>((s[1] + total / 2) / total),
                    static_cast<std::uint8_t>((s[2] + total / 2) / total));
    }
    std::fill(rang.begin(), rang.end(), std::uint64_t{0});
    rend_(static_cast<std::int32_t>(prochain_), dest);
    --prochain_;
  }

  std::int64_t L_, H_, l_, h_;
  const LigneBmp& rend_;
  std::vector<std::int32_t> colonne_;  // reduced column where source column i starts
  std::vector<std::uint32_t> part_;    // its weight there; the rest goes to the next column
  std::vector<std::uint32_t> ligne_;   // the source row reduced across, red, green, blue
  std::vector<std::uint64_t> rangs_[2];  // reduced rows j, by j's parity
  std::vector<Couleur> sortie_;          // the reduced row handed on
  std::int64_t prochain_;                // highest reduced row not given yet
};

}  // namespace

bool litbmp(std::span<const std::uint8_t> octets, PixelsBmp& p) {
  p = PixelsBmp{};
  Entete e;
  if (!litentete(octets, e)) return false;
  const std::int32_t largeur = e.largeur, hauteur = hauteurde(e);
  p.pixels.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
  const bool lu = parcourt(octets, e, [&](std::int64_t y, const std::uint8_t* indices) {
    Couleur* dest = p.pixels.data() + (hauteur - 1 - y) * largeur;
    for (std::int32_t x = 0; x < largeur; ++x) dest[x] = e.palette[indices[x]];
  });
  if (!lu) {
    p = PixelsBmp{};
    return false;
  }
  p.largeur = p.largeurfichier = largeur;
  p.hauteur = p.hauteurfichier = hauteur;
  return true;
}

bool taillebmp(std::span<const std::uint8_t> octets, Dimension& taille) {
  taille = {};
  Entete e;
  if (!litentete(octets, e)) return false;
  taille = {e.largeur, hauteurde(e)};
  return true;
}

Dimension taillereduite(Dimension taille, Dimension plafond) {
  return {plafond.cx > 0 && plafond.cx < taille.cx ? plafond.cx : taille.cx,
          plafond.cy > 0 && plafond.cy < taille.cy ? plafond.cy : taille.cy};
}

bool litbmpreduit(std::span<const std::uint8_t> octets, Dimension plafond, const LigneBmp& ligne) {
  Entete e;
  if (!litentete(octets, e)) return false;
  const std::int32_t largeur = e.largeur, hauteur = hauteurde(e);
  const Dimension r = taillereduite({largeur, hauteur}, plafond);
  Reducteur reducteur(largeur, hauteur, r.cx, r.cy, ligne);
  if (!parcourt(octets, e, [&](std::int64_t y, const std::uint8_t* indices) {
        reducteur.ajoute(y, indices, e.palette);
      }))
    return false;
  reducteur.termine();
  return true;
}

bool litbmpreduit(std::span<const std::uint8_t> octets, Dimension plafond, PixelsBmp& p) {
  p = PixelsBmp{};
  Dimension taille;
  if (!taillebmp(octets, taille)) return false;
  const Dimension r = taillereduite(taille, plafond);
  p.pixels.resize(static_cast<std::size_t>(r.cx) * static_cast<std::size_t>(r.cy));
  const bool lu = litbmpreduit(octets, plafond, [&](std::int32_t y, const Couleur* ligne) {
    std::copy(ligne, ligne + r.cx, p.pixels.begin() + static_cast<std::ptrdiff_t>(y) * r.cx);
  });
  if (!lu) {
    p = PixelsBmp{};
    return false;
  }
  p.largeur = r.cx;
  p.hauteur = r.cy;
  p.largeurfichier = taille.cx;
  p.hauteurfichier = taille.cy;
  return true;
}

}  // namespace tavlo
