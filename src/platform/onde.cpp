// The samples of a beep, the same on every platform.
#include "platform/internal/onde.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavlo::internal {

std::vector<std::int16_t> onde(std::int32_t frequence, std::int32_t millisecondes, int taux) {
  std::vector<std::int16_t> echantillons;
  if (frequence <= 0 || millisecondes <= 0 || taux <= 0) return echantillons;
  const auto n = static_cast<std::size_t>(static_cast<std::int64_t>(taux) * millisecondes / 1000);
  // Fades of 5 ms, shorter for very short tones so that the plateau stays.
  const std::size_t fondu = std::max<std::size_t>(1, std::min<std::size_t>(taux / 200, n / 4));
  echantillons.resize(n);
  const double pas = 2 * std::numbers::pi * frequence / taux;
  for (std::size_t i = 0; i < n; ++i) {
    double gain = 1;
    if (i < fondu) gain = static_cast<double>(i) / fondu;
    if (n - 1 - i < fondu) gain = std::min(gain, static_cast<double>(n - 1 - i) / fondu);
    echantillons[i] = static_cast<std::int16_t>(std::lround(32767 * volumebip * gain * std::sin(pas * i)));
  }
  return echantillons;
}

}  // namespace tavlo::internal
