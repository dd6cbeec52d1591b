// FenTitre: the title window, a small popup that shows the game's name, its
// edition, its version and its build date while the game starts and while a
// grid loads.
// Every complete paint of the main window hides it again.
//
//   FenTitre& t = fentitre();
//   t.dimensions(400, 150, rvb(153, 153, 255));
//   t.cree();                       // hidden, centred on the screen
//   t.place(x, y); t.montre(true);
#pragma once

#include <cstdint>

#include "platform/dessin.h"
#include "platform/systeme.h"
#include "text/chaine.h"

namespace tavlo {

struct FenTitre {
  std::int16_t x = 0, y = 0;
  std::int16_t largeur = 100, hauteur = 100;
  Couleur couleur = rvb(153, 153, 255);
  Fen proprietaire = 0;  // window to centre on, once set
  bool cree_ = false, visible = false, enattente = false;
  Fen fenetre = 0;
  std::int16_t edition = 117;

  void prepare();
  void dimensions(std::int16_t l, std::int16_t h, Couleur c);
  // False when the popup class cannot be registered (the game then stops).
  bool cree();
  void place(std::int16_t px, std::int16_t py);
  void montre(bool oui);
  void montrecentre(bool oui);

private:
  void applique();
  void centre();
};

FenTitre& fentitre();

}  // namespace tavlo
