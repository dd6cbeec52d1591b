// The help pages drawn as the window draws them: onto an 800 x 600 image
// through the grid canvas, with pixel probes for the picture, the texts at
// their positions, and the page number.
#include "shell/pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "drawing/bmp.h"
#include "drawing/porteur.h"
#include "rendering/affichage.h"
#include "rendering/surcouches.h"
#include "shell/planpages.h"
#include "shell/textespages.h"

namespace tavlo {
namespace {

// Whether two rectangles share a pixel once a is grown by marge on every side.
bool touche(const Rect& a, const Rect& b, int marge) {
  return a.gauche - marge < b.droite && b.gauche < a.droite + marge && a.haut - marge < b.bas &&
         b.haut < a.bas + marge;
}

// Whether a lies inside b shrunk by marge on every side.
bool dedans(const Rect& a, const Rect& b, int marge) {
  return a.gauche >= b.gauche + marge && a.droite <= b.droite - marge && a.haut >= b.haut + marge &&
         a.bas <= b.bas - marge;
}

std::string vu(const Rect& r) {
  return "(" + std::to_string(r.gauche) + ", " + std::to_string(r.haut) + ")-(" + std::to_string(r.droite) +
         ", " + std::to_string(r.bas) + ")";
}

bool proche(Couleur a, Couleur b, int ecart) {
  return std::abs(rouge(a) - rouge(b)) <= ecart && std::abs(vert(a) - vert(b)) <= ecart &&
         std::abs(bleu(a) - bleu(b)) <= ecart;
}

const BitmapStocke* stocke(std::int16_t n) {
  for (const BitmapStocke& b : imagespages())
    if (b.numero == n) return &b;
  return nullptr;
}

TEST(Pages, TheNinePicturesRead) {
  EXPECT_EQ(imagespages().size(), 9u);
  for (std::int16_t n = 1; n <= 9; ++n) {
    const BitmapStocke* b = stocke(n);
    ASSERT_NE(b, nullptr) << n;
    PixelsBmp p;
    ASSERT_TRUE(litbmp({b->octets, b->taille}, p)) << n;
    EXPECT_EQ(p.largeur, 2364);
    EXPECT_EQ(p.hauteur, 1771);
    // RLE8 with a palette: far smaller than its pixels.
    EXPECT_EQ(b->octets[30], 1) << n;
    EXPECT_LT(b->taille, std::size_t{2364} * 1771 / 4) << n;
  }
}

// The window in the page mode: an 800 x 600 client area, the grid canvas on
// its paint context, the display state as the shell starts it.
class Page : public ::testing::Test {
protected:
  void SetUp() override {
    etataffichage = EtatAffichage{};
    c.installe(*fenetre, "ecran");
    c.hdc = fenetre.get();
  }
  void TearDown() override {
    c.hdc = nullptr;
    canevascour = nullptr;
    etataffichage = EtatAffichage{};
  }

  Couleur px(int x, int y) const { return lispixel(bitmapde(*fenetre), x, y); }

  // Pixels within the box that are near the colour.
  int compte(int x0, int y0, int x1, int y1, Couleur couleur, int ecart) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += proche(px(x, y), couleur, ecart) ? 1 : 0;
    return n;
  }

  // Every text line of page n has ink of its colour at its place: the
  // start of a left-aligned line, the middle of a centred one.
  void textespresents(std::int16_t n) {
    Couleur couleur = 0;
    int lignes = 0;
    for (const LignePage& l : lignespage(n)) {
      if (l.genre == LignePage::Genre::crayon) couleur = l.couleur;
      if (l.genre != LignePage::Genre::texte || l.texte.empty()) continue;
      const int x = 400 + c.mmpixx(l.x), y = 300 - c.mmpixy(l.y);
      const int x0 = l.centre ? x - 12 : x, h = c.mmpixx(l.taille) / 3;
      EXPECT_GT(compte(x0, y - h, x0 + 24, y + h, couleur, 60), 3)
          << "page " << n << ": " << l.texte;
      ++lignes;
    }
    EXPECT_GT(lignes, 16) << n;
  }

  // The pixels one text line changes, drawn alone on the plain page with the
  // pen and face in force: the smallest rectangle that holds them.
  Rect encre(const LignePage& l) {
    const Couleur couleur = etataffichage.coulcrayon;
    crayon(1, coulpage);
    brossecour(coulpage);
    c.rectourne(0, 0, 0, LARGEURPAGE, HAUTEURPAGE);
    crayon(1, couleur);
    executeligne(l);
    const int y = 300 - c.mmpixy(l.y), h = c.mmpixx(l.taille);
    Rect r{LARGEURPAGE, HAUTEURPAGE, 0, 0};
    for (int v = std::max(0, y - 2 * h); v < std::min<int>(HAUTEURPAGE, y + 2 * h); ++v)
      for (int x = 0; x < LARGEURPAGE; ++x)
        if (px(x, v) != coulpage) r = {std::min(r.gauche, x), std::min(r.haut, v),
                                       std::max(r.droite, x + 1), std::max(r.bas, v + 1)};
    return r;
  }

