// The cairo drawing layer, checked by probing the pixels it draws: shapes and
// pens, selection and object lifetimes, block copies, fonts with their Windows
// sizes, text placement, and the colour order on the way to a PNG file.
#include "platform/dessin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/cairo/poignees.h"
#include "platform/cairo/glyphes.h"
#include "platform/cairo/polices.h"
#include "platform/cairo/surface.h"
#include "support/dessin.h"

namespace tavlo {
namespace {

using namespace tavlotest;

// An image context of 120 x 100 filled with one colour, with pixel probes.
struct Toile {
  std::unique_ptr<Contexte> c;
  Couleur fond;

  explicit Toile(Couleur f = blanc, std::int32_t l = 120, std::int32_t h = 100)
      : c(creecontexteimage(l, h)), fond(f) {
    Garde b(creebrosse(f));
    c->remplit({0, 0, l, h}, b);
  }
  Couleur px(std::int32_t x, std::int32_t y) const { return lispixel(bitmapde(*c), x, y); }
  // The bounding box of every pixel that is not the background; droite and
  // bas excluded; all zero when nothing was drawn.
  Rect encre() const {
    const Dimension d = tailledebitmap(bitmapde(*c));
    Rect r{d.cx, d.cy, 0, 0};
    for (std::int32_t y = 0; y < d.cy; ++y)
      for (std::int32_t x = 0; x < d.cx; ++x)
        if (px(x, y) != fond) {
          r.gauche = std::min(r.gauche, x);
          r.haut = std::min(r.haut, y);
          r.droite = std::max(r.droite, x + 1);
          r.bas = std::max(r.bas, y + 1);
        }
    return r.droite == 0 ? Rect{} : r;
  }
};

std::int32_t longueur(const char* s) { return static_cast<std::int32_t>(std::strlen(s)); }

// ---- shapes ----------------------------------------------------------------

TEST(Dessin, PolygonFilledByTheBrushAndEdgedByThePen) {
  Toile t;
  Garde stylo(creestylo(1, bleuplat)), brosse(creebrosse(vertplat));
  t.c->selectionne(stylo);
  t.c->selectionne(brosse);
  const Point carre[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  t.c->polygone(carre, 4);

  EXPECT_EQ(t.px(20, 20), vertplat);
  EXPECT_EQ(t.px(11, 11), vertplat);
  EXPECT_EQ(t.px(29, 29), vertplat);
  // The outline runs through the vertices, one pixel wide, on both sides.
  for (Point p : {Point{10, 20}, Point{30, 20}, Point{20, 10}, Point{20, 30}, Point{10, 10}, Point{30, 30}})
    EXPECT_EQ(t.px(p.x, p.y), bleuplat) << p;
  for (Point p : {Point{9, 20}, Point{31, 20}, Point{20, 9}, Point{20, 31}})
    EXPECT_EQ(t.px(p.x, p.y), blanc) << p;
}

TEST(Dessin, TriangleClosedByItsFirstPointFilledWithoutAHole) {
  // As the grid draws its cells: three corners closed by repeating the first.
  Toile t;
  Garde stylo(creestylo(1, bleuplat)), brosse(creebrosse(0x99FFFF));
  t.c->selectionne(stylo);
  t.c->selectionne(brosse);
  const Point tri[] = {{20, 80}, {80, 80}, {50, 28}, {20, 80}};
  t.c->polygone(tri, 4);
  EXPECT_EQ(t.px(50, 60), 0x99FFFFu);
  // Walking down from the apex, the colours go outline, fill, outline, white:
  // no background pixel between the fill and its outline.
  std::string suite;
  for (std::int32_t y = 20; y < 90; ++y) {
    const char k = t.px(50, y) == blanc ? 'w' : t.px(50, y) == bleuplat ? 'b' : t.px(50, y) == 0x99FFFF ? 'f' : '?';
    if (suite.empty() || suite.back() != k) suite += k;
  }
  EXPECT_EQ(suite, "wbfbw");
}

TEST(Dessin, AHollowBrushLeavesTheInside) {
  Toile t;
  Garde stylo(creestylo(1, bleuplat));
  t.c->selectionne(stylo);
  t.c->selectionne(objetstock(Stock::brossevide));
  const Point carre[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  t.c->polygone(carre, 4);
  t.c->ellipse(40, 10, 80, 40);
  t.c->rectangle(85, 10, 110, 40);
  EXPECT_EQ(t.px(20, 20), blanc);
  EXPECT_EQ(t.px(60, 25), blanc);
  EXPECT_EQ(t.px(97, 25), blanc);
  EXPECT_EQ(t.px(10, 20), bleuplat);
  EXPECT_EQ(t.px(40, 25), bleuplat);
  EXPECT_EQ(t.px(85, 25), bleuplat);
}

TEST(Dessin, PenWidthMeasuredAcrossTheLine) {
  struct Cas {
    std::int16_t demandee;
    std::int32_t rangees;
  };
  for (Cas cas : {Cas{0, 1}, Cas{1, 1}, Cas{2, 2}, Cas{3, 3}, Cas{4, 4}, Cas{7, 7}}) {
    Toile t;
    Garde stylo(creestylo(cas.demandee, noir));
    t.c->selectionne(stylo);
    t.c->deplace(20, 50);
    t.c->ligne(100, 50);
    std::int32_t rangees = 0, colonnes = 0;
    for (std::int32_t y = 0; y < 100; ++y) rangees += t.px(60, y) == noir;
    t.c->deplace(10, 10);
    t.c->ligne(10, 40);  // vertical, and from the current position left by the first line's end
    for (std::int32_t x = 0; x < 30; ++x) colonnes += t.px(x, 25) == noir;
    EXPECT_EQ(rangees, cas.rangees) << "largeur " << cas.demandee;
    EXPECT_EQ(colonnes, cas.rangees) << "largeur " << cas.demandee;
  }
}

TEST(Dessin, LineAdvancesTheCurrentPosition) {
  Toile t;
  t.c->deplace(10, 10);
  t.c->ligne(50, 10);
  t.c->ligne(50, 60);  // from (50, 10), not from the origin
  EXPECT_EQ(t.px(30, 10), noir);
  EXPECT_EQ(t.px(50, 35), noir);
  EXPECT_EQ(t.px(25, 25), blanc);  // on the diagonal a line from (0, 0) would take
}

TEST(Dessin, EllipseInscribedInItsBox) {
  Toile t;
  Garde stylo(creestylo(1, bleuplat)), brosse(creebrosse(vertplat));
  t.c->selectionne(stylo);
  t.c->selectionne(brosse);
  t.c->ellipse(10, 10, 71, 51);  // 61 x 41: centre pixel (40, 30)
  EXPECT_EQ(t.encre(), (Rect{10, 10, 71, 51}));
  EXPECT_EQ(t.px(40, 30), vertplat);
  EXPECT_EQ(t.px(10, 30), bleuplat);
  EXPECT_EQ(t.px(70, 30), bleuplat);
  EXPECT_EQ(t.px(40, 10), bleuplat);
  EXPECT_EQ(t.px(40, 50), bleuplat);
  EXPECT_EQ(t.px(12, 12), blanc);  // a corner of the box is outside the ellipse
}

TEST(Dessin, RectangleLeavesOutRightAndBottomAndFillsWithoutAPen) {
  Toile t;
  Garde stylo(creestylo(1, bleuplat)), brosse(creebrosse(vertplat));
  t.c->selectionne(stylo);
  t.c->selectionne(brosse);
  t.c->rectangle(10, 10, 20, 20);
  EXPECT_EQ(t.encre(), (Rect{10, 10, 20, 20}));
  EXPECT_EQ(t.px(10, 15), bleuplat);
  EXPECT_EQ(t.px(19, 15), bleuplat);
  EXPECT_EQ(t.px(15, 15), vertplat);

  Toile u;
  u.c->selectionne(stylo);
  u.c->remplit({30, 40, 35, 42}, brosse);
  EXPECT_EQ(u.encre(), (Rect{30, 40, 35, 42}));
  EXPECT_EQ(u.px(30, 40), vertplat);  // no outline
  u.c->remplit({50, 50, 60, 60}, objetstock(Stock::brossevide));
  u.c->remplit({50, 50, 60, 60}, stylo);  // not a brush
  EXPECT_EQ(u.encre(), (Rect{30, 40, 35, 42}));
}

// ---- selection and lifetimes ----------------------------------------------

TEST(Selection, GivesBackThePreviousObjectAndStartsFromTheDefaults) {
  auto c = creecontexteimage(10, 10);
  Garde stylo(creestylo(2, rougeplat)), stylo2(creestylo(3, 0)), brosse(creebrosse(0)),
      fonte(creefonte(20, 0, 0, 0, false, "Arial"));
  EXPECT_EQ(c->selectionne(stylo), objetstock(Stock::stylonoir));
  EXPECT_EQ(c->selectionne(stylo2), stylo.o);
  EXPECT_EQ(c->selectionne(brosse), objetstock(Stock::brosseblanche));
  EXPECT_EQ(c->selectionne(objetstock(Stock::brossevide)), brosse.o);
  EXPECT_EQ(c->selectionne(fonte), objetstock(Stock::fontegui));
  EXPECT_EQ(c->selectionne(objetstock(Stock::fontegui)), fonte.o);
  EXPECT_EQ(c->selectionne(nullptr), nullptr);
  int bidon = 0;
  EXPECT_EQ(c->selectionne(reinterpret_cast<Objet>(&bidon)), nullptr);  // not one of ours
  EXPECT_EQ(c->selectionne(stylo2), stylo2.o);  // already selected: itself

  EXPECT_EQ(c->alignement(ALIGNE_CENTRE), ALIGNE_GAUCHE | ALIGNE_HAUT);
  EXPECT_EQ(c->alignement(0), ALIGNE_CENTRE);
  EXPECT_EQ(c->modefond(ModeFond::transparent), ModeFond::opaque);
  EXPECT_EQ(c->couleurfond(0), blanc);
  EXPECT_EQ(c->couleurtexte(blanc), noir);
  EXPECT_EQ(genre(stylo), Genre::stylo);
  EXPECT_EQ(genre(fonte), Genre::fonte);
}

TEST(Selection, ABitmapIsInOneContextOnlyAndNeverInAScreen) {
  auto ecran = creecontexteimage(40, 30);
  auto m1 = creecontextememoire(*ecran);
  auto m2 = creecontextememoire(*ecran);
  Garde b(creebitmap(*ecran, 8, 6)), b2(creebitmap(*ecran, 8, 6));
  EXPECT_EQ(bitmapde(*m1), nullptr);
  EXPECT_EQ(m1->selectionne(b), nullptr);  // a memory context starts without one
  EXPECT_EQ(bitmapde(*m1), b.o);
  EXPECT_EQ(m2->selectionne(b), nullptr);  // refused: already in m1
  EXPECT_EQ(bitmapde(*m2), nullptr);
  EXPECT_EQ(m1->selectionne(b2), b.o);
  EXPECT_EQ(m2->selectionne(b), nullptr);  // free again, accepted
  EXPECT_EQ(bitmapde(*m2), b.o);
  EXPECT_EQ(ecran->selectionne(b2), nullptr);  // a screen keeps its own surface
  EXPECT_EQ(tailledebitmap(bitmapde(*ecran)), (Dimension{40, 30}));
  EXPECT_EQ(tailledebitmap(b), (Dimension{8, 6}));
  EXPECT_EQ(lispixel(b, 3, 3), noir);  // new bitmaps are black
}

TEST(Selection, DeletingASelectedObjectIsSafe) {
  Toile t;
  Objet stylo = creestylo(1, rougeplat);
  t.c->selectionne(stylo);
  EXPECT_TRUE(detruitobjet(stylo));
  EXPECT_FALSE(detruitobjet(stylo));    // gone for its creator already
  EXPECT_EQ(t.c->selectionne(stylo), nullptr);  // and no longer selectable
  t.c->deplace(0, 5);
  t.c->ligne(50, 5);  // the context still draws with it
  EXPECT_EQ(t.px(20, 5), rougeplat);
  t.c->selectionne(objetstock(Stock::stylonoir));  // releases it for good (ASan checks the rest)

  // A bitmap deleted while selected keeps its pixels until its context goes.
  auto m = creecontextememoire(*t.c);
  Objet b = creebitmap(*t.c, 10, 10);
  m->selectionne(b);
  detruitobjet(b);
  Garde blanche(creebrosse(blanc));
  m->remplit({0, 0, 10, 10}, blanche);
  EXPECT_EQ(lispixel(bitmapde(*m), 5, 5), blanc);
  m.reset();

  EXPECT_TRUE(detruitobjet(objetstock(Stock::brosseblanche)));  // stock: nothing happens
  EXPECT_FALSE(detruitobjet(nullptr));
  t.c->remplit({0, 0, 2, 2}, objetstock(Stock::brosseblanche));  // still usable
}

TEST(Selection, WithoutABitmapNothingIsDrawn) {
  auto ecran = creecontexteimage(10, 10);
  auto m = creecontextememoire(*ecran);
  const Point p[] = {{0, 0}, {5, 0}, {5, 5}};
  m->polygone(p, 3);
  m->ecrittexte(0, 0, "x", 1);
  EXPECT_FALSE(m->copiebloc(0, 0, 5, 5, *ecran, 0, 0));
  EXPECT_FALSE(ecran->copiebloc(0, 0, 5, 5, *m, 0, 0));
  EXPECT_EQ(m->capacite(Capacite::largeur), 10);  // the size of the device it is compatible with
  EXPECT_EQ(m->capacite(Capacite::dpix), 96);
  EXPECT_EQ(ecran->capacite(Capacite::dpiy), 96);
  EXPECT_EQ(ecran->capacite(Capacite::hauteur), 10);
}

// ---- bitmaps and copies ------------------------------------------------------

// A 4 x 3 bitmap where every pixel has its own colour.
Objet motif() {
  Couleur p[12];
  for (int i = 0; i < 12; ++i) p[i] = rvb(static_cast<std::uint8_t>(20 * i), 0x40, static_cast<std::uint8_t>(255 - 20 * i));
  return creebitmappixels(4, 3, p);
}

TEST(Copying, BlockAndStretchInTwoSteps) {
  Toile t;
  Garde src(motif());
  auto m = creecontextememoire(*t.c);
  m->selectionne(src);
  ASSERT_TRUE(t.c->copiebloc(10, 20, 4, 3, *m, 0, 0));
  ASSERT_TRUE(t.c->etire(50, 60, 8, 6, *m, 0, 0, 4, 3));
  for (std::int32_t y = 0; y < 3; ++y)
    for (std::int32_t x = 0; x < 4; ++x) {
      const Couleur attendu = lispixel(src, x, y);
      EXPECT_EQ(t.px(10 + x, 20 + y), attendu);
      for (std::int32_t dy = 0; dy < 2; ++dy)
        for (std::int32_t dx = 0; dx < 2; ++dx) EXPECT_EQ(t.px(50 + 2 * x + dx, 60 + 2 * y + dy), attendu);
    }
  EXPECT_EQ(t.px(14, 20), blanc);
  EXPECT_EQ(t.px(58, 60), blanc);
  EXPECT_EQ(t.encre().bas, 66);

  // A part of the source, and a block reaching past the source's edge: what
  // lies outside the source is left as it was.
  Toile u;
  ASSERT_TRUE(u.c->copiebloc(0, 0, 10, 10, *m, 2, 1));
  EXPECT_EQ(u.px(0, 0), lispixel(src, 2, 1));
  EXPECT_EQ(u.px(1, 1), lispixel(src, 3, 2));
  EXPECT_EQ(u.px(2, 0), blanc);
  EXPECT_FALSE(u.c->etire(0, 0, 10, 10, *m, 0, 0, 0, 3));  // an empty source cannot be scaled
}

TEST(Copying, AThinLineSurvivesShrinking) {
  // The help pictures are shown three times smaller than they are drawn.
  Couleur p[9 * 9];
  for (int i = 0; i < 81; ++i) p[i] = i / 9 == 3 ? noir : blanc;  // row 3: not one of the rows 1, 4, 7 a plain pick would keep
  Garde src(creebitmappixels(9, 9, p));
  auto m = creecontextememoire(*creecontexteimage(3, 3));
  m->selectionne(src);
  Toile t(blanc, 3, 3);
  ASSERT_TRUE(t.c->etire(0, 0, 3, 3, *m, 0, 0, 9, 9));
  EXPECT_LT(vert(t.px(1, 1)), 0xC0);  // a clearly grey row where the line was
  EXPECT_GT(vert(t.px(1, 0)), 0xF0);
  EXPECT_GT(vert(t.px(1, 2)), 0xF0);
}

TEST(Copying, BlocksOverlapWithinOneBitmap) {
  Garde src(motif());
  auto ecran = creecontexteimage(4, 3);
  auto m = creecontextememoire(*ecran);
  m->selectionne(src);
  const Couleur a = lispixel(src, 0, 0), b = lispixel(src, 1, 0), c = lispixel(src, 2, 0);
  ASSERT_TRUE(m->copiebloc(1, 0, 3, 1, *m, 0, 0));
  EXPECT_EQ(lispixel(src, 1, 0), a);
  EXPECT_EQ(lispixel(src, 2, 0), b);
  EXPECT_EQ(lispixel(src, 3, 0), c);
}

// The help pages keep their pictures at 16 bits a pixel, written row by row:
// every level of each channel comes back near itself, the ends exactly, and
// a copy onto a full colour context shows what the bitmap reads.
TEST(Copying, CompactBitmapIsCloseAndCopyable) {
  std::vector<Couleur> p;
  for (int v = 0; v < 256; ++v) {
    const auto n = static_cast<std::uint8_t>(v), m = static_cast<std::uint8_t>(255 - v);
    p.push_back(rvb(n, m, n));
  }
  Garde src(creebitmapcompact(256, 1));
  EXPECT_EQ(lispixel(src, 7, 0), 0u);  // black until written
  ASSERT_TRUE(ecrisligne(src, 0, p.data()));
  EXPECT_FALSE(ecrisligne(src, 1, p.data()));
  ASSERT_EQ(tailledebitmap(src), (Dimension{256, 1}));
  for (int v = 0; v < 256; ++v) {
    const Couleur lu = lispixel(src, v, 0);
    EXPECT_LE(std::abs(rouge(lu) - v), 4) << v;
    EXPECT_LE(std::abs(vert(lu) - (255 - v)), 2) << v;
    EXPECT_LE(std::abs(bleu(lu) - v), 4) << v;
  }
  EXPECT_EQ(lispixel(src, 0, 0), 0x00FF00u);
  EXPECT_EQ(lispixel(src, 255, 0), 0xFF00FFu);

  Toile t(blanc, 256, 2);
  auto m = creecontextememoire(*t.c);
  m->selectionne(src);
  ASSERT_TRUE(t.c->copiebloc(0, 1, 256, 1, *m, 0, 0));
  for (int v = 0; v < 256; ++v) EXPECT_EQ(t.px(v, 1), lispixel(src, v, 0)) << v;
  EXPECT_EQ(creebitmapcompact(0, 1), nullptr);
  EXPECT_FALSE(ecrisligne(nullptr, 0, p.data()));
}

TEST(Copying, PngKeepsTheColourOrder) {
  // Red is the low byte of a platform colour: it must come out red in the file.
  Toile t(rougeplat, 4, 2);
  Garde b(creebrosse(bleuplat));
  t.c->remplit({2, 0, 4, 2}, b);
  const char* tmp = std::getenv("TAVLO_TEST_TMP");
  const std::string chemin = std::string(tmp ? tmp : "/tmp") + "/dessin_couleurs.png";
  ASSERT_TRUE(ecrispng(bitmapde(*t.c), chemin.c_str()));
  EXPECT_FALSE(ecrispng(bitmapde(*t.c), "/repertoire/absent/x.png"));
  EXPECT_FALSE(ecrispng(nullptr, chemin.c_str()));

  const internal::SurfacePtr s(cairo_image_surface_create_from_png(chemin.c_str()));
  ASSERT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS);
  const auto* p = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s.get()));
  EXPECT_EQ(p[0] & 0xFFFFFF, 0xFF0000u);  // cairo's 0xRRGGBB
  EXPECT_EQ(p[3] & 0xFFFFFF, 0x0000FFu);
  std::remove(chemin.c_str());
}

// ---- fonts -------------------------------------------------------------------

TEST(Fonte, CellHeightIsTheAskedHeight) {
  auto c = creecontexteimage(10, 10);
  for (const char* face : {"Arial", "Times New Roman"})
    for (std::int16_t h : {10, 17, 22, 27, 38}) {
      Garde f(creefonte(h, 0, 0, 0, false, face));
      c->selectionne(f);
      EXPECT_EQ(c->etendue("Hg", 2).cy, h) << face << " " << h;
    }
  c->selectionne(objetstock(Stock::fontegui));
}

TEST(Fonte, AverageWidthAndWeight) {
  // Lower-case English text averages close to the requested width, the way
  // Windows defines the average.
  static const char texte[] = "the quick brown fox jumps over the lazy dog and then sleeps";
  auto c = creecontexteimage(10, 10);
  struct Cas {
    std::int16_t h, l;
  };
  for (Cas cas : {Cas{22, 11}, Cas{38, 19}, Cas{10, 5}, Cas{17, 8}, Cas{30, 30}}) {
    Garde f(creefonte(cas.h, cas.l, 0, 200, false, "Arial"));
    c->selectionne(f);
    const Dimension d = c->etendue(texte, longueur(texte));
    EXPECT_EQ(d.cy, cas.h);
    EXPECT_NEAR(static_cast<double>(d.cx) / longueur(texte), cas.l, 0.05 * cas.l) << cas.h << "x" << cas.l;
  }
  // Width 0 keeps the face's proportions; 600 and above is the bold face.
  auto largeur = [&](std::int16_t poids, std::int16_t l) {
    Garde f(creefonte(22, l, 0, poids, false, "Arial"));
    c->selectionne(f);
    return c->etendue(texte, longueur(texte)).cx;
  };
  EXPECT_NEAR(static_cast<double>(largeur(0, 0)) / longueur(texte), 22 * 904 / 2288.0, 0.05 * 8.7);
  EXPECT_EQ(largeur(0, 0), largeur(599, 0));
  EXPECT_EQ(largeur(600, 0), largeur(1000, 0));
  EXPECT_GT(largeur(700, 0), largeur(400, 0));
  // A requested width holds for the bold face too, measured by its own average.
  EXPECT_NEAR(static_cast<double>(largeur(700, 10)) / longueur(texte), 10, 0.5);
  c->selectionne(objetstock(Stock::fontegui));
}

TEST(Fonte, KnownFacesAndTheCache) {
  internal::DescriptionFonte d;
  d.hauteur = 22;
  for (const char* face : {"Arial", "Helvetica", "arial"}) {
    d.face = face;
    EXPECT_EQ(internal::police(d)->face.famille, "Liberation Sans") << face;
  }
  // Windows averages, weighted by letter frequency, not the fonts' own field.
  EXPECT_EQ(internal::police(d)->face.moyenne, 904);
  d.poids = 700;
  EXPECT_EQ(internal::police(d)->face.moyenne, 980);
  d.poids = 0;
  d.face = "Times New Roman";
  EXPECT_EQ(internal::police(d)->face.famille, "Liberation Serif");
  EXPECT_EQ(internal::police(d)->face.moyenne, 821);
  d.poids = 700;
  EXPECT_EQ(internal::police(d)->face.moyenne, 874);

  // A font made again with the same parameters, escapement aside, is the same.
  const std::size_t avant = internal::taillecachepolices();
  d.escapement = 900;
  const auto p = internal::police(d);
  EXPECT_EQ(internal::taillecachepolices(), avant);
  EXPECT_EQ(p->fonte.get(), internal::police(d)->fonte.get());
}

// ---- text ----------------------------------------------------------------------

// Writes "H" in 30-pixel Arial at (60, 50) with the given alignment; returns the ink.
Rect encredeH(std::uint16_t drapeaux, const char* texte = "H", std::int16_t escapement = 0) {
  Toile t;
  Garde f(creefonte(30, 0, escapement, 0, false, "Arial"));
  t.c->selectionne(f);
  t.c->modefond(ModeFond::transparent);
  t.c->alignement(drapeaux);
  t.c->ecrittexte(60, 50, texte, longueur(texte));
  t.c->selectionne(objetstock(Stock::fontegui));
  return t.encre();
}

TEST(Texte, VerticalAlignment) {
  const Rect haut = encredeH(ALIGNE_HAUT), base = encredeH(ALIGNE_BASELINE), bas = encredeH(ALIGNE_BAS);
  // Top: the cell starts at y, and a capital stands below its internal leading.
  EXPECT_GT(haut.haut, 50);
  EXPECT_LE(haut.bas, 80);
  // Baseline: the letter stands on y.
  EXPECT_LE(base.bas, 51);
  EXPECT_GE(base.bas, 49);
  // Bottom: the whole cell, descent included, is above y.
  EXPECT_LE(bas.bas, 50 - 4);
  EXPECT_EQ(haut.bas - haut.haut, base.bas - base.haut);
  // The three differ by the ascent (24.3 for a 30-pixel Arial cell) and the descent.
  EXPECT_NEAR(haut.haut - base.haut, 24, 1);
  EXPECT_NEAR(haut.haut - bas.haut, 30, 1);
}

TEST(Texte, HorizontalAlignment) {
  const Rect gauche = encredeH(ALIGNE_GAUCHE), droite = encredeH(ALIGNE_DROITE),
             centre = encredeH(ALIGNE_CENTRE);
  EXPECT_GE(gauche.gauche, 60);
  EXPECT_LE(gauche.gauche, 64);  // the H's left side bearing
  EXPECT_LE(droite.droite, 60);
  EXPECT_GE(droite.droite, 56);
  // Centred: the ink is centred on x within a pixel (H is symmetric).
  EXPECT_NEAR((centre.gauche + centre.droite) / 2.0, 60, 1.0);
}

TEST(Texte, NinetyDegreeEscapementGoesUp) {
  const Rect droit = encredeH(ALIGNE_HAUT, "HH");
  const Rect monte = encredeH(ALIGNE_HAUT, "HH", 900);
  EXPECT_GT(droit.droite - droit.gauche, droit.bas - droit.haut);
  EXPECT_GT(monte.bas - monte.haut, monte.droite - monte.gauche);
  // Turned counter-clockwise about the point: the text runs up from y and
  // its top edge (the cell's) lies on x, the letters to its right.
  EXPECT_LE(monte.bas, 50);
  EXPECT_GT(monte.gauche, 60);
  EXPECT_LE(monte.droite, 60 + 30);
  EXPECT_NEAR(monte.bas - monte.haut, droit.droite - droit.gauche, 2);
}

TEST(Texte, OpaqueOrTransparentBackgroundAndColour) {
  for (ModeFond mode : {ModeFond::opaque, ModeFond::transparent}) {
    Toile t(bleuplat);
    Garde f(creefonte(30, 0, 0, 0, false, "Arial"));
    t.c->selectionne(f);
    t.c->modefond(mode);
    t.c->couleurfond(vertplat);
    t.c->couleurtexte(rougeplat);
    t.c->ecrittexte(10, 10, "HH", 2);
    const Dimension e = t.c->etendue("HH", 2);
    t.c->selectionne(objetstock(Stock::fontegui));
    // The cell's top-left corner is above the capitals: background only.
    EXPECT_EQ(t.px(10, 10), mode == ModeFond::opaque ? vertplat : bleuplat);
    EXPECT_EQ(t.px(10 + e.cx - 1, 10 + e.cy - 1), mode == ModeFond::opaque ? vertplat : bleuplat);
    EXPECT_EQ(t.px(10 + e.cx + 1, 10), bleuplat);  // nothing beyond the cell
    // The stems of the H are solid text colour: red, the low byte.
    int rouges = 0;
    for (std::int32_t x = 10; x < 10 + e.cx; ++x) rouges += t.px(x, 10 + 15) == rougeplat;
    EXPECT_GE(rouges, 4);
  }
}

TEST(Texte, EAcuteIn1252) {
  // 0xE9 is "é" in Windows-1252: an "e" (same advance, same body) with an
  // accent above it, not a missing-glyph box or two characters.
  auto encre = [](const char* s) {
    Toile t;
    Garde f(creefonte(38, 0, 0, 0, false, "Arial"));
    t.c->selectionne(f);
    t.c->ecrittexte(20, 20, s, 1);
    const Dimension d = t.c->etendue(s, 1);
    t.c->selectionne(objetstock(Stock::fontegui));
    std::string pixels;
    for (std::int32_t y = 0; y < 100; ++y)
      for (std::int32_t x = 0; x < 120; ++x) pixels += t.px(x, y) == blanc ? '.' : '#';
    return std::make_pair(d, pixels);
  };
  const auto [de, e] = encre("e");
  const auto [deaigu, eaigu] = encre("\xE9");
  EXPECT_EQ(deaigu, de);
  const std::size_t debut = e.find('#');
  ASSERT_NE(debut, std::string::npos);
  const std::size_t ligne = debut / 120 * 120;
  EXPECT_EQ(eaigu.substr(ligne), e.substr(ligne));              // same body
  EXPECT_NE(eaigu.substr(0, ligne).find('#'), std::string::npos);  // plus ink above it
}

// Single characters come from kept images after their first drawing; they
// must leave the very pixels cairo leaves, over any background, cut at any
// edge, in every size, weight, alignment and colour the game uses and more.
// A scene drawn with and without the images is compared word for word.
std::vector<std::uint32_t> scene(cairo_format_t format, bool images) {
  internal::cacheglyphes(images);
  constexpr int l = 160, h = 120;
  internal::SurfacePtr image(cairo_image_surface_create(format, l, h));
  cairo_surface_flush(image.get());
  unsigned char* donnees = cairo_image_surface_get_data(image.get());
  const int pas = cairo_image_surface_get_stride(image.get());
  // A background that differs at every pixel, partly see-through when it can be
  // (premultiplied: no channel above the alpha).
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) {
      const std::uint32_t a = format == CAIRO_FORMAT_ARGB32 ? 128 + (x * 5 + y * 3) % 128 : 255;
      const std::uint32_t r = (x * 7 + y) % (a + 1), v = (y * 11 + x * 3) % (a + 1), b = (x ^ y) % (a + 1);
      reinterpret_cast<std::uint32_t*>(donnees + y * pas)[x] = a << 24 | r << 16 | v << 8 | b;
    }
  cairo_surface_mark_dirty(image.get());
  {
    auto c = internal::contextesur(image.get());
    c->modefond(ModeFond::transparent);
    const Point places[] = {{40, 30}, {41, 30}, {40, 31}, {-3, 5}, {155, 118}, {80, -6}, {2, 60}};
    int k = 0;
    for (const std::int16_t taille : {9, 14, 22, 37, 61})
      for (const std::int16_t poids : {200, 700})
        for (const std::int16_t largeur : {std::int16_t(0), std::int16_t(taille / 2)}) {
          Garde f(creefonte(taille, largeur, 0, poids, false, "Arial"));
          c->selectionne(f);
          for (const std::uint16_t aligne : {ALIGNE_GAUCHE | ALIGNE_HAUT, ALIGNE_CENTRE | ALIGNE_HAUT,
                                             ALIGNE_DROITE | ALIGNE_BAS, ALIGNE_CENTRE | ALIGNE_BASELINE}) {
            c->alignement(aligne);
            for (const Couleur couleur : {noir, 0xFF00FFu, 0xC00000u, 0x808080u}) {
              c->couleurtexte(couleur);
              for (const char* texte : {"0", "1", "3", "6", "H", "g", "\xE9", " "}) {
                const Point& p = places[k++ % std::size(places)];
                // twice: the second copy comes from the kept image
                c->ecrittexte(p.x, p.y, texte, 1);
                c->ecrittexte(p.x + 9, p.y + 4, texte, 1);
              }
            }
          }
          c->selectionne(objetstock(Stock::fontegui));
        }
  }
  cairo_surface_flush(image.get());
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < h; ++y) {
    const auto* ligne = reinterpret_cast<const std::uint32_t*>(donnees + y * pas);
    // RGB24 leaves its top byte to whoever writes it
    for (int x = 0; x < l; ++x) pixels.push_back(format == CAIRO_FORMAT_RGB24 ? ligne[x] & 0xFFFFFF : ligne[x]);
  }
  internal::cacheglyphes(true);
  return pixels;
}

