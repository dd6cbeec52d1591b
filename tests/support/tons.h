// Test support: the tones in a recording, as a person would name them: each
// stretch of one steady pitch with its frequency and length. The recording
// is 16-bit signed mono (what parec writes from a null sink's monitor).
// Periods are measured between upward zero crossings, placed between
// samples by interpolation, so short tones with fades (a 5 ms beep is four
// periods at 800 Hz) still give their pitch within a few hertz.
//
//   const std::vector<tavlotest::Ton> t = tavlotest::tons(echantillons, 44100);
//   EXPECT_NEAR(t[0].frequence, 800, 16);
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace tavlotest {

struct Ton {
  double frequence = 0;  // hertz, the mean over the tone
  double duree = 0;      // milliseconds, whole periods only
};

inline std::ostream& operator<<(std::ostream& os, const Ton& t) {
  return os << std::lround(t.frequence) << " Hz " << std::lround(t.duree) << " ms";
}

inline std::vector<std::int16_t> echantillons(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> e(octets.size() / 2);
  for (std::size_t i = 0; i < e.size(); ++i)
    e[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(octets[2 * i]) |
                                     (static_cast<std::uint8_t>(octets[2 * i + 1]) << 8));
  return e;
}

// Consecutive periods within 6% of each other make one tone; a tone needs
// at least two of them. Anything quieter than seuil (the crossings need a
// swing below -seuil first) is silence.
inline std::vector<Ton> tons(const std::vector<std::int16_t>& e, int taux, int seuil = 600) {
  std::vector<double> passages;  // upward zero crossings, in samples
  bool arme = false;
  for (std::size_t i = 1; i < e.size(); ++i) {
    if (e[i] < -seuil) arme = true;
    if (arme && e[i - 1] < 0 && e[i] >= 0) {
      passages.push_back(static_cast<double>(i - 1) + static_cast<double>(-e[i - 1]) / (e[i] - e[i - 1]));
      arme = false;
    }
  }
  std::vector<Ton> r;
  std::vector<double> periodes;
  auto termine = [&] {
    if (periodes.size() >= 2) {
      double somme = 0;
      for (double p : periodes) somme += p;
      r.push_back({taux * static_cast<double>(periodes.size()) / somme, 1000.0 * somme / taux});
    }
    periodes.clear();
  };
  for (std::size_t k = 1; k < passages.size(); ++k) {
    const double p = passages[k] - passages[k - 1];
    if (!periodes.empty() && std::abs(p - periodes.back()) > 0.06 * periodes.back()) termine();
    periodes.push_back(p);
  }
  termine();
  return r;
}

}  // namespace tavlotest
