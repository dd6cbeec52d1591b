// Regions: pixels of polygons by the even-odd rule, union and intersection
// kept in one canonical form.
#include <gtest/gtest.h>

#include "platform/region.h"

namespace tavlo {
namespace {

TEST(Region, PolygonsTakeThePixelsWhoseCentreIsInside) {
  // A closed square outline, first point repeated: 10 x 10 pixels.
  const Point carre[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const Region r = Region::polygone(carre, 5);
  EXPECT_EQ(r, Region::rectangle(0, 0, 10, 10));
  EXPECT_EQ(r.aire(), 100);
  EXPECT_TRUE(r.contient(9, 9));
  EXPECT_FALSE(r.contient(10, 5));
  // A triangle: row y holds the pixels left of the diagonal x = y.
  const Point tri[] = {{0, 0}, {8, 8}, {0, 8}};
  const Region t = Region::polygone(tri, 3);
  EXPECT_EQ(t.aire(), 0 + 1 + 2 + 3 + 4 + 5 + 6 + 7);  // row y: y pixels
  EXPECT_TRUE(t.contient(0, 7));
  EXPECT_FALSE(t.contient(7, 0));
  // Alternate filling: a self-crossing outline leaves its inner overlap out.
  const Point etoile[] = {{0, 0}, {20, 0}, {20, 10}, {5, 10}, {5, 5}, {15, 5}, {15, 20}, {0, 20}};
  const Region e = Region::polygone(etoile, 8);
  EXPECT_FALSE(e.contient(10, 7));
  EXPECT_TRUE(e.contient(2, 7));
}

TEST(Region, UnionAndIntersectionAreCanonical) {
  Region a = Region::rectangle(0, 0, 10, 10);
  a.unit(Region::rectangle(10, 0, 5, 10));  // touching spans merge
  EXPECT_EQ(a, Region::rectangle(0, 0, 15, 10));
  a.coupe(Region::rectangle(5, 5, 100, 100));
  EXPECT_EQ(a, Region::rectangle(5, 5, 10, 5));
  EXPECT_EQ((Rect{5, 5, 15, 10}), a.englobant());
  a.coupe(Region::rectangle(50, 50, 5, 5));
  EXPECT_TRUE(a.estvide());
  EXPECT_EQ(Rect{}, a.englobant());
  Region b = Region::rectangle(0, 0, 4, 2);
  b.unit(Region::rectangle(6, 1, 2, 2));
  EXPECT_EQ(b.bandes().size(), 4u);  // (0: 0-4) (1: 0-4, 6-8) (2: 6-8)
  EXPECT_EQ(b.aire(), 12);
}

}  // namespace
}  // namespace tavlo
