// Drawing a help page: the background, the picture, the texts, the number.
#include "shell/pages.h"

#include "images/pages.h"
#include "rendering/affichage.h"
#include "rendering/surcouches.h"
#include "shell/textespages.h"
#include "text/chaine.h"

namespace tavlo {

void Pages::dessine(std::int16_t n, Canevas& c) {
  canevascour = &c;
  c.setzoom(1.0f);
  c.setdpi(100, 100);
  c.setcentre(LARGEURPAGE / 2, HAUTEURPAGE / 2);
  c.origmm(0, 0);

  crayon(1, coulpage);
  brossecour(coulpage);
  c.rectourne(0, 0, 0, LARGEURPAGE, HAUTEURPAGE);

  if (n >= PREMIEREPAGE && n <= DERNIEREPAGE) {
    Image& im = chargees_[n - 1];
    if (!im.charge()) im.chargeimage(n, images_, {LARGEURPAGE, HAUTEURPAGE});
    if (c.hdc != nullptr) im.etireimage(*c.hdc, 0, 0, LARGEURPAGE, HAUTEURPAGE, 0, 0, 0, 0);
  }

  for (const LignePage& l : lignespage(n)) executeligne(l);

  etataffichage.police.affecte("Helvetica");
  crayon(1, 0);
  Chaine numero;
  numero.numerote("#", n);
  etiquette(95, 70, 0, 10, true, 0, true, numero.texte());
}

const Image& Pages::image(std::int16_t n) const {
  return n >= PREMIEREPAGE && n <= DERNIEREPAGE ? chargees_[n - 1] : aucune_;
}

Bitmaps imagespages() { return images::pages; }

Pages& pages() {
  // Its pictures go at exit; the platform's table of drawing objects
  // outlives every static.
  static Pages p(imagespages());
  return p;
}

void dessinepage(std::int16_t n, Canevas& c) { pages().dessine(n, c); }

}  // namespace tavlo
