// Hasard: the generator's only source of chance. Two engines: std::mt19937,
// whose output the standard fixes, made the built-in grids and stays theirs;
// the grids of a grid code use our own SplitMix64, which no library can
// change under a code already shared. The standard distributions are not
// fixed and differ between libraries, so the draws below are our own and a
// seed gives the same grid everywhere.
//
//   Hasard h(7);                                   // the built-in grids' engine
//   Hasard k = Hasard::melangeur(0x100000007ull);  // the codes' engine
//   std::uint32_t d = k.sous(6);                   // 0..5
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace tavlo::generation {

class Hasard {
 public:
  explicit Hasard(std::uint32_t graine) : moteur_(graine) {}

  // SplitMix64 from state graine; each draw is the top half of one output.
  static Hasard melangeur(std::uint64_t graine) {
    Hasard h(0);
    h.melangeur_ = true;
    h.etat_ = graine;
    return h;
  }

  std::uint32_t brut() {
    if (!melangeur_) return static_cast<std::uint32_t>(moteur_());
    etat_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = etat_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }

  // Uniform in 0..n-1 (0 when n < 2). Draws from the incomplete top slice of
  // the 32-bit range are thrown away, so every result is equally likely.
  std::uint32_t sous(std::uint32_t n) {
    if (n < 2) return 0;
    const std::uint32_t reste = static_cast<std::uint32_t>((UINT32_MAX % n + 1) % n);
    for (;;) {
      const std::uint32_t r = brut();
      if (r <= UINT32_MAX - reste) return r % n;
    }
  }

  // True with the given chance in percent.
  bool pourcent(int p) { return static_cast<int>(sous(100)) < p; }

  // Index i with chance poids[i] / sum; 0 when every weight is 0.
  std::size_t selon(const std::vector<std::uint32_t>& poids) {
    std::uint64_t total = 0;
    for (std::uint32_t w : poids) total += w;
    if (total == 0 || total > UINT32_MAX) return 0;
    std::uint32_t r = sous(static_cast<std::uint32_t>(total));
    for (std::size_t i = 0; i < poids.size(); ++i) {
      if (r < poids[i]) return i;
      r -= poids[i];
    }
    return poids.size() - 1;
  }

  // Fisher-Yates.
  template <class T>
  void melange(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i)
      std::swap(v[i - 1], v[sous(static_cast<std::uint32_t>(i))]);
  }

 private:
  std::mt19937 moteur_;
  bool melangeur_ = false;
  std::uint64_t etat_ = 0;
};

}  // namespace tavlo::generation
