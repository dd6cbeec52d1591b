// Test support for end-to-end tests on a real X server: a private desktop
// (Xvfb with the openbox window manager, and on demand a PulseAudio server
// with a null sink to record what is played), programs started on it with
// their standard input and output at hand, xdotool and friends, and
// screenshots read back as pixels. Every server is a process of the test's
// own, stopped by its id at the end of the test; each test also gets a fresh
// folder (DossierTemporaire), which is the programs' HOME, and fails when
// a program it started (through lance(), or with its standard error in a
// file "erreurs-*" of that folder) complained.
//
//   class Fenetres : public tavlotest::Bureau {};
//   TEST_F(Fenetres, ClickArrives) {
//     tavlotest::Programme p = lance(TAVLO_ESSAI);
//     ASSERT_TRUE(p.attends("peint"));
//     x("xdotool mousemove 112 102 click 1");
//     EXPECT_TRUE(p.attends("commande 7"));
//   }
#pragma once

#include <cairo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/programme.h"

extern char** environ;

namespace tavlotest {

using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

// Stops a process of ours by its id: TERM, then KILL if it lingers; reaps
// it when it is our child. Its exit status, or -1 when unknown.
inline int arrete(pid_t pid, bool enfant = true) {
  if (pid <= 0) return -1;
  ::kill(pid, SIGTERM);
  const auto fin = Horloge::now() + 3s;
  int statut = 0;
  while (Horloge::now() < fin) {
    if (enfant ? ::waitpid(pid, &statut, WNOHANG) == pid : ::kill(pid, 0) != 0) return statut;
    std::this_thread::sleep_for(10ms);
  }
  ::kill(pid, SIGKILL);
  if (enfant) ::waitpid(pid, &statut, 0);
  return -1;
}

// Starts argv[0] (found on PATH) with the extra environment variables and
// the given standard input and output (none, and the log file, when -1);
// standard error goes to the log file.
inline pid_t demarre(const std::vector<std::string>& arguments, const std::vector<std::string>& environnement,
                     int entree, int sortie, const std::string& erreurs) {
  std::vector<std::string> env(environnement);
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    const std::string cle = v.substr(0, v.find('=') + 1);
    bool remplace = false;
    for (const std::string& n : environnement) remplace = remplace || n.rfind(cle, 0) == 0;
    if (!remplace) env.push_back(v);
  }
  std::vector<char*> a, en;
  for (const std::string& s : arguments) a.push_back(const_cast<char*>(s.c_str()));
  for (const std::string& s : env) en.push_back(const_cast<char*>(s.c_str()));
  a.push_back(nullptr);
  en.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (entree >= 0) posix_spawn_file_actions_adddup2(&actions, entree, 0);
  else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (sortie >= 0) posix_spawn_file_actions_adddup2(&actions, sortie, 1);
  else posix_spawn_file_actions_addopen(&actions, 1, erreurs.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = -1;
  if (posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), en.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// A program under test: writes to its standard input, reads its output line
// by line with a deadline, and is stopped by its id if still running at the end.
class Programme {
public:
  Programme(const std::vector<std::string>& arguments, const std::vector<std::string>& environnement,
            const std::string& erreurs)
      : erreurs_(erreurs) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = demarre(arguments, environnement, in[0], out[1], erreurs);
    ::close(in[0]);
    ::close(out[1]);
    entree_ = in[1];
    sortie_ = out[0];
  }
  Programme(Programme&& p) noexcept
      : pid_(std::exchange(p.pid_, -1)), entree_(std::exchange(p.entree_, -1)),
        sortie_(std::exchange(p.sortie_, -1)), tampon_(std::move(p.tampon_)), lignes_(std::move(p.lignes_)),
        lues_(p.lues_), erreurs_(p.erreurs_) {}
  ~Programme() {
    if (pid_ > 0) tavlotest::arrete(pid_);
    if (entree_ >= 0) ::close(entree_);
    if (sortie_ >= 0) ::close(sortie_);
  }

  pid_t pid() const { return pid_; }
  // Stops it now (TERM, then KILL if it lingers); its exit status, -1 when unknown.
  int arrete() { return tavlotest::arrete(std::exchange(pid_, -1)); }
  void ecris(const std::string& ligne) {
    const std::string l = ligne + "\n";
    if (entree_ >= 0 && ::write(entree_, l.data(), l.size()) < 0) {}
  }

  // The next line not yet taken that starts with debut (those before it are
  // taken too), within the delay; nothing when none comes.
  std::optional<std::string> attends(const std::string& debut, std::chrono::milliseconds delai = 10s) {
    const auto fin = Horloge::now() + delai;
    for (;;) {
      while (lues_ < lignes_.size()) {
        const std::string& l = lignes_[lues_++];
        if (l.rfind(debut, 0) == 0) return l;
      }
      if (!lit(fin)) return std::nullopt;
    }
  }
  // The lines not yet taken up to the next one that starts with debut, that
  // one included, all taken; what came when it does not come within the
  // delay. The programs handle X events in order: the line of a click sent
  // last tells that everything sent before it was handled.
  std::vector<std::string> jusqua(const std::string& debut, std::chrono::milliseconds delai = 30s) {
    const std::size_t depuis = lues_;
    attends(debut, delai);
    return std::vector<std::string>(lignes_.begin() + static_cast<std::ptrdiff_t>(depuis),
                                    lignes_.begin() + static_cast<std::ptrdiff_t>(lues_));
  }
  // Every line that arrives within the delay, taken.
  std::vector<std::string> recueille(std::chrono::milliseconds delai) {
    const auto fin = Horloge::now() + delai;
    while (lit(fin)) {}
    std::vector<std::string> r(lignes_.begin() + static_cast<std::ptrdiff_t>(lues_), lignes_.end());
    lues_ = lignes_.size();
    return r;
  }
  // Waits for the end; its exit status, -1 if it did not end in time.
  int termine(std::chrono::milliseconds delai = 10s) {
    const auto fin = Horloge::now() + delai;
    int statut = 0;
    while (Horloge::now() < fin) {
      if (::waitpid(pid_, &statut, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }
  const std::vector<std::string>& lignes() const { return lignes_; }
  std::string erreurs() const {
    std::ifstream e(erreurs_);
    return std::string(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
  }

private:
  // Reads what is there until fin; false once fin passed or the output closed.
  bool lit(Horloge::time_point fin) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Horloge::now()).count();
    if (reste <= 0 || sortie_ < 0) return false;
    pollfd p{sortie_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(reste)) <= 0) return false;
    char t[4096];
    const ssize_t n = ::read(sortie_, t, sizeof t);
    if (n <= 0) {
      ::close(sortie_);
      sortie_ = -1;
      return false;
    }
    tampon_.append(t, static_cast<std::size_t>(n));
    for (std::size_t f; (f = tampon_.find('\n')) != std::string::npos;) {
      lignes_.push_back(tampon_.substr(0, f));
      tampon_.erase(0, f + 1);
    }
    return true;
  }

  pid_t pid_ = -1;
  int entree_ = -1, sortie_ = -1;
  std::string tampon_;
  std::vector<std::string> lignes_;
  std::size_t lues_ = 0;
  std::string erreurs_;
};

// A screenshot of the whole screen, pixel by pixel (0xRRGGBB).
class Capture {
public:
  explicit Capture(const std::string& png) : s_(cairo_image_surface_create_from_png(png.c_str())) {}
  ~Capture() { cairo_surface_destroy(s_); }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  bool valide() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  std::uint32_t px(int x, int y) const {
    if (!valide() || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s_) ||
        y >= cairo_image_surface_get_height(s_))
      return 0xFFFFFFFF;
    const auto* ligne = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s_) +
                                                                y * cairo_image_surface_get_stride(s_));
    return ligne[x] & 0xFFFFFF;
  }

