// File access on Windows: the wide Win32 calls under the C runtime's buffered
// files, in binary mode throughout. The counterpart of posix/fichier.cpp, with
// the same contract (what both share is in platform/fichier.cpp); names are
// Windows-1252, turned into UTF-16 here.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/fichier.h"
#include "platform/windows/poignee.h"
#include "platform/windows/utf16.h"

namespace tavlo {

using internal::fichierordinaire;
using internal::Poignee;
using internal::versutf16;

namespace {

enum class Acces { lecture, ajout, ecriture };

bool estrepertoire(const char* chemin) {
  const DWORD attributs = GetFileAttributesW(versutf16(chemin).c_str());
  return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Poignee ouvrepoignee(const char* chemin, DWORD acces, DWORD creation) {
  if (chemin == nullptr || *chemin == 0) return {};
  Poignee h(CreateFileW(versutf16(chemin).c_str(), acces,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, creation,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (h && !fichierordinaire(h.get())) h.ferme();
  return h;
}

bool ouvre(const char* chemin, Acces a, Fichier& f) {
  f.ferme();
  DWORD acces = GENERIC_READ, creation = OPEN_EXISTING;
  int drapeaux = _O_RDONLY;
  const char* mode = "rb";
  if (a == Acces::ajout) {
    acces = FILE_APPEND_DATA | SYNCHRONIZE;
    creation = OPEN_ALWAYS;
    drapeaux = _O_WRONLY | _O_APPEND;
    mode = "ab";
  } else if (a == Acces::ecriture) {
    acces = GENERIC_WRITE;
    creation = CREATE_ALWAYS;
    drapeaux = _O_WRONLY;
    mode = "wb";
  }
  Poignee h = ouvrepoignee(chemin, acces, creation);
  if (!h) return false;
  // A larger file is no file of ours; it is refused before a byte is read,
  // and reading stops at the limit should it grow meanwhile.
  std::int64_t limite = -1;
  if (a == Acces::lecture) {
    LARGE_INTEGER taille;
    if (!GetFileSizeEx(h.get(), &taille) || taille.QuadPart > TAILLELECTUREMAX) return false;
    limite = TAILLELECTUREMAX;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h.get()), drapeaux | _O_BINARY);
  if (fd < 0) return false;
  h.lache();  // the descriptor owns it now
  std::FILE* flux = _fdopen(fd, mode);
  if (flux == nullptr) {
    _close(fd);
    return false;
  }
  f = Fichier(flux, limite);
  return true;
}

}  // namespace

bool ouvrelecture(const char* chemin, Fichier& f, bool& fin) {
  fin = false;
  return ouvre(chemin, Acces::lecture, f);
}

bool ouvreajout(const char* chemin, Fichier& f) { return ouvre(chemin, Acces::ajout, f); }

bool ouvreecriture(const char* chemin, Fichier& f) { return ouvre(chemin, Acces::ecriture, f); }

bool existe(const char* chemin) {
  // Any regular file, whatever its size: an earlier copy of the program is
  // looked for this way too.
  return static_cast<bool>(ouvrepoignee(chemin, GENERIC_READ, OPEN_EXISTING));
}

bool supprimefichier(const char* chemin) {
  if (chemin == nullptr || *chemin == 0) return false;
  return DeleteFileW(versutf16(chemin).c_str()) != 0;  // never a folder
}

void copiefichier(const char* source, const char* destination) {
  if (source == nullptr || destination == nullptr || !existe(source)) return;
  // The copy keeps the source's attributes, as the Linux one keeps its bits.
  CopyFileW(versutf16(source).c_str(), versutf16(destination).c_str(), FALSE);
}

std::function<bool(const char*)> avantremplacement;

namespace {

bool ecrittout(HANDLE h, const std::string& octets) {
  std::size_t fait = 0;
  while (fait < octets.size()) {
    const DWORD part = static_cast<DWORD>(std::min<std::size_t>(octets.size() - fait, 1u << 20));
    DWORD ecrit = 0;
    if (!WriteFile(h, octets.data() + fait, part, &ecrit, nullptr) || ecrit == 0) return false;
    fait += ecrit;
  }
  return true;
}

// A file its owner marked read-only is not replaced: Windows refuses it, and
// Wine would not, so the rule is stated here for both.
bool lectureseule(const char* chemin) {
  const DWORD attributs = GetFileAttributesW(versutf16(chemin).c_str());
  return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_READONLY) != 0;
}

// A name creetemporaire makes beside a file: prefixe (the file's name and
// ".~") and eight hexadecimal digits, as it writes them.
bool nomtemporaire(const std::wstring& nom, const std::wstring& prefixe) {
  if (nom.size() != prefixe.size() + 8 || nom.compare(0, prefixe.size(), prefixe) != 0) return false;
  return std::all_of(nom.begin() + static_cast<std::ptrdiff_t>(prefixe.size()), nom.end(),
                     [](wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'); });
}

}  // namespace

namespace internal {

void nettoietemporaires(const char* chemin) {
  const std::wstring large = versutf16(chemin);
  const std::filesystem::path p(large);
  const std::wstring prefixe = p.filename().wstring() + L".~";
  WIN32_FIND_DATAW trouve;
  HANDLE recherche = FindFirstFileW((large + L".~*").c_str(), &trouve);
  if (recherche == INVALID_HANDLE_VALUE) return;
  do {
    if (!nomtemporaire(trouve.cFileName, prefixe)) continue;
    const std::filesystem::path reste = p.parent_path() / trouve.cFileName;
    const Poignee h(CreateFileW(reste.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h || !fichierordinaire(h.get())) continue;
    FILE_DISPOSITION_INFO efface{};
    efface.DeleteFile = TRUE;
    SetFileInformationByHandle(h.get(), FileDispositionInfo, &efface, sizeof efface);
  } while (FindNextFileW(recherche, &trouve));
  FindClose(recherche);
}

Poignee creetemporaire(const char* chemin, std::string& nom) {
  static DWORD compteur = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (int essai = 0; essai < 100; ++essai) {
    char suffixe[16];
    std::snprintf(suffixe, sizeof suffixe, ".~%08lx", static_cast<unsigned long>(++compteur));
    nom = std::string(chemin) + suffixe;
    Poignee h(CreateFileW(versutf16(nom.c_str()).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h) return h;
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  nom.clear();
  return {};
}

}  // namespace internal

bool sauve(const ListeChaines& liste, const char* chemin) {
  if (chemin == nullptr || *chemin == 0 || estrepertoire(chemin) || lectureseule(chemin))
    return false;
  internal::nettoietemporaires(chemin);
  std::string octets;
  for (const char* item : liste) {
    octets += item;
    octets += "\r\n";
  }
  std::string temporaire;
  Poignee h = internal::creetemporaire(chemin, temporaire);
  if (!h) return false;
  // Once flushed, nothing is left for the close to lose.
  bool ok = ecrittout(h.get(), octets) && FlushFileBuffers(h.get());
  h.ferme();
  ok = ok && (!avantremplacement || avantremplacement(temporaire.c_str()));
  // Write-through: the call returns once the new name is on the disk.
  ok = ok && MoveFileExW(versutf16(temporaire.c_str()).c_str(), versutf16(chemin).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(versutf16(temporaire.c_str()).c_str());
  return ok;
}

}  // namespace tavlo
