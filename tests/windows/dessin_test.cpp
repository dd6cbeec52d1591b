// The GDI drawing layer under Wine, by its pixels: the fill and outline
// rules of the native calls, object lifetimes while selected, block copies
// (overlapping, enlarged, from a compact bitmap), fonts and Windows-1252
// text. These are the reference pixels the cairo layer imitates. At a
// scale (a dense screen), the same drawing at the device's pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/dessin.h"
#include "platform/essai/trace.h"
#include "platform/internal/objet.h"
#include "support/dessin.h"

namespace tavlo {
namespace {

using namespace tavlotest;

// An image context filled with white, with pixel probes.
struct Toile {
  std::unique_ptr<Contexte> c;
  explicit Toile(std::int32_t l = 120, std::int32_t h = 100) : c(creecontexteimage(l, h)) {
    Garde b(creebrosse(blanc));
    c->remplit({0, 0, l, h}, b);
  }
  Couleur px(std::int32_t x, std::int32_t y) const { return lispixel(bitmapde(*c), x, y); }
  // Pixels of colour k in the box [x0, x1) x [y0, y1).
  int compte(Couleur k, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += px(x, y) == k;
    return n;
  }
};

TEST(Gdi, RectanglesAndFillsLeaveTheRightAndBottomEdgesOut) {
  Toile t;
  Garde stylo(creestylo(1, bleuplat)), brosse(creebrosse(vertplat));
  t.c->selectionne(stylo);
  t.c->selectionne(brosse);
  t.c->rectangle(10, 10, 20, 20);
  EXPECT_EQ(t.px(10, 15), bleuplat);
  EXPECT_EQ(t.px(19, 15), bleuplat);
  EXPECT_EQ(t.px(20, 15), blanc);
  EXPECT_EQ(t.px(15, 15), vertplat);
  t.c->remplit({30, 40, 35, 42}, brosse);
  EXPECT_EQ(t.compte(vertplat, 28, 38, 40, 45), 10);
  // Not a brush, or the null brush: nothing.
  t.c->remplit({50, 50, 60, 60}, stylo);
  t.c->remplit({50, 50, 60, 60}, objetstock(Stock::brossevide));
  EXPECT_EQ(t.compte(blanc, 50, 50, 60, 60), 100);
}

TEST(Gdi, PolygonsFillAlternatelyAndLinesMoveThePosition) {
  Toile t;
  Garde brosse(creebrosse(rougeplat));
  t.c->selectionne(brosse);
  // A five-pointed star: its centre is outside by the alternate rule.
  const Point etoile[5] = {{60, 10}, {80, 90}, {20, 40}, {100, 40}, {40, 90}};
  t.c->polygone(etoile, 5);
  EXPECT_EQ(t.px(60, 52), blanc);
  EXPECT_EQ(t.px(60, 20), rougeplat);

  Toile u;
  u.c->deplace(5, 5);
  u.c->ligne(50, 5);
  u.c->ligne(50, 30);
  EXPECT_EQ(u.px(20, 5), noir);
  EXPECT_EQ(u.px(50, 20), noir);
  EXPECT_EQ(u.px(20, 6), blanc);
}

TEST(Gdi, AnObjectDeletedWhileSelectedLivesUntilReleased) {
  Toile t;
  Objet brosse = creebrosse(bleuplat);
  Objet avant = t.c->selectionne(brosse);
  EXPECT_TRUE(detruitobjet(brosse));
  t.c->rectangle(0, 0, 10, 10);  // still drawn with it
  EXPECT_EQ(t.px(5, 5), bleuplat);
  t.c->selectionne(avant);  // released now, and gone
  EXPECT_FALSE(detruitobjet(brosse));
  // A bitmap lives in one context at a time, and never in a screen.
  Garde b(creebitmap(*t.c, 4, 4));
  auto m1 = creecontextememoire(*t.c), m2 = creecontextememoire(*t.c);
  EXPECT_EQ(m1->selectionne(b), nullptr);
  EXPECT_EQ(bitmapde(*m1), b.o);
  EXPECT_EQ(m2->selectionne(b), nullptr);
  EXPECT_EQ(bitmapde(*m2), nullptr);
  EXPECT_EQ(t.c->selectionne(b), nullptr);
}

TEST(Gdi, CopiesOverlapEnlargeExactlyAndReadCompactBitmaps) {
  const Couleur motif[4] = {rougeplat, vertplat, bleuplat, blanc};
  Garde src(creebitmappixels(2, 2, motif));
  auto ecran = creecontexteimage(4, 4);
  auto m = creecontextememoire(*ecran);
  m->selectionne(src);
  // Enlarged: every target pixel is one source pixel.
  Toile t(40, 40);
  ASSERT_TRUE(t.c->etire(0, 0, 40, 40, *m, 0, 0, 2, 2));
  EXPECT_EQ(t.px(5, 5), rougeplat);
  EXPECT_EQ(t.px(35, 5), vertplat);
  EXPECT_EQ(t.px(5, 35), bleuplat);
  EXPECT_EQ(t.px(19, 19), rougeplat);
  EXPECT_EQ(t.px(20, 20), blanc);
  // Within one bitmap the blocks overlap as if the source were read first.
  ASSERT_TRUE(t.c->copiebloc(1, 0, 39, 1, *t.c, 0, 0));
  EXPECT_EQ(t.px(20, 0), rougeplat);
  EXPECT_EQ(t.px(21, 0), vertplat);

  std::vector<Couleur> p;
  for (int v = 0; v < 256; ++v)
    p.push_back(rvb(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v), 0));
  Garde compact(creebitmapcompact(256, 1));
  ASSERT_TRUE(ecrisligne(compact, 0, p.data()));
  m->selectionne(compact);
  Toile u(256, 1);
  ASSERT_TRUE(u.c->copiebloc(0, 0, 256, 1, *m, 0, 0));
  for (int v = 0; v < 256; v += 5) {
    EXPECT_EQ(u.px(v, 0), lispixel(compact, v, 0)) << v;
    EXPECT_LE(std::abs(rouge(u.px(v, 0)) - v), 4) << v;
  }
  // A trace's bitmap is a bitmap too.
  ContexteTrace trace(8, 8);
  EXPECT_TRUE(u.c->copiebloc(0, 0, 4, 1, trace, 0, 0));
}

TEST(Gdi, FontsTakeTheCellHeightAndTextIsWindows1252) {
  Toile t(200, 60);
  Garde arial(creefonte(30, 0, 0, 700, false, "Arial"));
  t.c->selectionne(arial);
  EXPECT_EQ(t.c->etendue("", 0).cy, 30);
  const Dimension e = t.c->etendue("\xE9t\xE9", 3);
  EXPECT_EQ(e.cy, 30);
  EXPECT_GT(e.cx, 20);
  // "é" is one character, as wide as itself: not two UTF-8 bytes.
  EXPECT_EQ(t.c->etendue("\xE9", 1).cx * 3, t.c->etendue("\xE9\xE9\xE9", 3).cx);
  t.c->modefond(ModeFond::transparent);
  t.c->couleurtexte(rougeplat);
  t.c->alignement(ALIGNE_CENTRE | ALIGNE_BASELINE);
  t.c->ecrittexte(100, 40, "\x80", 1);  // the euro sign
  EXPECT_GT(t.compte(rougeplat, 80, 10, 120, 42), 20);
  EXPECT_EQ(t.compte(rougeplat, 0, 0, 70, 60), 0);  // centred on 100
}

// The windows' scale for the length of a test; 1 again after it.
struct Echelle {
  explicit Echelle(std::int32_t e) { internal::fixeechelleecran(e); }
  ~Echelle() { internal::fixeechelleecran(1); }
  Echelle(const Echelle&) = delete;
  Echelle& operator=(const Echelle&) = delete;
};

// A frame buffer of the windows' scale (as the game's are) in a memory
// context, filled with white, read by device pixel.
struct Tampon {
  std::unique_ptr<Contexte> ecran = creecontexteimage(4, 4);
  Garde b;
  std::unique_ptr<Contexte> c = creecontextememoire(*ecran);
  Tampon(std::int32_t l, std::int32_t h) : b(creebitmap(*ecran, l, h)) {
    c->selectionne(b);
    Garde blanche(creebrosse(blanc));
    c->remplit({0, 0, l, h}, blanche);
  }
  Couleur px(std::int32_t x, std::int32_t y) const {
    const internal::Pixels p = internal::pixelsde(b);
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(p.donnees + y * p.pas)[x];
    return rvb(static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
  }
};

// The one scene of the scale tests: a rectangle, lines across and down, a
// diagonal and a digit.
void scene(Contexte& c) {
  Garde stylo(creestylo(1, bleuplat)), brosse(creebrosse(vertplat));
  Garde fonte(creefonte(24, 0, 0, 700, false, "Arial"));
  Objet s0 = c.selectionne(stylo), b0 = c.selectionne(brosse), f0 = c.selectionne(fonte);
  c.rectangle(10, 10, 20, 20);
  c.deplace(5, 30);
  c.ligne(50, 30);
  c.ligne(50, 45);
  c.deplace(25, 5);
  c.ligne(45, 25);
  c.modefond(ModeFond::transparent);
  c.couleurtexte(rougeplat);
  c.ecrittexte(60, 5, "8", 1);
  c.selectionne(s0);
  c.selectionne(b0);
  c.selectionne(f0);
}

TEST(Gdi, AtAScaleAUnitIsThatManyDevicePixelsDrawnAtTheirOwnResolution) {
  Toile un(100, 50);
  scene(*un.c);
  const Echelle deux(2);
  Tampon t(100, 50);
  scene(*t.c);
  // Twice the pixels along each side; the size stays in units.
  EXPECT_EQ(tailledebitmap(t.b), (Dimension{100, 50}));
  EXPECT_EQ(internal::pixelsde(t.b).pas, 100 * 2 * 4);
  // Where the picture at scale 1 is flat, each unit's four pixels are that
  // unit's colour: the outline, its inside and what is just outside it,
  // the lines across and down and their neighbours.
  const struct {
    std::int32_t x, y;
  } unites[] = {{10, 15}, {11, 15}, {15, 15}, {18, 15}, {19, 15}, {20, 15}, {9, 15},
                {15, 10}, {15, 19}, {15, 20}, {15, 9},  {20, 30}, {20, 29}, {20, 31},
                {50, 38}, {49, 38}, {51, 38}, {70, 40}};
  for (const auto& u : unites) {
    SCOPED_TRACE(testing::Message() << u.x << "," << u.y);
    const Couleur attendu = un.px(u.x, u.y);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.px(2 * u.x + k % 2, 2 * u.y + k / 2), attendu);
    EXPECT_EQ(lispixel(t.b, u.x, u.y), attendu);
  }
  // The digit and the diagonal are drawn at the device's pixels, not as
  // the picture at scale 1 enlarged: about four times the coloured pixels,
  // and units whose four pixels differ (an enlarged picture has none).
  const auto colores = [](auto px, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += px(x, y) != blanc;
    return n;
  };
  const auto mixtes = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Couleur c = t.px(2 * x, 2 * y);
        n += t.px(2 * x + 1, 2 * y) != c || t.px(2 * x, 2 * y + 1) != c || t.px(2 * x + 1, 2 * y + 1) != c;
      }
    return n;
  };
  const int chiffre1 = colores([&](int x, int y) { return un.px(x, y); }, 55, 0, 100, 35);
  const int chiffre2 = colores([&](int x, int y) { return t.px(x, y); }, 110, 0, 200, 70);
  EXPECT_GT(chiffre1, 20);
  EXPECT_GT(chiffre2, 3 * chiffre1);
  EXPECT_LT(chiffre2, 5 * chiffre1);
  EXPECT_GT(mixtes(55, 0, 100, 35), 10);
  EXPECT_GT(mixtes(26, 6, 44, 24), 5);
}