private:
  cairo_surface_t* s_;
};

class Bureau : public DossierTemporaire<> {
protected:
  void SetUp() override {
    DossierTemporaire<>::SetUp();
    // Xvfb picks a free display and writes its number once it is ready.
    int p[2];
    ASSERT_EQ(::pipe2(p, O_CLOEXEC), 0);
    int f = ::fcntl(p[1], F_DUPFD, 3);  // a descriptor the server keeps
    ASSERT_GE(f, 3);
    const std::string fd = std::to_string(f);
    xvfb_ = demarre({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-br", "-nolisten", "tcp",
                     "-noreset"},
                    {}, -1, -1, chemin("xvfb.log"));
    ::close(f);
    ::close(p[1]);
    std::string numero;
    char c;
    pollfd attente{p[0], POLLIN, 0};
    while (::poll(&attente, 1, 10000) > 0 && ::read(p[0], &c, 1) == 1 && c != '\n') numero += c;
    ::close(p[0]);
    ASSERT_FALSE(numero.empty()) << "Xvfb did not start";
    affichage_ = ":" + numero;
    openbox_ = demarre({"openbox", "--sm-disable"}, env(), -1, -1, chemin("openbox.log"));
    // Ready once it announces itself on the root window.
    const auto fin = Horloge::now() + 30s;
    while (x("xprop -root _NET_SUPPORTING_WM_CHECK").sortie.find("window id") == std::string::npos) {
      ASSERT_LT(Horloge::now(), fin) << "openbox did not start";
      std::this_thread::sleep_for(20ms);
    }
  }

