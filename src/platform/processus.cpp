// Starting a program and ending this one, and the start-up step that gives
// the program file its required name: the rules, over the system's
// primitives (internal/processus.h).
#include <cstdlib>
#include <cstring>

#include "platform/cheminfichier.h"
#include "platform/internal/processus.h"
#include "platform/services.h"
#include "text/texte.h"

namespace tavlo {

namespace {

// The file name and extension of a path ("FX"). Without an extension the
// composition ends with the dot between the two, which names the same file
// on Windows but another one on POSIX systems: it goes.
void nomfichier(const char* chemin, Chaine& cible) {
  CheminFichier c;
  c.decoupe(chemin);
  c.compose("FX", cible);
  if (c.extension.estvide() && finit(cible.texte(), ".")) supprimefin(cible.texte(), 1);
}

// "killexe=" + a name: the copy that started this one asks to have its old
// file removed. That file is an earlier copy of this very program, so only
// that is removed: a bare name (nothing outside the current folder), not the
// program that runs, never a text file such as the settings, each judged by
// the name the system opens; the system's side checks the file itself.
// Whatever else the name is given, nothing goes.
void effaceancien(const Chaine& propre) {
  Chaine nom(services().arguments);
  if (!oteprefixe(nom.texte(), "killexe=")) return;
  otespacesfin(nom.texte());
  internal::resousnom(nom.texte());
  if (nom.estvide() || std::strpbrk(nom.texte(), internal::separateursnom) != nullptr ||
      egalemaj(nom.texte(), propre.texte()))
    return;
  CheminFichier c;
  c.decoupe(nom.texte());
  if (egalemaj(c.extension.texte(), ".TXT")) return;
  internal::effacesicopie(nom.texte());
}

}  // namespace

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
  internal::nettoiecopies(cible.texte());
  if (egalemaj(propre.texte(), cible.texte())) return true;
  // Another name of this very file (a link to it) already is the program
  // under its required name: nothing to copy, nothing to start.
  if (internal::memefichier(cible.texte(), services().cheminprogramme.texte())) return true;
  if (!permission) return false;
  Chaine ligne;
  ligne.affecte2("killexe=", propre.texte());
  internal::copieetrelance(propre.texte(), cible.texte(), ligne.texte());
  return false;  // the copy could not be started: go on as we are
}

}  // namespace tavlo
