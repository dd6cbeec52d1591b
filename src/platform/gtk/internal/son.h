// Internal to the GTK window system: beeps through the PulseAudio simple
// API, played to their end before returning. The library is opened and the
// server reached at the first beep, not before (a game that never beeps
// never loads it); a library or server that cannot be reached is
// remembered, so that a silent game loses no time at each beep. An open
// stream is closed after a while without beeps, so that the sound device
// may sleep.
#pragma once

#include <cstdint>
#include <memory>

struct pa_simple;

namespace tavlo::internal {

class Son {
public:
  Son();
  ~Son();
  Son(const Son&) = delete;
  Son& operator=(const Son&) = delete;

  // False when nothing could be played (no server, or it went away).
  bool joue(std::int32_t frequence, std::int32_t millisecondes);
  void ferme();
  bool ouvert() const { return flux_ != nullptr; }

private:
  struct Libere {
    void operator()(pa_simple* s) const;
  };
  std::unique_ptr<pa_simple, Libere> flux_;
  bool echec_ = false;
};

}  // namespace tavlo::internal
