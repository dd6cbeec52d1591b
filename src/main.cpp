// The game's executable: opens the display through GTK, installs the GTK
// window system and hands over to the game's start-up. Without a display it
// says so on one line and fails.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gtk/systeme_gtk.h"
#include "shell/demarrage.h"

int main(int argc, char** argv) {
  if (!tavlo::SystemeGtk::ouvre(&argc, &argv)) {
    const char* nom = argc > 0 && argv[0] ? std::strrchr(argv[0], '/') : nullptr;
    const char* ecran = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open the X display %s%s%s; the game needs a graphical session\n",
                 nom ? nom + 1 : (argc > 0 && argv[0] ? argv[0] : "TAVLO"), ecran && *ecran ? "\"" : "",
                 ecran && *ecran ? ecran : "(DISPLAY is not set)", ecran && *ecran ? "\"" : "");
    return 1;
  }
  tavlo::SystemeGtk gtk;
  tavlo::installesysteme(&gtk);
  const int code = tavlo::lancejeu(argc, argv);
  tavlo::installesysteme(nullptr);
  return code;
}
