// The game's executable: opens the display through GTK, installs the GTK
// window system, goes into the data folder the launcher names, and hands
// over to the game's start-up. Without a display it says so on one line and
// fails; a data folder that cannot be made is told in a box, and fails.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/gtk/systeme.h"
#include "settings/reglages.h"
#include "shell/demarrage.h"
#include "text/cp1252.h"

namespace {

const char* nomprogramme(int argc, char** argv) {
  const char* nom = argc > 0 && argv[0] ? std::strrchr(argv[0], '/') : nullptr;
  return nom ? nom + 1 : (argc > 0 && argv[0] ? argv[0] : "TAVLO");
}

// The folder TAVLO_DOSSIER names (the launcher's: the player's data
// folder), made when absent and made current, before anything else. On
// failure, said on standard error, and the text for the box that says it
// to a player started from the desktop's menu, who has no terminal; empty
// when all is well.
std::string entredans(const char* programme) {
  const char* dossier = std::getenv("TAVLO_DOSSIER");
  if (!dossier || !*dossier) return {};
  std::error_code e;
  std::filesystem::create_directories(dossier, e);
  if (!e && ::chdir(dossier) != 0) e.assign(errno, std::generic_category());
  if (!e) return {};
  std::fprintf(stderr, "%s: cannot create or enter the data folder \"%s\": %s\n", programme, dossier,
               e.message().c_str());
  const std::string chemin = tavlo::depuisutf8(dossier), raison = tavlo::depuisutf8(e.message());
  return "TAVLO cannot create its data folder\n" + chemin + "\n(" + raison +
         ").\n\nTAVLO ne peut pas cr\xE9" "er son dossier de donn\xE9" "es\n" + chemin + ".";
}

}  // namespace

int main(int argc, char** argv) {
  const char* nom = nomprogramme(argc, argv);
  const std::string echec = entredans(nom);
  if (!tavlo::SystemeGtk::ouvre(&argc, &argv)) {
    const char* ecran = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open the X display %s%s%s; the game needs a graphical session\n", nom,
                 ecran && *ecran ? "\"" : "", ecran && *ecran ? ecran : "(DISPLAY is not set)",
                 ecran && *ecran ? "\"" : "");
    return 1;
  }
  tavlo::SystemeGtk gtk;
  tavlo::installesysteme(&gtk);
  int code = 1;
  if (echec.empty())
    code = tavlo::lancejeu(argc, argv);
  else
    gtk.boite(echec.c_str(), tavlo::reglages().titre.texte(),
              tavlo::BOITE_OK | tavlo::ICONE_ARRET | tavlo::BOITE_SYSTEME);
  tavlo::installesysteme(nullptr);
  return code;
}
