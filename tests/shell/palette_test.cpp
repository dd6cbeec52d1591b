// The number palette: its points, its hit test and its drawing.
#include "shell/palette.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "drawing/porteur.h"

namespace tavlo {
namespace {

// Lays the palette out before each test, so every case starts from the same points.
class PaletteDisposee : public ::testing::Test {
protected:
  // The centre lands demi() below the given top: 290 + 30 = 320, with x kept at 55.
  void SetUp() override { p.dispose(55, 290); }
  Palette p;
};

// An unlaid palette must answer 0 to any click and draw nothing.
TEST(Palette, BeforeItIsLaidOutNothingHitsIt) {
  const Palette p;
  EXPECT_EQ(palette(p, {55, 320}), 0);
  EXPECT_EQ(palette(p, {0, 0}), 0);
  ContexteSuivi c = suivi(creecontexteimage(100, 400));
  const Objet b = bitmapde(*c);
  // The pixel is read before drawing so any change made by dessinepalette shows.
  const Couleur avant = lispixel(b, 55, 320);
  dessinepalette(*c, p, 3);
  EXPECT_EQ(lispixel(b, 55, 320), avant);
}

TEST_F(PaletteDisposee, TemplatePoints) {
  EXPECT_EQ(Palette::demi(), 30);
  EXPECT_EQ(p.centre, (Point{55, 320}));
  // 17 pixels out towards 30 + 60 i degrees, y downward on the screen.
  const Point interieurs[6] = {{70, 312}, {55, 303}, {40, 312}, {40, 328}, {55, 337}, {70, 328}};
  // The outer points lie farther out along the same six directions as the inner ones, for example
  // (85, 303) against (70, 312).
  const Point exterieurs[6] = {{85, 303}, {55, 286}, {25, 303}, {25, 337}, {55, 354}, {85, 337}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(p.interieurs[i], interieurs[i]) << i;
    EXPECT_EQ(p.exterieurs[i], exterieurs[i]) << i;
  }
  // The hexagon's corners sit demi() from the centre: corner 0 is 30 to the right, and corner 1 is
  // 60 degrees up at (55 + 15, 320 - 26).
  EXPECT_EQ(p.sommets[0], (Point{85, 320}));
  EXPECT_EQ(p.sommets[1], (Point{70, 294}));
}

// palette gives the number of the nearest inner point, or 0 when an outer point is nearer; on a
// tie the lower index wins.
TEST_F(PaletteDisposee, HittingANumber) {
  const struct {
    Point clic;
    std::int16_t chiffre;
    const char* pourquoi;
  } cas[] = {
      {{55, 320}, 6, "the centre: C1 and C4 are both 17 away, C1 comes first"},
      {{90, 320}, 0, "35 right: O0 is nearer than any triangle"},
      {{55, 303}, 6, "C1"},
      {{70, 312}, 1, "C0"},
      {{70, 328}, 2, "C5"},
      {{55, 337}, 3, "C4"},
      {{40, 328}, 4, "C3"},
      {{40, 312}, 5, "C2"},
      {{55, 295}, 6, "just inside the top corner: C1 is nearer than O1"},
      {{55, 294}, 0, "on the top corner: O1 is nearer"},
      {{55, 350}, 0, "below: O4 is nearer than C4"},
      {{0, 0}, 0, "far away"},
  };
  for (const auto& k : cas) EXPECT_EQ(palette(p, k.clic), k.chiffre) << k.pourquoi;
  // Clockwise from the top: 6, 1, 2, 3, 4, 5.
  const std::int16_t attendus[6] = {6, 1, 2, 3, 4, 5};
  // Each point is about 20 pixels from the centre, towards one triangle in turn.
  const Point sens[6] = {{55, 300}, {72, 310}, {72, 330}, {55, 340}, {38, 330}, {38, 310}};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(palette(p, sens[k]), attendus[k]) << k;
}

TEST_F(PaletteDisposee, DrawsTheChosenNumberInMagenta) {
  ContexteSuivi c = suivi(creecontexteimage(110, 400));
  const Objet b = bitmapde(*c);
  dessinepalette(*c, p, 3);
  // The faces of the triangles, their black outline, the hexagon's corners.
  EXPECT_EQ(lispixel(b, 62, 325), coulfacebouton);
  // 0u is black: the outline at the right corner, and the centre.
  EXPECT_EQ(lispixel(b, 84, 320), 0u);
  EXPECT_EQ(lispixel(b, 55, 320), 0u);
  // Each number written round its inner point: 3 in magenta, the rest black.
  for (int i = 0; i < 6; ++i) {
    int magenta = 0, noir = 0;
    // A 7-by-15 box around each inner point holds that triangle's number; more than 10 pixels of a
    // colour count as the number drawn in it.
    for (int y = p.interieurs[i].y - 7; y <= p.interieurs[i].y + 7; ++y)
      for (int x = p.interieurs[i].x - 3; x <= p.interieurs[i].x + 3; ++x) {
        const Couleur k = lispixel(b, x, y);
        magenta += rouge(k) > 200 && vert(k) < 80 && bleu(k) > 200;
        noir += rouge(k) < 80 && vert(k) < 80 && bleu(k) < 80;
      }
    const bool choisi = Palette::chiffrede(i) == 3;
    EXPECT_EQ(magenta > 10, choisi) << i;
    EXPECT_EQ(noir > 10, !choisi) << i;
  }
}

}  // namespace
}  // namespace tavlo
