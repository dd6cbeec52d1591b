// Starting programs, and the start-up step that gives the program file its
// required name.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/cheminfichier.h"
#include "platform/fichier.h"
#include "platform/services.h"
#include "text/texte.h"

extern char** environ;

namespace tavlo {

namespace {

// The old copy is usually a process that is still ending: it gets this long
// to let go of its file.
constexpr std::uint32_t DELAIEFFACEMENT = 300;

// Two paths that name the same file (the same inode on the same device).
bool memefichier(const char* a, const char* b) {
  struct stat ea, eb;
  if (a == nullptr || b == nullptr || ::stat(a, &ea) != 0 || ::stat(b, &eb) != 0) return false;
  return ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
}

// The file name and extension of a path ("FX"). Without an extension the
// composition ends with the dot between the two, which names the same file
// on Windows but another one here: it goes.
void nomfichier(const char* chemin, Chaine& cible) {
  CheminFichier c;
  c.decoupe(chemin);
  c.compose("FX", cible);
  if (c.extension.estvide() && finit(cible.texte(), ".")) supprimefin(cible.texte(), 1);
}

// "killexe=" + a name: the copy that started this one asks to have its old
// file removed. It only ever passes its own bare name, so nothing else is
// removed: no path, no folder, nothing outside the current directory, and
// never the program that runs.
void effaceancien(const Chaine& propre) {
  Chaine nom(services().arguments);
  if (!oteprefixe(nom.texte(), "killexe=")) return;
  otespacesfin(nom.texte());
  if (nom.estvide() || contient(nom.texte(), "/") || !existe(nom.texte())) return;
  if (egalemaj(nom.texte(), propre.texte()) ||
      memefichier(nom.texte(), services().cheminprogramme.texte()))
    return;
  systeme().dors(DELAIEFFACEMENT);
  effaceapres(nom.texte(), 0);
}

}  // namespace

bool lance(const char* programme, bool attend, const char* lignecommande) {
  if (programme == nullptr || *programme == 0) return false;
  char* argv[3] = {const_cast<char*>(programme), nullptr, nullptr};
  if (lignecommande != nullptr && *lignecommande != 0) argv[1] = const_cast<char*>(lignecommande);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Handles of this process (files, the display connection) stay here.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  pid_t pid = 0;
  const int erreur = posix_spawn(&pid, programme, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (erreur != 0) return false;
  if (attend) {
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
  }
  return true;
}

bool lancepuisquitte(const char* programme, const char* lignecommande) {
  if (!lance(programme, false, lignecommande)) return false;
  std::exit(0);
}

bool assurenom(const char* requis, bool permission) {
  Chaine nom(requis);
  if (*suffixeexecutable != 0 && !finit(nom.texte(), suffixeexecutable))
    nom.ajoute(suffixeexecutable);
  Chaine cible;
  nomfichier(nom.texte(), cible);
  Chaine propre;
  nomfichier(services().cheminprogramme.texte(), propre);

  effaceancien(propre);
  if (cible.estvide()) return false;
  if (egalemaj(propre.texte(), cible.texte())) return true;
  // The copy is made from the current directory; it must hold this very
  // program, not some other file that happens to share its name.
  if (!permission || !memefichier(propre.texte(), services().cheminprogramme.texte()))
    return false;
  copiefichier(propre.texte(), cible.texte());
  if (!existe(cible.texte())) return false;
  Chaine ligne;
  ligne.affecte2("killexe=", propre.texte());
  lancepuisquitte(cible.texte(), ligne.texte());
  return false;  // the copy could not be started: go on as we are
}

}  // namespace tavlo
