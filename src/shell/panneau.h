// The button panel at the left of the main window: small push buttons whose
// captions never change with the language, the hover and stopwatch labels,
// the hexagonal number palette drawn by the program, and the drawn labels
// (version, level, selected number, the mark beside the current grid). What
// follows the language is the tooltip of each control.
//
//   Panneau& p = panneau();
//   p.creepanneau(fenetre, Montrer::montre);  // once, after the first grid is loaded
//   p.etatspanneau();                          // at every paint
//   std::int16_t n = palette({x, y});          // 1..6 under the point, else 0
//
// Positions are client pixels; control ids are the command ids.
#pragma once

#include <cstdint>

#include "platform/systeme.h"
#include "shell/palette.h"
#include "text/point.h"

namespace tavlo {

class Contexte;

struct Panneau {
  static constexpr std::int16_t CENTRE = 55;   // panel centre x
  static constexpr std::int16_t PREMIERE = 20; // top of the first row
  static constexpr std::int16_t RANG = 20;     // button height
  static constexpr std::int16_t DEMI = 30;     // palette half height

  // Where the drawn labels and the palette go, and the panel's bottom.
  std::int16_t bas = 470;
  std::int16_t yversion = 10, ypremieregrille = 40, yniveau = 150, ychiffre = 282;
  std::int16_t hautpalette = 290;
  std::int16_t ynouvelle = 470;  // top of the New grid button's row
  Palette pal;  // laid out at the first paint after the panel exists

  // The controls; 0 until made. grilles[n] is the button of grid n.
  Fen langue = 0, grilles[6] = {}, moins = 0, plus = 0, aide = 0, info = 0, survol = 0;
  Fen annule = 0, refait = 0, efface = 0, chrono = 0, fixes = 0, pause = 0, sauve = 0;
  Fen quitte = 0, pageprec = 0, pagesuiv = 0, retour = 0;
  Fen nouvelle = 0, indice = 0;  // below the others: New grid, hint

  // The states last set, and a refresh asked for by the size commands.
  bool regle = false, notpages = false, enjeu = false, rafraichir = false;
  std::int16_t page = 0;

  void creepanneau(Fen f, Montrer m);
  void montrepanneau(Montrer m);
  void etatspanneau();
  // The tooltip texts for the language and the display mode.
  void textesbulles();
  // The cyan panel face, the labels and the palette, on the paint context.
  void decore(Contexte& c);
};

Panneau& panneau();

// The palette: drawn on a context, hit at a client point (0 for none, and 0
// before the first paint lays it out).
void dessinepalette(Contexte& c);
std::int16_t palette(Point p);

}  // namespace tavlo
