// A program the Win32 process tests start in place of the game: it reports
// what it learnt at start in "aide.txt" of its current directory (its path,
// then its arguments). Started with "dors", it first sleeps half a second;
// started with "assure" or "killexe=", it first takes the game's required
// name (assurenom), and says in a third line whether it runs under it.
#include <windows.h>

#include "platform/fichier.h"
#include "platform/services.h"
#include "text/listechaines.h"
#include "text/texte.h"

int main() {
  using namespace tavlo;
  initsysteme("aide");
  const char* arguments = services().arguments.texte();
  if (commence(arguments, "dors")) Sleep(500);
  ListeChaines l;
  l.ajoutefin(services().cheminprogramme.texte());
  l.ajoutefin(arguments);
  if (commence(arguments, "assure") || commence(arguments, "killexe="))
    l.ajoutefin(assurenom("TAVLO-demo117", true) ? "requis" : "autre");
  return sauve(l, "aide.txt") ? 0 : 1;
}
