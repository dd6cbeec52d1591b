// The BMP reader on files built here byte by byte: every RLE8 code, plain
// 8-bit rows, clipping, and truncated or corrupt files read as nothing.
#include "drawing/bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "bmpfaits.h"

namespace tavlo {
namespace {

using bmptest::Fichier;
using Octets = std::vector<std::uint8_t>;

// The colour of palette entry i in the files of bmpfaits.h.
Couleur c(int i) { return rvb(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 16), 0x40); }

bool lit(const Octets& o, PixelsBmp& p) { return litbmp(o, p); }

TEST(Bmp, Rle8EveryCode) {
  // 6 x 4, bottom row first.
  Fichier f{6, 4};
  f.donnees = {
      3, 1,                  // row 0: run of three 1s
      0, 3, 2, 3, 4, 0,      //        literal 2 3 4, padded to even length
      0, 0,                  // end of line
      0, 4, 5, 6, 7, 5,      // row 1: literal of even length, no padding
      0, 2, 1, 1,            //        delta: right 1, up 1 -> (5, 2)
      1, 7,                  // row 2: one 7 at x = 5
      0, 0,                  // end of line -> row 3
      2, 9,                  // row 3: 9 9
      0, 1,                  // end of bitmap: the rest keeps entry 0
  };
  PixelsBmp p;
  ASSERT_TRUE(lit(f.octets(), p));
  ASSERT_EQ(p.largeur, 6);
  ASSERT_EQ(p.hauteur, 4);
  const std::vector<Couleur> attendu = {
      c(9), c(9), c(0), c(0), c(0), c(0),  // top row: row 3
      c(0), c(0), c(0), c(0), c(0), c(7),  // row 2
      c(5), c(6), c(7), c(5), c(0), c(0),  // row 1
      c(1), c(1), c(1), c(2), c(3), c(4),  // bottom row: row 0
  };
  EXPECT_EQ(p.pixels, attendu);
}

TEST(Bmp, Rle8ClipsAtTheEdgeWithoutOverflow) {
  Fichier f{4, 2};
  f.donnees = {
      255, 1,           // run far past the row end: clipped
      0, 5, 2, 2, 2, 2, 2, 0,  // literal from x = 255: dropped
      0, 2, 255, 255,   // delta far outside
      0, 0, 0, 0, 0, 0, // end of line past the last row
      9, 3,             // beyond the picture: dropped
      0, 1,
  };
  PixelsBmp p;
  ASSERT_TRUE(lit(f.octets(), p));
  EXPECT_EQ(p.pixels, (std::vector<Couleur>{c(0), c(0), c(0), c(0), c(1), c(1), c(1), c(1)}));
}

TEST(Bmp, EightBitsUncompressed) {
  // Width 3: each row is padded to 4 bytes.
  for (const bool duhaut : {false, true}) {
    Fichier f{3, duhaut ? -2 : 2};
    f.compression = 0;
    f.donnees = {1, 2, 3, 0xEE, 4, 5, 6, 0xEE};
    PixelsBmp p;
    ASSERT_TRUE(lit(f.octets(), p)) << duhaut;
    EXPECT_EQ(p.hauteur, 2);
    const std::vector<Couleur> basenhaut = {c(4), c(5), c(6), c(1), c(2), c(3)};
    const std::vector<Couleur> hautenbas = {c(1), c(2), c(3), c(4), c(5), c(6)};
    EXPECT_EQ(p.pixels, duhaut ? hautenbas : basenhaut) << duhaut;
  }
}

TEST(Bmp, AnIndexOutsideThePaletteGivesBlack) {
  Fichier f{2, 1};
  f.nbcouleurs = 4;
  f.donnees = {1, 3, 1, 200, 0, 1};
  PixelsBmp p;
  ASSERT_TRUE(lit(f.octets(), p));
  EXPECT_EQ(p.pixels, (std::vector<Couleur>{c(3), 0}));
}

// Every proper prefix of a valid file is truncated, whether or not the file
// header gives the file's size: the size check, the end-of-bitmap mark or
// the row count must catch it.
TEST(Bmp, ATruncatedFileReadsAsMissing) {
  Fichier rle{6, 3};
  rle.donnees = {3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 2, 1, 2, 2, 0, 1};
  Fichier brut{3, 2};
  brut.compression = 0;
  brut.donnees = {1, 2, 3, 0, 4, 5, 6, 0};
  for (Fichier* f : {&rle, &brut}) {
    for (const bool taillefichier : {true, false}) {
      f->taillefichier = taillefichier;
      f->tailleimage = taillefichier ? -1 : 0;
      const Octets complet = f->octets();
      PixelsBmp p;
      ASSERT_TRUE(lit(complet, p));
      for (std::size_t n = 0; n < complet.size(); ++n) {
        const Octets coupe(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(lit(coupe, p)) << n << " of " << complet.size();
        EXPECT_TRUE(p.pixels.empty());
        EXPECT_EQ(p.largeur, 0);
      }
    }
  }
}

TEST(Bmp, RefusedHeaders) {
  struct Cas {
    const char* quoi;
    void (*change)(Fichier&);
  } const cas[] = {
      {"not BM", [](Fichier& f) { f.magique = 'X'; }},
      {"24 bits", [](Fichier& f) { f.bits = 24; }},
      {"RLE4", [](Fichier& f) { f.compression = 2; }},
      {"core header", [](Fichier& f) { f.tailleinfo = 12; }},
      {"info header past the end", [](Fichier& f) { f.tailleinfo = 100000; }},
      {"width 0", [](Fichier& f) { f.largeur = 0; }},
      {"negative width", [](Fichier& f) { f.largeur = -4; }},
      {"height 0", [](Fichier& f) { f.hauteur = 0; }},
      {"width over 4096", [](Fichier& f) { f.largeur = BMP_COTEMAX + 1; }},
      {"height over 4096", [](Fichier& f) { f.hauteur = BMP_COTEMAX + 1; }},
      {"32767 x 2048", [](Fichier& f) { f.largeur = 32767; f.hauteur = 2048; }},
      {"RLE8 from the top", [](Fichier& f) { f.hauteur = -2; }},
      {"300 colours", [](Fichier& f) { f.nbcouleurs = 300; f.ecritpalette = 256; }},
      {"pixels past the end", [](Fichier& f) { f.decalage = 0x7FFFFFFF; }},
      {"image size past the end", [](Fichier& f) { f.tailleimage = 1000; }},
      {"no end-of-bitmap mark", [](Fichier& f) { f.donnees = {2, 1, 0, 0, 2, 1, 0, 0}; }},
  };
  for (const auto& k : cas) {
    Fichier f{2, 2};
    f.donnees = {2, 1, 0, 0, 2, 1, 0, 1};
    PixelsBmp p;
    ASSERT_TRUE(lit(f.octets(), p)) << "base";
    k.change(f);
    EXPECT_FALSE(lit(f.octets(), p)) << k.quoi;
    EXPECT_TRUE(p.pixels.empty()) << k.quoi;
  }
}

void ecris32(Octets& o, std::size_t pos, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) o[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The file-size field is what every other size is checked against: a file
// that claims to end inside its own headers is refused before any of them is
// measured back from that end.
TEST(Bmp, FileSizeShorterThanTheHeaders) {
  // A short file whose header promises 256 colours but holds one: measured
  // from a wrapped end, the palette would be read far past the buffer.
  Fichier f{2, 2};
  f.ecritpalette = 1;
  f.donnees = {2, 0, 0, 0, 2, 0, 0, 1};
  for (const std::uint32_t info : {40u, 100000u}) {
    for (const std::uint32_t taille : {1u, 2u, 13u, 14u, 15u, 53u}) {
      Octets o = f.octets();
      ecris32(o, 2, taille);
      ecris32(o, 14, info);
      PixelsBmp p;
      EXPECT_FALSE(lit(o, p)) << taille << ", info " << info;
      EXPECT_TRUE(p.pixels.empty());
    }
  }
}

TEST(Bmp, TheLargestSidesAccepted) {
  for (const auto& [l, h] : {std::pair{BMP_COTEMAX, 1}, std::pair{1, BMP_COTEMAX}}) {
    Fichier f{l, h};
    f.donnees = {0, 1};  // end of bitmap at once: all entry 0
    PixelsBmp p;
    ASSERT_TRUE(lit(f.octets(), p)) << l << " x " << h;
    EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(BMP_COTEMAX));
    EXPECT_EQ(p.pixels.front(), c(0));
  }
}

// The valid RLE8 file the damage tests start from: every kind of code, a
// palette of 16 entries.
Fichier aabimer() {
  Fichier f{16, 8};
  f.nbcouleurs = 16;
  f.donnees = {16, 1, 0, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 2, 3, 2, 4, 7, 0, 0, 0, 16, 1, 2, 3, 4, 5, 6, 7, 8,
               9, 10, 11, 12, 13, 14, 15, 0, 0, 1};
  return f;
}

// Random damage to a valid file: whatever the reader makes of it, it stays
// inside the buffer (the sanitizers watch) and a picture it accepts is whole.
TEST(Bmp, DamagedBytesWithoutOverflow) {
  const Fichier f = aabimer();
  const Octets base = f.octets();
  std::mt19937 gen(12345);
  int acceptes = 0;
  for (int essai = 0; essai < 3000; ++essai) {
    Octets o = base;
    const int n = 1 + static_cast<int>(gen() % 4);
    for (int k = 0; k < n; ++k) {
      // Mostly the pixel data, sometimes the headers.
      const std::size_t debut = gen() % 4 == 0 ? 0 : base.size() - f.donnees.size();
      o[debut + gen() % (o.size() - debut)] = static_cast<std::uint8_t>(gen());
    }
    if (gen() % 3 == 0) o.resize(gen() % o.size());
    PixelsBmp p;
    if (lit(o, p)) {
      ++acceptes;
      EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(p.largeur) * static_cast<std::size_t>(p.hauteur));
    }
  }
  EXPECT_GT(acceptes, 0);
}

// The same, many times over, with each header field also set to the values
// at which sizes meet: zero, one, the header sizes, the file's own size and
// its neighbours, the caps and the ends of the 32-bit range. Several damages
// may fall on one file, so that checks that depend on each other are crossed.
TEST(Bmp, HeaderFieldsAtTheirLimits) {
  const Fichier f = aabimer();
  const Octets base = f.octets();
  const auto taille = static_cast<std::uint32_t>(base.size());
  // file size, pixel offset, info size, width, height, bits and planes,
  // compression, image size, colours used
  const std::size_t champs[] = {2, 10, 14, 18, 22, 26, 30, 34, 46};
  const std::uint32_t limites[] = {0,          1,          2,           13,          14,
                                   15,         39,         40,          53,          54,
                                   55,         118,        taille - 1,  taille,      taille + 1,
                                   255,        256,        257,         4095,        4096,
                                   4097,       32767,      100000,      0x7FFFFFFF,  0x80000000,
                                   0xFFFFFFFE, 0xFFFFFFFF, 0x00080001};
  std::mt19937 gen(2024);
  int acceptes = 0;
  for (int essai = 0; essai < 20000; ++essai) {
    Octets o = base;
    const int n = 1 + static_cast<int>(gen() % 3);
    for (int k = 0; k < n; ++k) {
      switch (gen() % 4) {
        case 0:
        case 1:
          ecris32(o, champs[gen() % std::size(champs)], limites[gen() % std::size(limites)]);
          break;
        case 2:  // one byte of the RLE8 stream
          o[base.size() - f.donnees.size() + gen() % f.donnees.size()] = static_cast<std::uint8_t>(gen());
          break;
        default:  // one byte anywhere
          o[gen() % o.size()] = static_cast<std::uint8_t>(gen());
      }
    }
    if (gen() % 8 == 0) o.resize(gen() % o.size());
    PixelsBmp p;
    if (lit(o, p)) {
      ++acceptes;
      ASSERT_LE(p.largeur, BMP_COTEMAX);
      ASSERT_LE(p.hauteur, BMP_COTEMAX);
      ASSERT_EQ(p.pixels.size(), static_cast<std::size_t>(p.largeur) * static_cast<std::size_t>(p.hauteur));
    } else {
      ASSERT_TRUE(p.pixels.empty());
    }
  }
  EXPECT_GT(acceptes, 0);
}

// ---- Reading straight into a smaller picture ----

bool reduit(const Octets& o, Dimension plafond, PixelsBmp& p) {
  return litbmpreduit(o, plafond, p);
}

// The area average done plainly, in doubles, from the whole picture.
std::vector<Couleur> moyenne(const PixelsBmp& p, std::int32_t l, std::int32_t h) {
  std::vector<Couleur> r;
  const double kx = static_cast<double>(p.largeur) / l, ky = static_cast<double>(p.hauteur) / h;
  for (std::int32_t j = 0; j < h; ++j)
    for (std::int32_t k = 0; k < l; ++k) {
      double s[3] = {0, 0, 0}, total = 0;
      for (std::int32_t y = 0; y < p.hauteur; ++y)
        for (std::int32_t x = 0; x < p.largeur; ++x) {
          const double ax =
              std::max(0.0, std::min(x + 1.0, (k + 1) * kx) - std::max(x + 0.0, k * kx));
          const double ay =
              std::max(0.0, std::min(y + 1.0, (j + 1) * ky) - std::max(y + 0.0, j * ky));
          const Couleur c = p.pixels[static_cast<std::size_t>(y * p.largeur + x)];
          s[0] += ax * ay * rouge(c);
          s[1] += ax * ay * vert(c);
          s[2] += ax * ay * bleu(c);
          total += ax * ay;
        }
      r.push_back(rvb(static_cast<std::uint8_t>(s[0] / total + 0.5),
                      static_cast<std::uint8_t>(s[1] / total + 0.5),
                      static_cast<std::uint8_t>(s[2] / total + 0.5)));
    }
  return r;
}

// Within 1 per channel: the reader sums in whole numbers, the reference in doubles.
void proches(const std::vector<Couleur>& a, const std::vector<Couleur>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_LE(std::abs(rouge(a[i]) - rouge(b[i])), 1) << i;
    EXPECT_LE(std::abs(vert(a[i]) - vert(b[i])), 1) << i;
    EXPECT_LE(std::abs(bleu(a[i]) - bleu(b[i])), 1) << i;
  }
}

