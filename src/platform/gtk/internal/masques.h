// Internal to the GTK window system: a 32 x 32 monochrome pointer (AND and
// XOR masks) as the ARGB pixels of a cursor image.
#pragma once

#include <array>
#include <cstdint>

#include "platform/systeme.h"

namespace tavlo::internal {

constexpr int cotepointeur = 32;

// Premultiplied ARGB, rows from the top: AND 0 / XOR 0 opaque black, AND 0 /
// XOR 1 opaque white, AND 1 / XOR 0 transparent. AND 1 / XOR 1 inverts the
// screen on Windows, which a cursor image cannot: it shows black, so the
// pixel stays visible on a light background.
std::array<std::uint32_t, cotepointeur * cotepointeur> pixelspointeur(const FormePointeur& f);

}  // namespace tavlo::internal
