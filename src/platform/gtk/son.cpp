// Beeps: a sine tone written to a PulseAudio playback stream and drained.
#include "platform/gtk/internal/son.h"

#include <dlfcn.h>
#include <glob.h>
#include <pulse/simple.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/fichier.h"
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

const char* variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v && *v ? v : nullptr;
}

bool existe(const std::string& chemin) {
  struct stat e;
  return ::stat(chemin.c_str(), &e) == 0;
}

std::vector<std::string> trouve(const std::string& motif) {
  std::vector<std::string> r;
  glob_t g{};
  if (::glob(motif.c_str(), GLOB_NOSORT, nullptr, &g) == 0)
    for (std::size_t i = 0; i < g.gl_pathc; ++i) r.emplace_back(g.gl_pathv[i]);
  ::globfree(&g);
  return r;
}

std::string sansblancs(const std::string& t) {
  const std::size_t a = t.find_first_not_of(" \t\r"), b = t.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

// Whether a client configuration file sets one of the directives that lead
// to a server. Comments start at ';' or '#'.
bool nommeserveur(const std::string& chemin) {
  static const char* const directives[] = {"default-server", "auto-connect-localhost",
                                           "auto-connect-display", "daemon-binary"};
  Fichier f;
  bool fin = false;
  if (!ouvrelecture(chemin.c_str(), f, fin)) return false;
  Chaine ligne;
  while (!fin) {
    lireligne(f, ligne, fin);
    std::string l(ligne.texte());
    l = l.substr(0, l.find_first_of(";#"));
    const std::size_t egal = l.find('=');
    if (egal == std::string::npos) continue;
    const std::string nom = sansblancs(l.substr(0, egal));
    if (sansblancs(l.substr(egal + 1)).empty()) continue;
    for (const char* d : directives)
      if (nom == d) return true;
  }
  return false;
}

}  // namespace

LieuxPulse lieuxpulse() {
  LieuxPulse l;
  l.root = ::getuid() == 0;
  // The usual per-user socket, should the environment have lost
  // XDG_RUNTIME_DIR (a session entered through su, say): one more reason to
  // try, never one less.
  l.prisessysteme.push_back("/run/user/" + std::to_string(::getuid()) + "/pulse/native");
  return l;
}

bool serveurpossible(bool proprietex, const LieuxPulse& lieux) {
  if (variable("PULSE_SERVER") || proprietex) return true;
  const char* maison = variable("HOME");
  std::string config;
  if (const char* c = variable("XDG_CONFIG_HOME")) config = std::string(c) + "/pulse";
  else if (maison) config = std::string(maison) + "/.config/pulse";

  std::vector<std::string> confs = {lieux.etc + "/client.conf"};
  for (const std::string& c : trouve(lieux.etc + "/client.conf.d/*.conf")) confs.push_back(c);
  if (const char* c = variable("PULSE_CLIENTCONFIG")) confs.emplace_back(c);
  if (!config.empty()) {
    confs.push_back(config + "/client.conf");
    for (const std::string& c : trouve(config + "/client.conf.d/*.conf")) confs.push_back(c);
  }
  if (maison) confs.push_back(std::string(maison) + "/.pulse/client.conf");
  for (const std::string& c : confs)
    if (nommeserveur(c)) return true;

  std::vector<std::string> prises = lieux.prisessysteme;
  if (const char* r = variable("PULSE_RUNTIME_PATH")) prises.push_back(std::string(r) + "/native");
  if (const char* r = variable("XDG_RUNTIME_DIR")) prises.push_back(std::string(r) + "/pulse/native");
  if (!config.empty())
    for (const std::string& p : trouve(config + "/*-runtime/native")) prises.push_back(p);
  if (maison)
    for (const std::string& p : trouve(std::string(maison) + "/.pulse/*-runtime/native")) prises.push_back(p);
  for (const std::string& p : prises)
    if (existe(p)) return true;

  return !lieux.root && existe(lieux.demon);
}

void Son::Libere::operator()(pa_simple* s) const { pulse()->libere(s); }

Son::Son() = default;
Son::~Son() = default;

bool Son::joue(std::int32_t frequence, std::int32_t millisecondes,
               const std::function<bool()>& proprietex) {
  if (echec_) return false;
  const std::vector<std::int16_t> echantillons = onde(frequence, millisecondes);
  if (echantillons.empty()) return true;
  if (!flux_ && !essaye_) {
    essaye_ = true;
    if (!serveurpossible(!proprietex || proprietex(), lieuxpulse())) {
      echec_ = true;
      return false;
    }
  }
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
