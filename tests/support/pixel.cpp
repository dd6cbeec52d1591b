// Waits until one pixel of the X screen has a colour (or, with "!", until it
// no longer has it), for the end-to-end scripts that must know when the
// game has drawn something: reads the root window's pixel every 5 ms and
// prints how many milliseconds it waited.
// Usage: tavlo-pixel X Y [!]RRGGBB [SECONDS]
//   status 0: seen; 1: not within SECONDS (60 unless given); 2: bad use or no display
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool nombre(const char* texte, long& n, int base = 10) {
  char* fin = nullptr;
  n = std::strtol(texte, &fin, base);
  return *texte != '\0' && *fin == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  long x = 0, y = 0, secondes = 60, attendue = 0;
  const bool contraire = argc > 3 && argv[3][0] == '!';
  const char* couleur = argc > 3 ? argv[3] + (contraire ? 1 : 0) : "";
  if (argc < 4 || argc > 5 || !nombre(argv[1], x) || !nombre(argv[2], y) || std::string(couleur).size() != 6 ||
      !nombre(couleur, attendue, 16) || (argc == 5 && !nombre(argv[4], secondes))) {
    std::fprintf(stderr, "usage: tavlo-pixel X Y [!]RRGGBB [SECONDS]\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "tavlo-pixel: no X display\n");
    return 2;
  }
  const Window racine = DefaultRootWindow(d);
  const auto debut = std::chrono::steady_clock::now();
  const auto limite = debut + std::chrono::seconds(secondes);
  long vue = -1;
  for (;;) {
    if (XImage* i = XGetImage(d, racine, static_cast<int>(x), static_cast<int>(y), 1, 1, AllPlanes, ZPixmap)) {
      vue = static_cast<long>(XGetPixel(i, 0, 0) & 0xFFFFFF);
      XDestroyImage(i);
    }
    const auto maintenant = std::chrono::steady_clock::now();
    if ((vue == attendue) != contraire) {
      std::printf("%lld\n", static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::milliseconds>(maintenant - debut).count()));
      XCloseDisplay(d);
      return 0;
    }
    if (maintenant > limite) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::fprintf(stderr, "tavlo-pixel: (%ld, %ld) is %06lX after %ld s\n", x, y, vue, secondes);
  XCloseDisplay(d);
  return 1;
}
