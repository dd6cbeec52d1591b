// Internal to tavlo::platform: the rule every window system follows for a
// key held down.
#pragma once

#include <cstdint>

#include "platform/systeme.h"

namespace tavlo::internal {

// Whether an auto-repeat of this key comes as a message again: the arrows
// and the page keys do; every other key comes once per press.
inline bool serepete(std::int32_t code) {
  return (code >= TOUCHE_GAUCHE && code <= TOUCHE_BAS) || code == TOUCHE_PAGEPREC ||
         code == TOUCHE_PAGESUIV;
}

}  // namespace tavlo::internal
