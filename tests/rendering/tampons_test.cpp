// The off-screen buffers: what each holds, the cascade of releases, and the
// size check.
#include <gtest/gtest.h>

#include "outils.h"

namespace {

using namespace rendutest;

class Buffers : public Propre {
protected:
  void SetUp() override {
    Propre::SetUp();
    fenetre = suivi(creecontexteimage(120, 80));
  }
  ContexteSuivi fenetre;
  Tampons t;
};

TEST_F(Buffers, BackgroundStartsAsTheScreenColourInsideABlackBorder) {
  t.faitfond(*fenetre, {120, 80});
  ASSERT_TRUE(t.fondexiste());
  EXPECT_FALSE(t.imageexiste());
  EXPECT_EQ(tailledebitmap(t.fond()), (Dimension{120, 80}));
  EXPECT_EQ(t.client(), (Dimension{120, 80}));
  EXPECT_EQ(lispixel(t.fond(), 60, 40), coulecran);
  EXPECT_EQ(lispixel(t.fond(), 1, 1), coulecran);
  EXPECT_EQ(lispixel(t.fond(), 0, 0), 0x000000u);
  EXPECT_EQ(lispixel(t.fond(), 119, 79), 0x000000u);
  EXPECT_EQ(lispixel(t.fond(), 60, 0), 0x000000u);
}

TEST_F(Buffers, EachLayerIsACopyOfTheOneBelowMadeOnDemand) {
  t.faitimage(*fenetre, {120, 80});  // makes the background first
  ASSERT_TRUE(t.fondexiste() && t.imageexiste());
  EXPECT_EQ(lispixel(t.fond(), 60, 40), coulecran);
  EXPECT_EQ(lispixel(t.image(), 60, 40), coulecran);
  EXPECT_EQ(lispixel(t.image(), 0, 0), 0x000000u);

  // a new frame is the background again, whatever the last one was drawn
  // with, in the same bitmap; the background stays
  const Objet fond = t.fond(), image = t.image();
  {
    ContexteSuivi dessus = suivi(creecontextememoire(*fenetre));
    dessus->selectionne(image);
    Objet rouge = creebrosse(rvb(255, 0, 0));
    dessus->remplit({0, 0, 120, 80}, rouge);
    detruitobjet(rouge);
  }
  ASSERT_EQ(lispixel(image, 60, 40), rvb(255, 0, 0));
  t.faitimage(*fenetre, {120, 80});
  EXPECT_EQ(t.fond(), fond);
  EXPECT_EQ(t.image(), image);
  EXPECT_EQ(lispixel(t.image(), 60, 40), coulecran);
  EXPECT_EQ(lispixel(t.image(), 0, 0), 0x000000u);
}

TEST_F(Buffers, AFrameDrawnInTheWindowsOwnImageTakesTheBackgroundAndNoBitmap) {
  t.faitimage(*fenetre, {120, 80});
  const Objet fond = t.fond();
  // the window's image, red all over, takes the background whole
  Objet rouge = creebrosse(rvb(255, 0, 0));
  fenetre->remplit({0, 0, 120, 80}, rouge);
  detruitobjet(rouge);
  std::unique_ptr<Contexte> jumeau = contextejumeau(*fenetre);
  ASSERT_NE(jumeau, nullptr);
  t.copiefond(*fenetre, {120, 80}, *jumeau);
  EXPECT_FALSE(t.imageexiste());
  EXPECT_EQ(t.fond(), fond);
  EXPECT_EQ(lispixel(bitmapde(*fenetre), 60, 40), coulecran);
  EXPECT_EQ(lispixel(bitmapde(*fenetre), 119, 79), 0x000000u);
}

TEST_F(Buffers, ReleasesCascadeUpward) {
  const struct {
    void (Tampons::*libere)();
    bool fond, image;
  } cas[] = {
      {&Tampons::libereimage, true, false},
      {&Tampons::liberefond, false, false},
      {&Tampons::liberetout, false, false},
  };
  for (const auto& k : cas) {
    t.faitimage(*fenetre, {120, 80});
    (t.*k.libere)();
    EXPECT_EQ(t.fondexiste(), k.fond);
    EXPECT_EQ(t.imageexiste(), k.image);
    (t.*k.libere)();  // releasing what is absent does nothing
  }
}

TEST_F(Buffers, SizeCheckReleasesEverythingOnlyWhenTheSizeMoved) {
  EXPECT_TRUE(t.verifietaille({120, 80}));  // none remembered yet
  t.faitimage(*fenetre, {120, 80});
  const Objet fond = t.fond();

  EXPECT_FALSE(t.verifietaille({120, 80}));
  EXPECT_EQ(t.fond(), fond);
  EXPECT_TRUE(t.imageexiste());

  // the height alone: both go, and the next background has the new size
  EXPECT_TRUE(t.verifietaille({120, 81}));
  EXPECT_FALSE(t.fondexiste());
  EXPECT_FALSE(t.imageexiste());
  EXPECT_EQ(t.client(), (Dimension{120, 81}));
  t.faitimage(*fenetre, {120, 81});
  EXPECT_EQ(tailledebitmap(t.fond()), (Dimension{120, 81}));
  EXPECT_EQ(tailledebitmap(t.image()), (Dimension{120, 81}));
}

}  // namespace
