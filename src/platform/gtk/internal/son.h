// Internal to the GTK window system: beeps through the PulseAudio simple
// API, played to their end before returning. The library is opened and the
// server reached at the first beep, not before (a game that never beeps
// never loads it); a library or server that cannot be reached is
// remembered, so that a silent game loses no time at each beep. Where
// nothing at all says a server could answer, the library is not even
// loaded: it brings a dozen libraries (2 MB) and some 10 ms only to find
// none. An open stream is closed after a while without beeps, so that the
// sound device may sleep.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct pa_simple;

namespace tavlo::internal {

// Where the client library looks for a server besides what the environment
// names; tests give their own.
struct LieuxPulse {
  std::string etc = "/etc/pulse";  // client.conf and client.conf.d
  // Sockets looked at whatever the environment says (the system-wide instance).
  std::vector<std::string> prisessysteme = {"/run/pulse/native", "/var/run/pulse/native"};
  std::string demon = "/usr/bin/pulseaudio";  // what it starts on demand
  bool root = false;                          // it never starts one for root
};
// This machine's, with the usual per-user socket as well, and whether we
// run as root.
LieuxPulse lieuxpulse();

// False only when nothing says a server could answer: PULSE_SERVER is unset,
// no client configuration names a server or another way to one
// (default-server, auto-connect-localhost, auto-connect-display,
// daemon-binary), the X root window has no PULSE_SERVER (proprietex), no
// socket is where the library looks (PULSE_RUNTIME_PATH, XDG_RUNTIME_DIR,
// the legacy per-user runtime folders, the system-wide instance), and it
// could start no daemon. In doubt, true.
bool serveurpossible(bool proprietex, const LieuxPulse& lieux);

class Son {
public:
  Son();
  ~Son();
  Son(const Son&) = delete;
  Son& operator=(const Son&) = delete;

  // False when nothing could be played (no server, or it went away).
  // proprietex: whether the X root window names a server, asked once,
  // before the first connection.
  bool joue(std::int32_t frequence, std::int32_t millisecondes,
            const std::function<bool()>& proprietex = {});
  void ferme();
  bool ouvert() const { return flux_ != nullptr; }

private:
  struct Libere {
    void operator()(pa_simple* s) const;
  };
  std::unique_ptr<pa_simple, Libere> flux_;
  bool echec_ = false;
  bool essaye_ = false;  // the server was looked for
};

}  // namespace tavlo::internal