TEST(Texte, KeptGlyphImagesGiveCairosPixels) {
  for (const cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
    const std::vector<std::uint32_t> cairo = scene(format, false);
    const std::vector<std::uint32_t> gardees = scene(format, true);
    ASSERT_EQ(cairo.size(), gardees.size());
    std::size_t differents = 0, premier = 0;
    for (std::size_t i = 0; i < cairo.size(); ++i)
      if (cairo[i] != gardees[i] && differents++ == 0) premier = i;
    EXPECT_EQ(differents, 0u) << "format " << format << ", first at (" << premier % 160 << ", "
                              << premier / 160 << ")";
    EXPECT_GT(internal::tailleglyphes(), 0u);
  }
}

// Segments and ellipses come from kept footprints after their first drawing:
// the same pixels as cairo's, wherever they lie, cut at any edge.
std::vector<Couleur> formes(bool empreintes) {
  internal::cacheglyphes(empreintes);
  Toile t(blanc, 160, 120);
  int k = 0;
  const Point places[] = {{40, 30}, {41, 31}, {-4, 50}, {150, 110}, {77, -3}, {5, 117}, {100, 60}};
  for (const std::int16_t largeur : {1, 2, 3, 4, 7}) {
    Garde stylo(creestylo(largeur, 0x000080 + 0x101000u * static_cast<Couleur>(largeur)));
    Garde brosse(creebrosse(0x00C0C0));
    t.c->selectionne(stylo);
    for (const Point d : {Point{0, 0}, Point{10, 0}, Point{0, -12}, Point{17, 9}, Point{-35, 20},
                          Point{-6, -41}, Point{25, 43}, Point{1, 60}, Point{-70, 1}}) {
      for (int fois = 0; fois < 2; ++fois) {
        const Point& p = places[k++ % std::size(places)];
        t.c->deplace(p.x, p.y);
        t.c->ligne(p.x + d.x, p.y + d.y);
      }
    }
    for (const Point boite : {Point{1, 1}, Point{2, 2}, Point{7, 7}, Point{8, 8}, Point{13, 6},
                              Point{20, 31}, Point{40, 40}}) {
      for (int fois = 0; fois < 4; ++fois) {
        t.c->selectionne(fois % 2 ? objetstock(Stock::brossevide) : Objet(brosse));
        const Point& p = places[k++ % std::size(places)];
        t.c->ellipse(p.x, p.y, p.x + boite.x, p.y + boite.y);
      }
    }
    t.c->selectionne(objetstock(Stock::brosseblanche));
    t.c->selectionne(objetstock(Stock::stylonoir));
  }
  std::vector<Couleur> pixels;
  for (std::int32_t y = 0; y < 120; ++y)
    for (std::int32_t x = 0; x < 160; ++x) pixels.push_back(t.px(x, y));
  internal::cacheglyphes(true);
  return pixels;
}

