// Starting programs on Windows (CreateProcessW), and the start-up step that
// gives the program file its required name. The counterpart of processus.cpp.
#include <cstdlib>
#include <string>

#include "platform/cheminfichier.h"
#include "platform/fichier.h"
#include "platform/internal/poignee.h"
#include "platform/internal/utf16.h"
#include "platform/services.h"
#include "text/texte.h"

namespace tavlo {

using internal::Poignee;
using internal::versutf16;

namespace {

constexpr std::uint32_t DELAIEFFACEMENT = 300;

Poignee ouvrepourlire(const char* chemin, DWORD partage) {
  return Poignee(CreateFileW(versutf16(chemin).c_str(), GENERIC_READ, partage, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Two paths that name the same file (the same file index on the same volume).
bool memefichier(const char* a, const char* b) {
  if (a == nullptr || b == nullptr || *a == 0 || *b == 0) return false;
  const DWORD tous = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  Poignee ha = ouvrepourlire(a, tous), hb = ouvrepourlire(b, tous);
  BY_HANDLE_FILE_INFORMATION ia, ib;
  if (!ha || !hb || !GetFileInformationByHandle(ha.get(), &ia) ||
      !GetFileInformationByHandle(hb.get(), &ib))
    return false;
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

void nomfichier(const char* chemin, Chaine& cible) {
  CheminFichier c;
  c.decoupe(chemin);
  c.compose("FX", cible);
  if (c.extension.estvide() && finit(cible.texte(), ".")) supprimefin(cible.texte(), 1);
}

// "killexe=" + a bare name in the current directory, never the running
// program. Here a colon also makes a name more than bare: "C:x.exe" is a
// file of another drive's current folder, "x.exe:flux" a stream of x.exe.
void effaceancien(const Chaine& propre) {
  Chaine nom(services().arguments);
  if (!oteprefixe(nom.texte(), "killexe=")) return;
  otespacesfin(nom.texte());
  if (nom.estvide() || contient(nom.texte(), "/") || contient(nom.texte(), ":") ||
      !existe(nom.texte()))
    return;
  if (egalemaj(nom.texte(), propre.texte()) ||
      memefichier(nom.texte(), services().cheminprogramme.texte()))
    return;
  systeme().dors(DELAIEFFACEMENT);
  effaceapres(nom.texte(), 0);
}

}  // namespace

bool lance(const char* programme, bool attend, const char* lignecommande) {
  if (programme == nullptr || *programme == 0) return false;
  // The program's own name first, quoted, as every Windows program expects
  // to find it; the line after it reaches the program whole.
  std::wstring ligne = L"\"" + versutf16(programme) + L"\"";
  if (lignecommande != nullptr && *lignecommande != 0) ligne += L" " + versutf16(lignecommande);
  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  PROCESS_INFORMATION pi{};
  // The application name is taken as given (a bare name in the current
  // directory), never searched for; no handle of this process is inherited.
  if (!CreateProcessW(versutf16(programme).c_str(), ligne.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &demarrage, &pi))
    return false;
  Poignee processus(pi.hProcess), fil(pi.hThread);
  if (attend) WaitForSingleObject(processus.get(), INFINITE);
  return true;
}

bool lancepuisquitte(const char* programme, const char* lignecommande) {
  if (!lance(programme, false, lignecommande)) return false;
  std::exit(0);
}

bool assurenom(const char* requis, bool permission) {
  Chaine nom(requis);
  if (!finit(nom.texte(), suffixeexecutable)) nom.ajoute(suffixeexecutable);
  Chaine cible;
  nomfichier(nom.texte(), cible);
  Chaine propre;
  nomfichier(services().cheminprogramme.texte(), propre);

  effaceancien(propre);
  if (cible.estvide()) return false;
  if (egalemaj(propre.texte(), cible.texte())) return true;
  if (!permission || !memefichier(propre.texte(), services().cheminprogramme.texte()))
    return false;
  copiefichier(propre.texte(), cible.texte());
  // Held open against writing and deleting until the copy has started, so
  // what starts is the file just copied, not one put in its place meanwhile.
  Poignee garde = ouvrepourlire(cible.texte(), FILE_SHARE_READ);
  if (!garde) return false;
  Chaine ligne;
  ligne.affecte2("killexe=", propre.texte());
  lancepuisquitte(cible.texte(), ligne.texte());
  return false;
}

}  // namespace tavlo
