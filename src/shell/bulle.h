// Bulle: the tooltip, a small popup with one line of text shown 25 pixels
// right of the pointer when it rests on a control of the panel or on a
// number of the palette. Controls register their rectangles in creation
// order; texts are set per control id for the current language.
//
//   Bulle& b = bulle();
//   b.zone(34, 40, 70, 40, 60);          // id, left, right, top, bottom
//   b.textebulle(34, "Select grid #1");  // kept as "  Select grid #1  "
//   b.suit(fenetre, {50, 45});           // shows it beside the pointer
//
// While shown it does not follow the pointer: it moves only when it is shown
// again for another control.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/systeme.h"
#include "text/chaine.h"
#include "text/listechaines.h"
#include "text/point.h"

namespace tavlo {

struct Bulle {
  struct Zone {
    std::int16_t id, gauche, droite, haut, bas;
    Fen controle;  // 0: none to ask whether it shows
  };

  std::vector<Zone> zones;
  ListeChaines textes;           // "id=  text  "
  std::int16_t courant = 0;      // id under the pointer
  std::int16_t montre = 0;       // id whose text is in the popup
  Chaine texte;
  Cadre cadre;                   // the popup, screen pixels
  Point decalage{15, 20};        // from the pointer
  std::int16_t basepalette = 13; // palette numbers 1..6 are ids 14..19
  bool visible = false;
  Fen popup = 0, etiquette = 0;

  // False when tooltips cannot be made (the game then stops).
  bool enregistre();
  // The rectangle of control id (bounds included); a hidden control has no
  // tooltip.
  void zone(std::int16_t id, std::int16_t gauche, std::int16_t droite, std::int16_t haut,
            std::int16_t bas, Fen controle = 0);
  void textebulle(std::int16_t id, const char* texte);
  void oublie();
  void cache();
  // The pointer is at client point p of the main window f: the id under it.
  std::int16_t suit(Fen f, Point p);
  // The pointer left the window.
  void sort();
  // Hidden when the control it names was just hidden.
  void verifie();

private:
  void montreen(Point ecran);
  bool montrable(const Zone& z) const;
};

Bulle& bulle();

}  // namespace tavlo