  // No program of the test complained on its standard error (the files
  // "erreurs-*" of the test's folder): no GLib warning or critical, no
  // sanitizer report. Then every server goes.
  void TearDown() override {
    for (const auto& e : std::filesystem::directory_iterator(dossier())) {
      if (e.path().filename().string().rfind("erreurs-", 0) != 0) continue;
      std::ifstream f(e.path());
      for (std::string l; std::getline(f, l);)
        EXPECT_TRUE(l.find("CRITICAL") == std::string::npos && l.find("WARNING **") == std::string::npos &&
                    l.find("ERROR") == std::string::npos)
            << e.path().filename() << ": " << l;
    }
    if (pulse_ > 0) arrete(pulse_, false);
    arrete(openbox_);
    arrete(xvfb_);
    DossierTemporaire<>::TearDown();
  }

  // Starts the sound server with its null sink; false when it could not.
  bool son() {
    const std::string d = chemin("pulse");
    std::filesystem::create_directories(d);
    ::chmod(d.c_str(), 0700);
    socket_ = d + "/pa.sock";
    const Resultat r = tavlotest::lance("HOME='" + d + "' XDG_RUNTIME_DIR='" + d +
                             "' pulseaudio -n --daemonize=yes --system=false --exit-idle-time=-1"
                             " -L 'module-native-protocol-unix auth-anonymous=1 socket=" + socket_ +
                             "' -L 'module-null-sink sink_name=nullsink norewinds=1'");
    std::ifstream pid(d + "/pulse/pid");
    pid >> pulse_;
    return r.statut == 0 && pulse_ > 0;
  }

  // The environment of every program of the test: the display, the home
  // folder, and the sound server when there is one (a server nobody
  // listens on otherwise, so that no program reaches the machine's own).
  std::vector<std::string> env() const {
    return {"DISPLAY=" + affichage_, "HOME=" + dossier().string(), "XDG_RUNTIME_DIR=" + dossier().string(),
            "PULSE_SERVER=unix:" + (socket_.empty() ? chemin("aucun.sock") : socket_), "NO_AT_BRIDGE=1",
            "LSAN_OPTIONS=suppressions=" + std::string(TAVLO_SUPPRESSIONS) + ":print_suppressions=0"};
  }

  Programme lance(const std::vector<std::string>& arguments) {
    return Programme(arguments, env(), chemin("erreurs-" + std::to_string(++programmes_) + ".log"));
  }

  // A shell command on the private display, in the test's folder.
  Resultat x(const std::string& commande) const {
    std::string prefixe = "cd '" + dossier().string() + "' && export";
    for (const std::string& v : env()) prefixe += " " + v.substr(0, v.find('=') + 1) + "'" + v.substr(v.find('=') + 1) + "'";
    return tavlotest::lance(prefixe + "; " + commande);
  }

  // The id of the visible window with exactly this title, 0 when none shows
  // within the delay.
  unsigned long fenetre(const std::string& titre, std::chrono::milliseconds delai = 10s) const {
    const auto fin = Horloge::now() + delai;
    do {
      const Resultat r = x("xdotool search --onlyvisible --name '^" + titre + "$'");
      if (r.statut == 0 && !r.sortie.empty()) return std::stoul(r.sortie);
      std::this_thread::sleep_for(50ms);
    } while (Horloge::now() < fin);
    return 0;
  }

  std::string capture() const {
    const std::string png = chemin("ecran.png");
    x("import -window root '" + png + "'");
    return png;
  }

  const std::string& affichage() const { return affichage_; }

private:
  pid_t xvfb_ = -1, openbox_ = -1, pulse_ = -1;
  std::string affichage_, socket_;
  int programmes_ = 0;
};

}  // namespace tavlotest
