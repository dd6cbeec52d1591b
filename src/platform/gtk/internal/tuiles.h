// Internal to the GTK window system: which parts of a window's image a
// paint changed. The game repaints its whole client area at every paint;
// on screen only the tiles whose pixels differ from the last paint are
// drawn again, so a click that changes one cell costs that cell, not the
// window and every button over it. Each 32 x 32 tile is remembered by a
// 64-bit hash of its pixels, not by a copy of them.
//
//   Tuiles e;
//   for (const Cadre& b : e.changes(pixels, stride, largeur, hauteur))
//     gtk_widget_queue_draw_area(dessin, bx + b.x, by + b.y, b.largeur, b.hauteur);
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gtk/internal/formes.h"

namespace tavlo::internal {

class Tuiles {
public:
  static constexpr int cote = 32;  // tile size, pixels

  // The parts of the image (32-bit pixels, rows stride bytes apart) that
  // changed since the last call: runs of changed tiles along each row of
  // tiles, cut to the image. All of it at the first call, after a change of
  // size and after oublie().
  std::vector<Cadre> changes(const unsigned char* pixels, int stride, int largeur, int hauteur);
  void oublie() { tuiles_.clear(); }

private:
  int largeur_ = 0, hauteur_ = 0;
  std::vector<std::uint64_t> tuiles_;  // by row of tiles, then from the left
};

}  // namespace tavlo::internal
