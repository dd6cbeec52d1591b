// Pointer codes to window-system pointers.
#include "shell/curseurs.h"

#include "drawing/pointeurs.h"
#include "platform/systeme.h"

namespace tavlo {
namespace {

// Copies the mask's two planes and hot spot into the window system's shape. A null mask is passed
// on as null.
class MontreurSysteme final : public Montreur {
public:
  void montre(std::int16_t code, const MasquePointeur* m) override {
    if (m == nullptr) {
      systeme().pointeur(code, nullptr);
      return;
    }
    const FormePointeur f{m->et, m->ou, m->xpoint, m->ypoint};
    systeme().pointeur(code, &f);
  }
};

// A namespace-scope instance, alive for the whole run, handed to pointeurs() by reference.
MontreurSysteme montreur;

}  // namespace

void creecurseurs() {
  pointeurs().cree(montreur);
  choisitpointeur(true);
}

void liberecurseurs() {
  pointeurs().libere();
  systeme().liberepointeurs();
}

}  // namespace tavlo
