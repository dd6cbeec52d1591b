// The help pictures' encoder: palette reduction, widening, RLE8 rows, and the
// nine pictures drawn again and read back by the game's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "drawing/bmp.h"
#include "encodage.h"
#include "images/pages.h"
#include "planche.h"
#include "settings/chargement.h"
#include "shell/planpages.h"

namespace tavlo::planches {
namespace {

// Reads an encoded picture back and compares every pixel with its palette
// colour.
void relu(const Indexee& i, const std::vector<std::uint8_t>& fichier) {
  PixelsBmp p;
  ASSERT_TRUE(litbmp(fichier, p));
  ASSERT_EQ(p.largeur, i.largeur);
  ASSERT_EQ(p.hauteur, i.hauteur);
  for (std::int32_t y = 0; y < i.hauteur; ++y)
    for (std::int32_t x = 0; x < i.largeur; ++x)
      ASSERT_EQ(p.pixels[static_cast<std::size_t>(y * i.largeur + x)], i.couleur(x, y))
          << x << ", " << y;
}

TEST(Encoding, LinesOfEveryKind) {
  // Runs longer than 255, literal stretches of every parity and longer than
  // 255, pairs, lone pixels, rows that end in the middle of either.
  std::mt19937 gen(5);
  Indexee i;
  i.largeur = 700;
  i.hauteur = 40;
  for (int k = 0; k < 256; ++k)
    i.palette.push_back(rvb(static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k * 7), 0x33));
  for (std::int32_t y = 0; y < i.hauteur; ++y) {
    std::int32_t x = 0;
    while (x < i.largeur) {
      const int genre = static_cast<int>(gen() % 4);
      const std::int32_t n =
          std::min<std::int32_t>(i.largeur - x, genre == 0 ? 1 + gen() % 600 : 1 + gen() % 7);
      const auto v = static_cast<std::uint8_t>(gen() % 256);
      for (std::int32_t k = 0; k < n; ++k)
        i.indices.push_back(genre == 1 ? static_cast<std::uint8_t>(gen() % 256) : v);
      x += n;
    }
  }
  relu(i, encodebmp(i));

