// The one game of the program.
#include "shell/jeu.h"

namespace tavlo {

Jeu& jeu() {
  static Jeu j;
  return j;
}

}  // namespace tavlo