TEST(Gdi, AtAScaleCopiesGoDevicePixelForDevicePixelAndPicturesAreEnlarged) {
  const Couleur motif[4] = {rougeplat, vertplat, bleuplat, blanc};
  Garde image(creebitmappixels(2, 2, motif));  // a picture: scale 1
  auto ecran = creecontexteimage(4, 4);
  auto m = creecontextememoire(*ecran);
  m->selectionne(image);
  const Echelle deux(2);
  Tampon a(60, 40), b(60, 40);
  scene(*a.c);
  // The picture fills 20 x 20 units: 40 x 40 pixels, a quarter each colour.
  ASSERT_TRUE(a.c->etire(0, 0, 20, 20, *m, 0, 0, 2, 2));
  EXPECT_EQ(a.px(0, 0), rougeplat);
  EXPECT_EQ(a.px(19, 19), rougeplat);
  EXPECT_EQ(a.px(20, 19), vertplat);
  EXPECT_EQ(a.px(39, 39), blanc);
  EXPECT_EQ(a.px(19, 20), bleuplat);
  // Between two buffers of the scale: every device pixel as it was, in
  // place and moved by whole units.
  ASSERT_TRUE(b.c->copiebloc(0, 0, 60, 40, *a.c, 0, 0));
  ASSERT_TRUE(b.c->copiebloc(30, 20, 30, 20, *a.c, 0, 0));
  int differents = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x)
      differents += b.px(x, y) != (x >= 60 && y >= 40 ? a.px(x - 60, y - 40) : a.px(x, y));
  EXPECT_EQ(differents, 0);
}

}  // namespace
}  // namespace tavlo
