// A program the platform tests start in place of the game: it reports what
// it learnt at start in "aide.txt" of its current directory (its path, then
// its arguments). Started with "dors", it first sleeps half a second;
// started with "assure" or "killexe=", it first takes the game's required
// name (assurenom), and says in a third line whether it runs under it;
// started with "verrou", it takes the game's lock on "jeu.lock", says in a
// third line whether it holds it, and then waits to be killed; started
// with "sauvetue", it saves the line "neuf" into "liste.txt" and ends with
// code 3 just before the rename, as a save killed there would, reporting
// nothing.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/fichier.h"
#include "platform/services.h"
#include "platform/verrou.h"
#include "text/listechaines.h"
#include "text/texte.h"

int main() {
  using namespace tavlo;
  using namespace std::chrono_literals;
  initsysteme("aide");
  const char* arguments = services().arguments.texte();
  if (commence(arguments, "sauvetue")) {
    avantremplacement = [](const char*) -> bool { std::_Exit(3); };
    ListeChaines neuf;
    neuf.ajoutefin("neuf");
    sauve(neuf, "liste.txt");
    return 1;
  }
  if (commence(arguments, "dors")) std::this_thread::sleep_for(500ms);
  ListeChaines l;
  l.ajoutefin(services().cheminprogramme.texte());
  l.ajoutefin(arguments);
  if (commence(arguments, "assure") || commence(arguments, "killexe="))
    l.ajoutefin(assurenom("TAVLO-demo117", true) ? "requis" : "autre");
  if (commence(arguments, "verrou")) {
    Verrou v;
    l.ajoutefin(v.prends("jeu.lock") ? "tenu" : "refuse");
    if (!sauve(l, "aide.txt")) return 1;
    for (;;) std::this_thread::sleep_for(1h);
  }
  return sauve(l, "aide.txt") ? 0 : 1;
}
