// Test support for the drawing layer's pixel checks, whatever makes the
// pixels: the plain colours, and a guard that deletes a drawing object at the
// end of its scope, as the program's holders do.
#pragma once

#include "platform/dessin.h"

namespace tavlotest {

using tavlo::Couleur;
using tavlo::Objet;

constexpr Couleur blanc = 0xFFFFFF, noir = 0, rougeplat = 0x0000FF, vertplat = 0x00FF00,
                  bleuplat = 0xFF0000;

struct Garde {
  Objet o;
  explicit Garde(Objet objet) : o(objet) {}
  ~Garde() { tavlo::detruitobjet(o); }
  Garde(const Garde&) = delete;
  Garde& operator=(const Garde&) = delete;
  operator Objet() const { return o; }
};

}  // namespace tavlotest
