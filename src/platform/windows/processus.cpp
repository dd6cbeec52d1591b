// Starting programs on Windows (CreateProcessW), and the file steps of the
// start-up renaming.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/internal/processus.h"
#include "platform/services.h"
#include "platform/systeme.h"
#include "platform/windows/poignee.h"
#include "platform/windows/utf16.h"

namespace tavlo {

using internal::Poignee;
using internal::versutf16;

namespace {

constexpr DWORD TOUS = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Poignee ouvrepourlire(const char* chemin, DWORD partage) {
  return Poignee(CreateFileW(versutf16(chemin).c_str(), GENERIC_READ, partage, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// A plain file on a disk, opened as itself (a link under the name is not
// followed), with what it is; nothing for a folder, a device or a link.
Poignee ouvreregulier(const char* chemin, DWORD acces, DWORD partage,
                      BY_HANDLE_FILE_INFORMATION& info) {
  if (chemin == nullptr || *chemin == 0) return {};
  Poignee h(CreateFileW(versutf16(chemin).c_str(), acces, partage, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (h && !internal::fichierordinaire(h.get(), info)) h.ferme();
  return h;
}

bool memeindex(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

std::uint64_t taillede(const BY_HANDLE_FILE_INFORMATION& i) {
  return (static_cast<std::uint64_t>(i.nFileSizeHigh) << 32) | i.nFileSizeLow;
}

bool lit(HANDLE h, std::uint64_t position, char* tampon, DWORD n, DWORD& lus) {
  OVERLAPPED o{};
  o.Offset = static_cast<DWORD>(position);
  o.OffsetHigh = static_cast<DWORD>(position >> 32);
  lus = 0;
  return ReadFile(h, tampon, n, &lus, &o) != 0;
}

// Whether two open files hold the same taille bytes.
bool memescontenus(HANDLE a, HANDLE b, std::uint64_t taille) {
  static char ta[1 << 15], tb[1 << 15];
  for (std::uint64_t position = 0; position < taille;) {
    DWORD na = 0, nb = 0;
    if (!lit(a, position, ta, sizeof ta, na) || !lit(b, position, tb, sizeof tb, nb) || na == 0 ||
        na != nb || std::memcmp(ta, tb, na) != 0)
      return false;
    position += na;
  }
  return true;
}

// A new file beside chemin (internal::creetemporaire) holding the bytes of
// source, on the disk; nom gets its name, empty when nothing was made.
bool ecriscopie(HANDLE source, std::uint64_t taille, const char* chemin, std::string& nom,
                BY_HANDLE_FILE_INFORMATION& info) {
  Poignee h = internal::creetemporaire(chemin, nom);
  if (!h) return false;
  static char tampon[1 << 15];
  bool ok = true;
  for (std::uint64_t position = 0; ok && position < taille;) {
    DWORD lus = 0, ecrits = 0;
    ok = lit(source, position, tampon, sizeof tampon, lus) && lus > 0 &&
         WriteFile(h.get(), tampon, lus, &ecrits, nullptr) && ecrits == lus;
    position += lus;
  }
  return ok && FlushFileBuffers(h.get()) && GetFileInformationByHandle(h.get(), &info);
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

namespace internal {

// A drive's colon makes "C:x.exe" a file of another drive's current folder,
// a stream's "x.exe:flux" a stream of x.exe.
const char* const separateursnom = "/\\:";

void resousnom(char* nom) {
  std::size_t n = std::strlen(nom);
  while (n > 0 && (nom[n - 1] == '.' || nom[n - 1] == ' ')) --n;
  nom[n] = 0;
}

// The same file index on the same volume.
bool memefichier(const char* a, const char* b) {
  if (a == nullptr || b == nullptr || *a == 0 || *b == 0) return false;
  const DWORD tous = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  Poignee ha = ouvrepourlire(a, tous), hb = ouvrepourlire(b, tous);
  BY_HANDLE_FILE_INFORMATION ia, ib;
  if (!ha || !hb || !GetFileInformationByHandle(ha.get(), &ia) ||
      !GetFileInformationByHandle(hb.get(), &ib))
    return false;
  return memeindex(ia, ib);
}

void nettoiecopies(const char* cible) {
  if (cible != nullptr && *cible != 0) nettoietemporaires(cible);
}

void effacesicopie(const char* nom) {
  BY_HANDLE_FILE_INFORMATION iprogramme{}, iancien{};
  const Poignee programme =
      ouvreregulier(services().cheminprogramme.texte(), GENERIC_READ, TOUS, iprogramme);
  const Poignee ancien = ouvreregulier(nom, GENERIC_READ, TOUS, iancien);
  if (!programme || !ancien || memeindex(iprogramme, iancien) ||
      taillede(iprogramme) != taillede(iancien) ||
      !memescontenus(programme.get(), ancien.get(), taillede(iancien)))
    return;
  systeme().dors(DELAIEFFACEMENT);
  // Removed through a handle on the name, once it is seen to be still the
  // file judged.
  BY_HANDLE_FILE_INFORMATION i{};
  const Poignee h = ouvreregulier(nom, DELETE | FILE_READ_ATTRIBUTES, TOUS, i);
  if (!h || !memeindex(i, iancien)) return;
  FILE_DISPOSITION_INFO efface{};
  efface.DeleteFile = TRUE;
  SetFileInformationByHandle(h.get(), FileDispositionInfo, &efface, sizeof efface);
}

void copieetrelance(const char* depart, const char* cible, const char* lignecommande) {
  // The copy is made from the current directory; it must hold this very
  // program, not some other file that happens to share its name.
  BY_HANDLE_FILE_INFORMATION isource{}, iprogramme{};
  const Poignee source = ouvreregulier(depart, GENERIC_READ, FILE_SHARE_READ, isource);
  const Poignee courant = ouvrepourlire(services().cheminprogramme.texte(), TOUS);
  if (!source || !courant || !GetFileInformationByHandle(courant.get(), &iprogramme) ||
      !memeindex(isource, iprogramme))
    return;
  // Only the file written here is ever started: a new file, checked once no
  // one can write it any more, then put under the required name, whatever
  // lay there.
  std::string temporaire;
  BY_HANDLE_FILE_INFORMATION icopie{}, i{};
  bool ok = ecriscopie(source.get(), taillede(isource), cible, temporaire, icopie);
  Poignee garde;
  if (ok) {
    garde = ouvreregulier(temporaire.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, i);
    ok = garde && memeindex(i, icopie) && memescontenus(garde.get(), source.get(), taillede(isource));
  }
  ok = ok && MoveFileExW(versutf16(temporaire.c_str()).c_str(), versutf16(cible).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) {
    garde.ferme();
    if (!temporaire.empty()) DeleteFileW(versutf16(temporaire.c_str()).c_str());
    return;
  }
  // Held open against writing and renaming until the copy has started, so
  // what starts is the file just written, not one put in its place meanwhile.
  const Poignee fixe = ouvreregulier(cible, GENERIC_READ, FILE_SHARE_READ, i);
  garde.ferme();
  if (fixe && memeindex(i, icopie)) lancepuisquitte(cible, lignecommande);
}

}  // namespace internal

}  // namespace tavlo