  // The number in the top right corner, black.
  void numero(std::int16_t n) { EXPECT_GT(compte(760, 8, 790, 42, 0, 60), 20) << n; }

  ContexteSuivi fenetre = suivi(creecontexteimage(LARGEURPAGE, HAUTEURPAGE));
  Canevas c;
};

TEST_F(Page, EveryPageShowsItsPictureTextsAndNumber) {
  Pages pages(imagespages());
  for (std::int16_t n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    pages.dessine(n, c);
    const Image& im = pages.image(n);
    ASSERT_TRUE(im.charge());
    EXPECT_EQ(im.largeur(), 2364);
    EXPECT_EQ(tailledebitmap(im.bitmap()), (Dimension{800, 600}));
    // The picture covers the page one pixel for one: away from the texts
    // the page is the picture, and the picture is not a blank page.
    int egaux = 0, vides = 0, total = 0;
    for (int y = 0; y < 600; y += 7)
      for (int x = 0; x < 420; x += 7) {
        egaux += px(x, y) == lispixel(im.bitmap(), x, y);
        vides += px(x, y) == coulpage;
        ++total;
      }
    EXPECT_GT(egaux, total * 9 / 10);
    EXPECT_LT(vides, total * 9 / 10);
    textespresents(n);
    numero(n);
  }
}

TEST_F(Page, ThePageButtonsHideNothing) {
  // R, < and > sit over the page (client rectangles of the panel): what is
  // under them, with a little room around, is plain page or plain frame.
  struct Bouton {
    const char* nom;
    int x, y;
    bool (*montre)(std::int16_t);
  };
  const Bouton boutons[] = {
      {"R", 30, 490, [](std::int16_t) { return true; }},
      {"<", 30, 530, [](std::int16_t n) { return n > 1; }},
      {">", 730, 530, [](std::int16_t n) { return n < 9; }},
  };
  Pages pages(imagespages());
  for (std::int16_t n = 1; n <= 9; ++n) {
    pages.dessine(n, c);
    for (const Bouton& b : boutons) {
      if (!b.montre(n)) continue;
      const Couleur fond = px(b.x - 4, b.y - 4);
      const int pareils = compte(b.x - 4, b.y - 4, b.x + 33, b.y + 33, fond, 0);
      EXPECT_EQ(pareils, 38 * 38) << "page " << n << ", button " << b.nom;
    }
  }
}

// The frames the pictures draw are where the page buttons and the texts
// expect them: no button meets a frame, and every line keeps a few pixels
// from the edges of the part of its frame it is written in (the title band,
// or the room below it), or from every frame when it is written over the
// picture.
TEST_F(Page, TheButtonsMeetNoFrameAndEveryLineKeepsWithinItsOwn) {
  constexpr int MARGE = 5, MARGEBANDEAU = 2;
  const struct {
    const char* nom;
    Rect r;
  } boutons[] = {{"<", BOUTONPAGEPREC}, {">", BOUTONPAGESUIV}, {"R", BOUTONRETOUR}};
  for (const auto& b : boutons)
    for (const CadrePage& f : CADRESPAGE)
      EXPECT_FALSE(touche(b.r, f.cadre, MARGE)) << "button " << b.nom << " " << vu(b.r) << ", frame " << vu(f.cadre);

  Pages pages(imagespages());
  for (std::int16_t n = 1; n <= 9; ++n) {
    SCOPED_TRACE(testing::Message() << "page " << n);
    pages.dessine(n, c);
    // The picture's frames: an outline on the rectangle's edge, white
    // within it, plain page around it (the picture is stored larger and
    // shrunk back, which blurs an edge by a pixel).
    for (const CadrePage& f : CADRESPAGE) {
      const Rect& r = f.cadre;
      const int xm = (r.gauche + r.droite) / 2, ym = (r.haut + r.bas) / 2, e = CadrePage::BORD;
      for (const Point p : {Point{r.gauche, ym}, Point{r.droite - 1, ym}, Point{xm, r.haut}, Point{xm, r.bas - 1}}) {
        EXPECT_FALSE(proche(px(p.x, p.y), coulpage, 8)) << p.x << ", " << p.y;
        EXPECT_FALSE(proche(px(p.x, p.y), 0xFFFFFF, 8)) << p.x << ", " << p.y;
      }
      for (const Point p : {Point{r.gauche + e + 1, ym}, Point{r.droite - e - 2, ym}, Point{xm, r.bas - e - 2}})
        EXPECT_TRUE(proche(px(p.x, p.y), 0xFFFFFF, 8)) << p.x << ", " << p.y;
      for (const Point p : {Point{r.gauche - 2, ym}, Point{r.droite + 1, ym}, Point{xm, r.haut - 2}, Point{xm, r.bas + 1}})
        EXPECT_TRUE(proche(px(p.x, p.y), coulpage, 8)) << p.x << ", " << p.y;
    }
    for (const LignePage& l : lignespage(n)) {
      if (l.genre != LignePage::Genre::texte) {
        executeligne(l);
        continue;
      }
      if (l.texte.empty()) continue;
      const Rect e = encre(l);
      ASSERT_LT(e.gauche, e.droite) << l.texte;
      const Point a{400 + c.mmpixx(l.x), 300 - c.mmpixy(l.y)};
      std::optional<Rect> zone;
      int marge = MARGE;
      for (const CadrePage& f : CADRESPAGE)
        for (const Rect& z : {f.bandeau(), f.corps()})
          if (a.x >= z.gauche && a.x < z.droite && a.y >= z.haut && a.y < z.bas) {
            zone = z;
            marge = z == f.bandeau() ? MARGEBANDEAU : MARGE;
          }
      if (zone) {
        EXPECT_TRUE(dedans(e, *zone, marge)) << l.texte << ": " << vu(e) << " in " << vu(*zone);
      } else {
        for (const CadrePage& f : CADRESPAGE)
          EXPECT_FALSE(touche(e, f.cadre, MARGE)) << l.texte << ": " << vu(e) << ", frame " << vu(f.cadre);
      }
    }
  }
}

TEST_F(Page, WithoutItsPictureAPageKeepsItsTexts) {
  // A table without picture 4: the page is cyan under its texts, and the
  // picture is tried again at the next showing.
  std::vector<BitmapStocke> sans;
  for (const BitmapStocke& b : imagespages())
    if (b.numero != 4) sans.push_back(b);
  Pages pages(sans);
  for (int fois = 0; fois < 2; ++fois) {
    pages.dessine(4, c);
    EXPECT_FALSE(pages.image(4).charge());
    EXPECT_EQ(compte(0, 0, 419, 599, coulpage, 0), 420 * 600);
    textespresents(4);
    numero(4);
  }
  EXPECT_FALSE(pages.image(3).charge());  // loaded only when its page is shown
  pages.dessine(3, c);
  EXPECT_TRUE(pages.image(3).charge());
}

TEST_F(Page, ALoadedPictureStaysAndTheCanvasStaysOnThePage) {
  Pages pages(imagespages());
  pages.dessine(2, c);
  const Objet premiere = pages.image(2).bitmap();
  const std::vector<Couleur> avant = [&] {
    std::vector<Couleur> v;
    for (int y = 0; y < 600; y += 3)
      for (int x = 0; x < 800; x += 3) v.push_back(px(x, y));
    return v;
  }();
  pages.dessine(5, c);
  pages.dessine(2, c);
  EXPECT_EQ(pages.image(2).bitmap(), premiere);
  std::size_t k = 0;
  for (int y = 0; y < 600; y += 3)
    for (int x = 0; x < 800; x += 3) ASSERT_EQ(px(x, y), avant[k++]) << x << ", " << y;

  EXPECT_EQ(canevascour, &c);
  EXPECT_EQ(c.dpix(), 100);
  EXPECT_EQ(c.dpiy(), 100);
  EXPECT_EQ(c.origx(), 400);
  EXPECT_EQ(c.origy(), 300);
  EXPECT_STREQ(etataffichage.police.texte(), "Helvetica");
  EXPECT_EQ(etataffichage.coulcrayon, 0u);
}

TEST_F(Page, OutsideTheNinePagesOnlyTheBackgroundAndNumber) {
  Pages pages(imagespages());
  pages.dessine(10, c);
  EXPECT_FALSE(pages.image(10).charge());
  EXPECT_EQ(compte(0, 0, 700, 599, coulpage, 0), 701 * 600);
  numero(10);
}

TEST_F(Page, DessinepageDrawsTheProgramsPages) {
  dessinepage(7, c);
  EXPECT_TRUE(pages().image(7).charge());
  numero(7);
}

}  // namespace
}  // namespace tavlo
