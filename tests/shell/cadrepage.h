// Test helper: which frame of a help page a text line is written in.
#pragma once

#include "shell/planpages.h"
#include "shell/textespages.h"

namespace tavlo {

// By the line's point at the pages' 100 dpi: 0 the French frame, 1 the
// English one, -1 none (over the picture).
inline int cadrede(const LignePage& l) {
  const auto px = [](float mm) { return static_cast<int>(100.0L * mm / 25.4f); };
  const int x = 400 + px(l.x), y = 300 - px(l.y);
  for (int k = 0; k < 2; ++k) {
    const Rect& r = CADRESPAGE[k].cadre;
    if (x >= r.gauche && x < r.droite && y >= r.haut && y < r.bas) return k;
  }
  return -1;
}

}  // namespace tavlo