TEST(Dessin, KeptFootprintsOfLinesAndEllipsesGiveCairosPixels) {
  const std::vector<Couleur> cairo = formes(false);
  const std::vector<Couleur> gardees = formes(true);
  ASSERT_EQ(cairo.size(), gardees.size());
  std::size_t differents = 0, premier = 0;
  for (std::size_t i = 0; i < cairo.size(); ++i)
    if (cairo[i] != gardees[i] && differents++ == 0) premier = i;
  EXPECT_EQ(differents, 0u) << "first at (" << premier % 160 << ", " << premier / 160 << ")";
  EXPECT_GT(internal::tailleempreintes(), 0u);
}

// The images kept are bounded: past the bound the cache starts again.
TEST(Texte, KeptImagesStayFewerThanABound) {
  Toile t;
  t.c->modefond(ModeFond::transparent);
  Garde f(creefonte(12, 0, 0, 0, false, "Arial"));
  t.c->selectionne(f);
  for (Couleur couleur = 0; couleur < 2000; ++couleur) {
    t.c->couleurtexte(couleur);
    t.c->ecrittexte(10, 10, "5", 1);
  }
  t.c->selectionne(objetstock(Stock::fontegui));
  EXPECT_GT(internal::tailleglyphes(), 0u);
  EXPECT_LE(internal::tailleglyphes(), 1024u);
}

