// Internal to tavlo::platform: a font request as the program makes it, which
// every drawing backend turns into a font of its own.
#pragma once

#include <cstdint>
#include <string>

namespace tavlo::internal {

struct DescriptionFonte {
  std::int16_t hauteur = 0;  // cell height; negative: em height; 0: default
  std::int16_t largeur = 0;  // average character width; 0: natural
  std::int16_t escapement = 0;
  std::int16_t poids = 0;
  bool italique = false;
  std::string face;  // UTF-8
};

}  // namespace tavlo::internal