// A picture of l x h in RLE8 with runs, literals, moves and skipped rows.
Fichier melange(std::int32_t l, std::int32_t h, unsigned graine) {
  std::mt19937 gen(graine);
  Fichier f{l, h};
  for (std::int32_t y = 0; y < h; ++y) {
    if (gen() % 9 == 0) {  // leave the rest of this row and the next blank
      f.donnees.insert(f.donnees.end(), {0, 2, 0, 2});
      ++y;
      continue;
    }
    for (std::int32_t x = 0; x < l;) {
      const std::int32_t n =
          std::min<std::int32_t>(l - x, 1 + static_cast<std::int32_t>(gen() % 12));
      if (n >= 3 && gen() % 2 == 0) {
        f.donnees.push_back(0);
        f.donnees.push_back(static_cast<std::uint8_t>(n));
        for (std::int32_t i = 0; i < n; ++i)
          f.donnees.push_back(static_cast<std::uint8_t>(gen() % 256));
        if (n % 2 != 0) f.donnees.push_back(0);
      } else {
        f.donnees.push_back(static_cast<std::uint8_t>(n));
        f.donnees.push_back(static_cast<std::uint8_t>(gen() % 256));
      }
      x += n;
    }
    f.donnees.insert(f.donnees.end(), {0, 0});
  }
  f.donnees.insert(f.donnees.end(), {0, 1});
  return f;
}

