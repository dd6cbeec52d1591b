// Where things sit on a help page, in the page's pixels (800 x 600, y
// downward): the two text frames, which the pictures draw (tools/pages) and
// the page texts fill (data/pages), and the page buttons, which the panel
// puts over the page. Both sides read them here, so that no button lands in
// a frame and no text outgrows its frame.
//
//   const CadrePage& fr = CADRESPAGE[0];
//   Rect titre = fr.bandeau(), texte = fr.corps();
#pragma once

#include <cstdint>

#include "platform/dessin.h"

namespace tavlo {

struct CadrePage {
  static constexpr std::int32_t BORD = 2;      // the outline, inside the rectangle
  static constexpr std::int32_t BANDEAU = 25;  // the title band at the top, border included

  Rect cadre;  // the outer rectangle, outline included

  // Inside the outline: the title band, and below it the room of the texts.
  constexpr Rect bandeau() const {
    return {cadre.gauche + BORD, cadre.haut + BORD, cadre.droite - BORD, cadre.haut + BANDEAU};
  }
  constexpr Rect corps() const {
    return {cadre.gauche + BORD, cadre.haut + BANDEAU, cadre.droite - BORD, cadre.bas - BORD};
  }
};

// French above, English below, on the right of the page; the English one
// ends above the row of the page buttons.
inline constexpr CadrePage CADRESPAGE[2] = {{{428, 50, 792, 283}}, {{428, 291, 792, 524}}};

// The page buttons, 30 x 30: previous page, next page, back to the grid.
inline constexpr Rect BOUTONPAGEPREC{30, 530, 60, 560};
inline constexpr Rect BOUTONPAGESUIV{730, 530, 760, 560};
inline constexpr Rect BOUTONRETOUR{30, 490, 60, 520};

}  // namespace tavlo