  // Literal stretches end on an even count and never hold fewer than three.
  const std::uint8_t deux[] = {1, 2, 3, 3, 3, 3, 4, 5};
  std::vector<std::uint8_t> o;
  encodeligne(deux, 8, o);
  EXPECT_EQ(o, (std::vector<std::uint8_t>{1, 1, 1, 2, 4, 3, 1, 4, 1, 5}));
  o.clear();
  const std::uint8_t melange[] = {1, 2, 3, 4, 4, 4};
  encodeligne(melange, 6, o);
  EXPECT_EQ(o, (std::vector<std::uint8_t>{0, 3, 1, 2, 3, 0, 3, 4}));
}

TEST(Encoding, PaletteAndEnlargement) {
  // Few colours: all of them, most frequent first.
  const std::vector<Couleur> peu = {5, 5, 5, 9, 9, 7};
  const Indexee i = indexe(peu, 3, 2);
  EXPECT_EQ(i.palette, (std::vector<Couleur>{5, 9, 7}));
  EXPECT_EQ(i.indices, (std::vector<std::uint8_t>{0, 0, 0, 1, 1, 2}));
  // More than 256: the rare ones go to their nearest.
  std::vector<Couleur> beaucoup;
  for (int k = 0; k < 300; ++k)
    for (int r = 0; r < (k < 256 ? 3 : 1); ++r)
      beaucoup.push_back(rvb(static_cast<std::uint8_t>(k < 256 ? k : 255), 0,
                             static_cast<std::uint8_t>(k < 256 ? 0 : k - 256)));
  const Indexee j = indexe(beaucoup, static_cast<std::int32_t>(beaucoup.size()), 1);
  EXPECT_EQ(j.palette.size(), 256u);
  EXPECT_EQ(j.couleur(static_cast<std::int32_t>(beaucoup.size()) - 1, 0), rvb(255, 0, 0));
  // Widening by a little under three: each pixel to the composed pixel its
  // centre falls in; shrinking back gives the composed picture.
  Indexee petit;
  petit.largeur = 4;
  petit.hauteur = 3;
  petit.palette = {0x000000, 0xFFFFFF, 0x0000FF};
  petit.indices = {0, 1, 2, 1, 1, 2, 0, 0, 2, 2, 1, 0};
  const Indexee grand = agrandit(petit, 11, 8);
  for (std::int32_t y = 0; y < 8; ++y)
    for (std::int32_t x = 0; x < 11; ++x)
      EXPECT_EQ(grand.couleur(x, y), petit.couleur((2 * x + 1) * 4 / 22, (2 * y + 1) * 3 / 16))
          << x << ", " << y;
  PixelsBmp p;
  ASSERT_TRUE(litbmpreduit(encodebmp(agrandit(petit, 12, 9)), {4, 3}, p));
  for (std::int32_t k = 0; k < 12; ++k)
    EXPECT_EQ(p.pixels[static_cast<std::size_t>(k)],
              petit.palette[petit.indices[static_cast<std::size_t>(k)]]);
}

// The nine pictures drawn again: the table the game carries holds exactly
// what the encoder makes of them, and the reader gives back every pixel.
TEST(Planches, TheNinePicturesReadBack) {
  for (int n = 1; n <= NBPLANCHES; ++n) {
    SCOPED_TRACE(n);
    const Indexee grand =
        agrandit(indexe(dessine(n), LARGEUR, HAUTEUR), LARGEURSTOCKEE, HAUTEURSTOCKEE);
    const std::vector<std::uint8_t> fichier = encodebmp(grand);
    const BitmapStocke& b = images::pages[n - 1];
    ASSERT_EQ(b.numero, n);
    EXPECT_EQ(std::vector<std::uint8_t>(b.octets, b.octets + b.taille), fichier);
    relu(grand, fichier);
  }
}

// Nothing of a picture spills into the two text frames: their borders and
// insides are as a blank page has them.
TEST(Planches, TheFramesStayWhole) {
  const std::vector<Couleur> vierge = Planche().pixels();
  for (int n = 1; n <= NBPLANCHES; ++n) {
    const std::vector<Couleur> page = dessine(n);
    int autres = 0;
    for (const CadrePage& f : CADRESPAGE)
      for (std::int32_t y = f.cadre.haut; y < f.cadre.bas; ++y)
        for (std::int32_t x = f.cadre.gauche; x < f.cadre.droite; ++x) {
          const auto k = static_cast<std::size_t>(y * LARGEUR + x);
          autres += page[k] != vierge[k] ? 1 : 0;
        }
    EXPECT_EQ(autres, 0) << "page " << n;
  }
}

// A picture may show a catalogue grid's givens, which the player sees on
// loading it, but no value of its solution: grids played on are the
// pictures' own or outside the catalogue.
TEST(Planches, NoPictureRevealsACatalogueGrid) {
  std::vector<std::string> catalogue;
  for (std::int16_t n = 1; n <= chargement().nbgrilles; ++n) {
    Chaine id;
    entreecatalogue(n, id);
    catalogue.emplace_back(id.texte());
  }
  ASSERT_EQ(catalogue.size(), 5u);
  ASSERT_EQ(catalogue[0], "1251-1");
  int jouees = 0;
  for (int n = 1; n <= NBPLANCHES; ++n) {
    SCOPED_TRACE(n);
    oubliegrilles();
    dessine(n);
    for (const GrilleDessinee& g : grillesdessinees()) {
      if (!g.joue) continue;
      ++jouees;
      const bool ducatalogue =
          g.id != nullptr && std::find(catalogue.begin(), catalogue.end(), g.id) != catalogue.end();
      EXPECT_FALSE(ducatalogue) << g.id;
    }
  }
  EXPECT_GE(jouees, 3);  // pages 1, 2 and 6 at least show values
}

}  // namespace
}  // namespace tavlo::planches