TEST(BmpReduit, WithoutShrinkingTheSamePixels) {
  Fichier rle = melange(13, 9, 1);
  Fichier brut{3, -2};
  brut.compression = 0;
  brut.donnees = {1, 2, 3, 0, 4, 5, 6, 0};
  for (Fichier* f : {&rle, &brut})
    for (const Dimension plafond : {Dimension{0, 0}, Dimension{13, 9}, Dimension{1000, 1000}}) {
      PixelsBmp entier, p;
      ASSERT_TRUE(lit(f->octets(), entier));
      ASSERT_TRUE(reduit(f->octets(), plafond, p));
      EXPECT_EQ(p.pixels, entier.pixels);
      EXPECT_EQ(p.largeur, entier.largeur);
      EXPECT_EQ(p.largeurfichier, entier.largeur);
      EXPECT_EQ(p.hauteurfichier, entier.hauteur);
    }
}

TEST(BmpReduit, AverageOfTheAreasCovered) {
  // 2364 x 1771 to 800 x 600 in small: ratios a little under 3, and one side
  // kept; pictures from the top and from the bottom.
  const struct {
    std::int32_t l, h;
    Dimension plafond;
  } cas[] = {{71, 53, {24, 18}}, {3, 2, {2, 1}}, {37, 23, {10, 23}}, {40, 7, {0, 3}}};
  unsigned graine = 7;
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.l << " x " << k.h);
    const Fichier f = melange(k.l, k.h, ++graine);
    PixelsBmp entier, p;
    ASSERT_TRUE(lit(f.octets(), entier));
    ASSERT_TRUE(reduit(f.octets(), k.plafond, p));
    const std::int32_t l = k.plafond.cx > 0 ? k.plafond.cx : k.l,
                       h = k.plafond.cy > 0 ? k.plafond.cy : k.h;
    EXPECT_EQ(p.largeur, l);
    EXPECT_EQ(p.hauteur, h);
    proches(p.pixels, moyenne(entier, l, h));
  }
  // Rows stored from the top give the same picture as from the bottom.
  Fichier bas{4, 4}, haut{4, -4};
  bas.compression = haut.compression = 0;
  bas.donnees = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
  haut.donnees = {3, 3, 4, 4, 3, 3, 4, 4, 1, 1, 2, 2, 1, 1, 2, 2};
  PixelsBmp a, b;
  ASSERT_TRUE(reduit(bas.octets(), {2, 2}, a));
  ASSERT_TRUE(reduit(haut.octets(), {2, 2}, b));
  EXPECT_EQ(a.pixels, (std::vector<Couleur>{c(3), c(4), c(1), c(2)}));
  EXPECT_EQ(b.pixels, a.pixels);
}

TEST(BmpReduit, RefusesWhatReadingRefuses) {
  const Fichier f = melange(11, 6, 3);
  const Octets complet = f.octets();
  for (std::size_t n = 0; n < complet.size(); ++n) {
    PixelsBmp p;
    EXPECT_FALSE(reduit(Octets(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(n)),
                        {4, 2}, p))
        << n;
    EXPECT_TRUE(p.pixels.empty());
  }
  Fichier autre{2, 2};
  autre.bits = 24;
  PixelsBmp p;
  EXPECT_FALSE(reduit(autre.octets(), {1, 1}, p));
}

}  // namespace
}  // namespace tavlo
