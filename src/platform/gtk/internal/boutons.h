// Internal to the GTK window system: the buttons of a message box, which
// GTK leaves to us to name.
#pragma once

#include <cstdint>
#include <vector>

namespace tavlo::internal {

struct BoutonBoite {
  const char* texte;     // UTF-8, with its mnemonic
  std::int32_t reponse;  // REPONSE_*
};

// The buttons of a box of that style (systeme.h), in GTK's order (the
// affirmative one last), named in the game's language, not the desktop's.
std::vector<BoutonBoite> boutonsboite(std::uint32_t style, bool anglais);

}  // namespace tavlo::internal