// ---- a context over a window's image ---------------------------------------

TEST(Surface, DrawsIntoTheImageItIsGivenAndKeepsItAlive) {
  internal::SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30));
  auto c = internal::contextesur(image.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->capacite(Capacite::largeur), 40);
  EXPECT_EQ(c->capacite(Capacite::hauteur), 30);
  // A memory context and a copy, as the game paints: into a buffer, then one block.
  auto memoire = creecontextememoire(*c);
  Garde tampon(creebitmap(*c, 40, 30));
  memoire->selectionne(tampon);
  Garde rouge(creebrosse(rougeplat));
  memoire->remplit({0, 0, 40, 30}, rouge);
  ASSERT_TRUE(c->copiebloc(5, 5, 10, 10, *memoire, 0, 0));
  memoire->selectionne(objetstock(Stock::brosseblanche));  // nothing else holds the buffer
  cairo_surface_flush(image.get());
  auto px = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.get()) +
                                                  y * cairo_image_surface_get_stride(image.get()))[x] &
           0xFFFFFF;
  };
  EXPECT_EQ(px(5, 5), 0xFF0000u);
  EXPECT_EQ(px(14, 14), 0xFF0000u);
  EXPECT_EQ(px(15, 15), 0u);
  // The caller's image may go first: the context draws on into its own
  // reference, and releases it when it goes.
  cairo_surface_t* brut = cairo_surface_reference(image.get());
  image.reset();
  c->remplit({0, 0, 1, 1}, rouge);
  c.reset();
  EXPECT_EQ(cairo_surface_get_reference_count(brut), 1u);
  cairo_surface_flush(brut);
  EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(brut)) & 0xFFFFFF, 0xFF0000u);
  cairo_surface_destroy(brut);
}

