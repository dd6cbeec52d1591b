// Internal to tavlo::platform: the sound of a beep, a sine tone as 16-bit
// mono samples with short fades at both ends, so that it starts and stops
// without a click; the window systems play it (PulseAudio, waveOut).
#pragma once

#include <cstdint>
#include <vector>

namespace tavlo::internal {

constexpr int tauxbip = 44100;     // samples a second
constexpr double volumebip = 0.3;  // of full scale

// millisecondes of a tone at frequence Hz; empty when either is not positive.
std::vector<std::int16_t> onde(std::int32_t frequence, std::int32_t millisecondes,
                               int taux = tauxbip);

}  // namespace tavlo::internal
