// Beeps: a sine tone written to a PulseAudio playback stream and drained.
#include "platform/gtk/internal/son.h"

#include <dlfcn.h>
#include <pulse/simple.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/internal/onde.h"

namespace tavlo::internal {
namespace {

// The simple API is opened at the first beep rather than linked: linked, it
// brings a dozen libraries (libpulse, libsndfile and its codecs) into every
// start of the game, some milliseconds and a megabyte, for a sound that may
// never play. Null when it cannot be opened: the game is then silent.
struct Pulse {
  decltype(&pa_simple_new) nouveau = nullptr;
  decltype(&pa_simple_write) ecris = nullptr;
  decltype(&pa_simple_drain) vide = nullptr;
  decltype(&pa_simple_free) libere = nullptr;
};

const Pulse* pulse() {
  static const Pulse* p = []() -> const Pulse* {
    // Kept open for the rest of the process, as a linked library would be.
    void* b = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!b) return nullptr;
    static Pulse f;
    f.nouveau = reinterpret_cast<decltype(f.nouveau)>(dlsym(b, "pa_simple_new"));
    f.ecris = reinterpret_cast<decltype(f.ecris)>(dlsym(b, "pa_simple_write"));
    f.vide = reinterpret_cast<decltype(f.vide)>(dlsym(b, "pa_simple_drain"));
    f.libere = reinterpret_cast<decltype(f.libere)>(dlsym(b, "pa_simple_free"));
    return f.nouveau && f.ecris && f.vide && f.libere ? &f : nullptr;
  }();
  return p;
}

}  // namespace

void Son::Libere::operator()(pa_simple* s) const { pulse()->libere(s); }

Son::Son() = default;
Son::~Son() = default;

bool Son::joue(std::int32_t frequence, std::int32_t millisecondes) {
  if (echec_) return false;
  const std::vector<std::int16_t> echantillons = onde(frequence, millisecondes);
  if (echantillons.empty()) return true;
  const Pulse* a = pulse();
  if (!a) {
    echec_ = true;
    return false;
  }
  // Once a stream was open, a failure (the server went away) allows one
  // new connection; a connection that fails is not tried again.
  for (int essai = 0; essai < 2; ++essai) {
    if (!flux_) {
      const pa_sample_spec format{PA_SAMPLE_S16LE, tauxbip, 1};
      int erreur = 0;
      flux_.reset(a->nouveau(nullptr, "TAVLO", PA_STREAM_PLAYBACK, nullptr, "bip", &format, nullptr,
                                nullptr, &erreur));
      if (!flux_) {
        echec_ = true;
        return false;
      }
    }
    int erreur = 0;
    if (a->ecris(flux_.get(), echantillons.data(), echantillons.size() * sizeof(std::int16_t),
                        &erreur) == 0 &&
        a->vide(flux_.get(), &erreur) == 0)
      return true;
    flux_.reset();
  }
  return false;
}

void Son::ferme() { flux_.reset(); }

}  // namespace tavlo::internal
