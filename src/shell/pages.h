// The help pages: nine pages that teach the game, each a picture of the game
// (bitmap n of the program) with texts over it in French and in English, the
// same whatever the language setting. The main window shows them in place of
// the grid, at 800 x 600, turned by its page buttons.
//
//   // the paint in the page mode, once the frame is on the window:
//   dessinepage(numero, canevas);   // canevas.hdc: the paint context
//
// Each picture is loaded the first time its page is shown and kept, shrunk
// to the page size in 16 bits a pixel (under 1 MB each; the stored pictures
// are 2364 x 1771).
#pragma once

#include <cstdint>

#include "drawing/image.h"
#include "platform/dessin.h"
#include "rendering/canevas.h"

namespace tavlo {

constexpr std::int16_t PREMIEREPAGE = 1;
constexpr std::int16_t DERNIEREPAGE = 9;
constexpr std::int16_t LARGEURPAGE = 800;
constexpr std::int16_t HAUTEURPAGE = 600;
constexpr Couleur coulpage = 0xFFFF00;  // cyan, under the picture

// The pages over a table of pictures: the program's own, or a test's.
class Pages {
public:
  explicit Pages(Bitmaps images) : images_(images) {}
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;

  // Draws page n on c: c becomes the current canvas at zoom 1 and 100 dots
  // per inch with its centre and origin in the middle of the page (which
  // stays so afterwards); the page is filled cyan; picture n is loaded if it
  // is not yet (a picture that cannot be loaded is tried again next time,
  // and the texts are drawn all the same) and drawn stretched over the page;
  // then the page's texts, and the page number in the top right corner.
  void dessine(std::int16_t n, Canevas& c);

  // Picture n as loaded so far (empty before its first showing); an empty
  // image outside 1..9.
  const Image& image(std::int16_t n) const;

private:
  Bitmaps images_;
  Image chargees_[DERNIEREPAGE];
  Image aucune_;
};

// The nine pictures built into the program, bitmaps 1 to 9.
Bitmaps imagespages();

// The program's pages, over imagespages(); made on first use.
Pages& pages();

// pages().dessine(n, c).
void dessinepage(std::int16_t n, Canevas& c);

}  // namespace tavlo