TEST(Surface, RefusesWhatIsNotAnImageToDrawOn) {
  EXPECT_FALSE(internal::contextesur(nullptr));
  internal::SurfacePtr a1(cairo_image_surface_create(CAIRO_FORMAT_A1, 10, 10));
  EXPECT_FALSE(internal::contextesur(a1.get()));
  internal::SurfacePtr vide(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 10));
  EXPECT_FALSE(internal::contextesur(vide.get()));
}

// A new window image takes its colour before the first thing drawn on it or
// read from it, or when the paint ends; a paint given up (its window was
// resized, it is done again) draws nothing more and leaves a new image
// untouched.
TEST(Surface, ANewImageTakesItsColourFirstUnlessThePaintIsGivenUp) {
  constexpr Couleur gris = rvb(240, 240, 240);
  auto pixel = [](cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                  y * cairo_image_surface_get_stride(s))[x] &
           0xFFFFFF;
  };
  Garde rouge(creebrosse(rougeplat));
  struct Cas {
    const char* nom;
    std::function<void(Contexte&)> paint;
    Couleur coin, centre;  // (0, 0) and (10, 10) afterwards
  };
  const Cas cas[] = {
      {"nothing drawn", [](Contexte&) {}, gris, gris},
      {"drawn on", [&](Contexte& c) { c.remplit({8, 8, 12, 12}, rouge); }, gris, 0xFF0000u},
      {"given up first", [](Contexte& c) { internal::abandonne(c); }, 0u, 0u},
      {"given up after drawing",
       [&](Contexte& c) {
         c.remplit({8, 8, 12, 12}, rouge);
         internal::abandonne(c);
         c.remplit({0, 0, 2, 2}, rouge);
       },
       gris, 0xFF0000u},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    internal::SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 20));
    auto c = internal::contextesur(image.get(), gris);
    ASSERT_TRUE(c);
    k.paint(*c);
    internal::acheve(*c);
    EXPECT_EQ(pixel(image.get(), 0, 0), k.coin);
    EXPECT_EQ(pixel(image.get(), 10, 10), k.centre);
  }
  // Read before anything is drawn on it, it is read in its colour.
  internal::SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 20));
  auto ecran = internal::contextesur(image.get(), gris);
  auto memoire = creecontextememoire(*ecran);
  Garde tampon(creebitmap(*ecran, 20, 20));
  memoire->selectionne(tampon);
  ASSERT_TRUE(memoire->copiebloc(0, 0, 20, 20, *ecran, 0, 0));
  memoire->selectionne(objetstock(Stock::brosseblanche));
  EXPECT_EQ(lispixel(tampon, 5, 5), gris);
}

}  // namespace
}  // namespace tavlo
