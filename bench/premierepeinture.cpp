// tavlo-premiere-peinture: starts a program and tells when its main window
// has finished its first paint, as the X server saw it, so that two programs
// are measured alike whatever they are built with. It watches, through the
// Damage extension, every ordinary top-level window the program maps (not
// popups, which are override-redirect), and reports the last drawing before
// the window stays quiet for a while: the first complete frame.
//
//   tavlo-premiere-peinture [--calme MS] [--delai MS] -- PROGRAM ARGS...
//   prints:  pid 12345
//            fenetre 0x400003
//            peinture 97.4        (milliseconds from the start)
// and exits 0, leaving the program running; exits 1 when no window painted
// within the delay.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <spawn.h>
#include <sys/select.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;

double ms(Horloge::time_point debut, Horloge::time_point t) {
  return std::chrono::duration<double, std::milli>(t - debut).count();
}

int erreurs(Display*, XErrorEvent*) { return 0; }  // windows come and go while watched

}  // namespace

int main(int argc, char** argv) {
  int calme = 300, delai = 10000, i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--calme") == 0 && i + 1 < argc) calme = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--delai") == 0 && i + 1 < argc) delai = std::atoi(argv[++i]);
  }
  if (i + 1 >= argc) {
    std::fprintf(stderr, "usage: tavlo-premiere-peinture [--calme MS] [--delai MS] -- PROGRAM ARGS...\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  int evdamage = 0, errdamage = 0;
  if (!d || !XDamageQueryExtension(d, &evdamage, &errdamage)) {
    std::fprintf(stderr, "tavlo-premiere-peinture: no X display with the Damage extension\n");
    return 2;
  }
  XSetErrorHandler(erreurs);
  const Window racine = DefaultRootWindow(d);
  XSelectInput(d, racine, SubstructureNotifyMask);
  XSync(d, False);

  const Horloge::time_point debut = Horloge::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[i + 1], nullptr, nullptr, argv + i + 1, environ) != 0) {
    std::fprintf(stderr, "tavlo-premiere-peinture: cannot start %s\n", argv[i + 1]);
    return 2;
  }
  std::printf("pid %d\n", static_cast<int>(pid));
  std::fflush(stdout);

  std::map<Damage, Window> suivies;
  Window derniere = 0;
  Horloge::time_point dernier{};
  const int fd = ConnectionNumber(d);
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && e.xmap.event == racine && !e.xmap.override_redirect) {
        // A new top-level (a window manager frame, or the client itself):
        // the drawing happens in the client, the frame's child.
        Window w = e.xmap.window, parent = 0, *enfants = nullptr;
        unsigned n = 0;
        std::vector<Window> cibles{w};
        Window r = 0;
        if (XQueryTree(d, w, &r, &parent, &enfants, &n) && enfants) {
          for (unsigned k = 0; k < n; ++k) cibles.push_back(enfants[k]);
          XFree(enfants);
        }
        for (Window c : cibles) suivies[XDamageCreate(d, c, XDamageReportRawRectangles)] = c;
      } else if (e.type == evdamage + XDamageNotify) {
        const auto* dn = reinterpret_cast<XDamageNotifyEvent*>(&e);
        derniere = suivies.count(dn->damage) ? suivies[dn->damage] : dn->drawable;
        dernier = Horloge::now();
      }
    }
    const Horloge::time_point maintenant = Horloge::now();
    if (derniere && ms(dernier, maintenant) >= calme) break;
    if (ms(debut, maintenant) > delai) {
      std::fprintf(stderr, "tavlo-premiere-peinture: nothing painted within %d ms\n", delai);
      return 1;
    }
    fd_set l;
    FD_ZERO(&l);
    FD_SET(fd, &l);
    timeval t{0, 5000};
    select(fd + 1, &l, nullptr, nullptr, &t);
  }
  std::printf("fenetre 0x%lx\npeinture %.1f\n", derniere, ms(debut, dernier));
  std::fflush(stdout);
  XCloseDisplay(d);
  return 0;
}
