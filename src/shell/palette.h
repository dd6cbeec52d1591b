// The number palette of the panel: a hexagon of radius 30 cut into six
// triangles, one per number, drawn by the program itself, with the selected
// number in magenta; and the hit test that turns a click into a number.
//
//   Palette p;                       // not laid out: palette(p, ...) is 0
//   p.dispose(55, 290);              // centre (55, 290 + demi()) = (55, 320)
//   dessinepalette(contexte, p, 4);  // 4 in magenta, the others in black
//   palette(p, {55, 320});           // 6: the centre belongs to the top triangle
//   palette(p, {90, 320});           // 0: nearer the outside than any triangle
//
// A small value type: the panel keeps one, lays it out once and hands it to
// the paint and to the click and hover handlers. Coordinates are client
// pixels, y downward. Going clockwise from the top the numbers read 6, 1, 2,
// 3, 4, 5.
#pragma once

#include <cstdint>

#include "platform/dessin.h"
#include "text/point.h"

namespace tavlo {

// The face of the window system's buttons, which the palette's triangles
// share.
constexpr Couleur coulfacebouton = 0xF0F0F0;
constexpr Couleur coulchoisi = 0xFF00FF;  // magenta: the number selected

struct Palette {
  static constexpr std::int16_t RAYON = 30;
  static constexpr int NBTRIANGLES = 6;

  // Half the height the panel keeps for the palette: the x offset of vertex
  // B of the hexagon template at twice the radius (30).
  static std::int16_t demi();
  // The number shown in triangle i (0..5, counter-clockwise from the one at
  // 30 degrees): 7 - i wrapped into 1..6, so 1, 6, 5, 4, 3, 2.
  static constexpr std::int16_t chiffrede(int i) {
    return static_cast<std::int16_t>((7 - i - 1) % 6 + 1);
  }

  // Centre at (x, haut + demi()); the twelve points follow from it.
  void dispose(std::int16_t x, std::int16_t haut);

  bool disposee = false;
  Point centre;
  Point sommets[NBTRIANGLES];     // the hexagon's corners, A counter-clockwise
  Point interieurs[NBTRIANGLES];  // Ci: centre + (vi + vi+1) / 3, 17 px out
  Point exterieurs[NBTRIANGLES];  // Oi: the same at twice the radius, 34 px out

  friend bool operator==(const Palette&, const Palette&) = default;
};

// Black 2-pixel outlines round the six triangles filled with the button face,
// and each number at its Ci, centred, 8 pixels up, in "Arial" 16 x 5 bold
// (600), transparent; chiffre in magenta. Through the program's pen, brush
// and font holders, which keep c afterwards. Nothing while not laid out.
void dessinepalette(Contexte& c, const Palette& p, std::int16_t chiffre);

// The number under the client point, 0 for none: the nearest of C0..C5 and
// O0..O5 in that order (|dx| + |dy|, the first wins a tie) must be an inner
// point at most 30 away. 0 while not laid out.
std::int16_t palette(const Palette& p, Point clic);

}  // namespace tavlo
