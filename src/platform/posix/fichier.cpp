// File access on POSIX systems over the C runtime's buffered files, in binary
// mode throughout, opened through descriptors that are checked before any
// byte moves. What every system shares is in platform/fichier.cpp.
#include "platform/fichier.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/posix/descripteur.h"

namespace tavlo {

using internal::Descripteur;

namespace internal {

Descripteur& Descripteur::operator=(Descripteur&& autre) noexcept {
  if (this != &autre) {
    ferme();
    fd_ = autre.lache();
  }
  return *this;
}

int Descripteur::lache() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void Descripteur::ferme() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Descripteur ouvreregulier(const char* chemin, int drapeaux, struct stat& e) {
  if (chemin == nullptr || *chemin == 0) return {};
  // 0666: what creat gives, less the process's file mask.
  Descripteur d(::open(chemin, drapeaux | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  if (!d.ouvert() || ::fstat(d.fd(), &e) != 0 || !S_ISREG(e.st_mode)) return {};
  return d;
}

}  // namespace internal

namespace {

// On Linux a directory opens for reading and then reads as an empty file, and
// remove() would delete an empty one. The program only ever means plain
// files, so a directory counts as no file at all.
bool estrepertoire(const char* chemin) {
  std::error_code ec;
  return std::filesystem::is_directory(chemin, ec);
}

// A C file over a descriptor opened by ouvreregulier.
bool ouvre(const char* chemin, int drapeaux, const char* mode, std::int64_t limite, Fichier& f) {
  f.ferme();
  struct stat e;
  Descripteur d = internal::ouvreregulier(chemin, drapeaux, e);
  if (!d.ouvert()) return false;
  // A larger file is no file of ours; it is refused before a byte is read.
  if (limite >= 0 && e.st_size > limite) return false;
  std::FILE* flux = ::fdopen(d.fd(), mode);
  if (flux == nullptr) return false;
  d.lache();
  f = Fichier(flux, limite);
  return true;
}

}  // namespace

bool ouvrelecture(const char* chemin, Fichier& f, bool& fin) {
  fin = false;
  return ouvre(chemin, O_RDONLY, "rb", TAILLELECTUREMAX, f);
}

bool ouvreajout(const char* chemin, Fichier& f) {
  return ouvre(chemin, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, "ab", -1, f);
}

bool ouvreecriture(const char* chemin, Fichier& f) {
  // Emptied only once it is known to be a regular file of ours to write.
  if (!ouvre(chemin, O_WRONLY | O_CREAT | O_NOFOLLOW, "wb", -1, f)) return false;
  if (::ftruncate(::fileno(f.flux()), 0) != 0) f.ferme();
  return f.ouvert();
}

bool existe(const char* chemin) {
  struct stat e;
  return internal::ouvreregulier(chemin, O_RDONLY, e).ouvert();
}

bool supprimefichier(const char* chemin) {
  if (chemin == nullptr || estrepertoire(chemin)) return false;
  return ::unlink(chemin) == 0;
}

void copiefichier(const char* source, const char* destination) {
  if (source == nullptr || destination == nullptr) return;
  struct stat e;
  const Descripteur s = internal::ouvreregulier(source, O_RDONLY, e);
  if (s.ouvert()) internal::copievers(s.fd(), destination);
}

std::function<bool(const char*)> avantremplacement;

namespace {

// What the new file of a save, and the copy a start makes of the program,
// add to the destination's name, before the six characters mkstemp picks.
// Distinct enough that no file of the player's shares the shape, since the
// leftovers of this shape are removed.
constexpr const char* SUFFIXESAUVE = ".sauve~";
constexpr const char* SUFFIXECOPIE = ".copie~";

// The permission bits the saved file gets: those of the file it replaces, or
// those any new file of this process would get, always with the owner's
// reading and writing. A mask that takes those away would leave a save its
// own program cannot read back; emscripten reports a mask of 0777, which its
// file system never applies, and would make every new save unreadable.
mode_t droitsdesauvegarde(const char* chemin) {
  struct stat e;
  if (::stat(chemin, &e) == 0) return e.st_mode & 07777;
  const mode_t masque = ::umask(0);
  ::umask(masque);
  return (0666 & ~masque) | S_IRUSR | S_IWUSR;
}

std::string dossierde(const char* chemin) {
  const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
  return dossier.empty() ? std::string(".") : dossier.string();
}

// Makes the rename itself durable; a folder that cannot be opened or synced
// only loses that guarantee, not the save.
void synchronisedossier(const char* chemin) {
  const Descripteur d(::open(dossierde(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.ouvert()) ::fsync(d.fd());
}

// A name mkstemp made from prefixe: the prefix and six letters or digits.
bool nomtemporaire(const char* nom, const std::string& prefixe) {
  if (std::strncmp(nom, prefixe.c_str(), prefixe.size()) != 0) return false;
  const char* fin = nom + prefixe.size();
  if (std::strlen(fin) != 6) return false;
  for (; *fin != 0; ++fin)
    if (!std::isalnum(static_cast<unsigned char>(*fin))) return false;
  return true;
}

// Removes what writers of chemin (saves, copies) that were killed before
// their rename left beside it: regular files of this user, named after
// chemin with suffixe as mkstemp completes it, whose lock no running writer
// holds (a killed process holds none). Links are not followed.
void nettoierestes(const char* chemin, const char* suffixe) {
  const std::string prefixe = std::filesystem::path(chemin).filename().string() + suffixe;
  Descripteur d(::open(dossierde(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!d.ouvert()) return;
  DIR* dossier = ::fdopendir(d.fd());
  if (dossier == nullptr) return;
  const int fd = d.lache();  // the stream owns it now
  while (const dirent* entree = ::readdir(dossier)) {
    if (!nomtemporaire(entree->d_name, prefixe)) continue;
    const Descripteur t(::openat(fd, entree->d_name,
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat e, nom;
    if (!t.ouvert() || ::fstat(t.fd(), &e) != 0 || !S_ISREG(e.st_mode) || e.st_uid != ::geteuid())
      continue;
    if (::flock(t.fd(), LOCK_EX | LOCK_NB) != 0) continue;
    // Still the file just judged under that name.
    if (::fstatat(fd, entree->d_name, &nom, AT_SYMLINK_NOFOLLOW) == 0 && internal::memeinode(e, nom))
      ::unlinkat(fd, entree->d_name, 0);
  }
  ::closedir(dossier);
}

// Writes the lines to a fresh file named after modele (its last six bytes
// "XXXXXX" replaced), locked while it is this save's, and puts it on the
// disk. False on any error; modele is emptied when not even the file could
// be made, so that nothing is removed in its name. f keeps the file open,
// and so locked, until the caller is done with it.
bool ecristemporaire(const ListeChaines& liste, std::string& modele, mode_t droits, Fichier& f) {
  const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
  if (fd < 0) {
    modele.clear();
    return false;
  }
  // Taken before the first byte: a save that is killed lets go of it.
  bool ok = ::flock(fd, LOCK_EX) == 0;
  f = Fichier(::fdopen(fd, "wb"));
  if (!f.ouvert()) {
    ::close(fd);
    return false;
  }
  for (const char* item : liste) ecrisligne(f, item);
  ok = ::fchmod(fd, droits) == 0 && ok;
  ok = std::fflush(f.flux()) == 0 && !std::ferror(f.flux()) && ok;
  // Once flushed and synced, nothing is left for the close to lose.
  ok = ::fsync(fd) == 0 && ok;
  return ok;
}

// The whole of source, from its start, onto destination.
bool recopie(int source, int destination) {
  char tampon[1 << 16];
  for (off_t position = 0;;) {
    const ssize_t lus = ::pread(source, tampon, sizeof tampon, position);
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) return false;
    if (lus == 0) return true;
    position += lus;
    for (ssize_t ecrits = 0; ecrits < lus;) {
      const ssize_t n = ::write(destination, tampon + ecrits, static_cast<std::size_t>(lus - ecrits));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      ecrits += n;
    }
  }
}

// Removes the new file named modele, when the name still is the file made.
void oteneuf(const std::string& modele, const struct stat& fait) {
  struct stat e;
  if (::lstat(modele.c_str(), &e) == 0 && internal::memeinode(e, fait)) ::unlink(modele.c_str());
}

}  // namespace

internal::Descripteur internal::copievers(int source, const char* destination) {
  struct stat es;
  if (destination == nullptr || *destination == 0 || ::fstat(source, &es) != 0 ||
      !S_ISREG(es.st_mode))
    return {};
  std::string modele = std::string(destination) + SUFFIXECOPIE + "XXXXXX";
  Descripteur ecrit(::mkostemp(modele.data(), O_CLOEXEC));
  struct stat fait;
  if (!ecrit.ouvert() || ::fstat(ecrit.fd(), &fait) != 0) return {};
  // Locked for as long as it has its temporary name, so that another start
  // does not take it for what a killed one left; on a descriptor that does
  // not write, since a program open for writing anywhere cannot be started.
  const Descripteur garde(::open(modele.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat eg;
  bool ok = garde.ouvert() && ::fstat(garde.fd(), &eg) == 0 && memeinode(eg, fait) &&
            ::flock(garde.fd(), LOCK_EX | LOCK_NB) == 0;
  // The permission bits only: a set-user-ID bit does not come along to a
  // copy the player owns.
  ok = ok && recopie(source, ecrit.fd()) && ::fchmod(ecrit.fd(), es.st_mode & 0777) == 0 &&
       ::fsync(ecrit.fd()) == 0;
  // A program open for writing anywhere cannot be started.
  ecrit.ferme();
  Descripteur lu;
  if (ok) {
    // Opened by its name while the name is still private to this copy, and
    // checked to be the very file written.
    struct stat e;
    lu = ouvreregulier(modele.c_str(), O_RDONLY | O_NOFOLLOW, e);
    ok = lu.ouvert() && memeinode(e, fait);
  }
  ok = ok && ::rename(modele.c_str(), destination) == 0;
  if (!ok) {
    oteneuf(modele, fait);
    return {};
  }
  synchronisedossier(destination);
  return lu;
}

void internal::nettoiecopievers(const char* destination) { nettoierestes(destination, SUFFIXECOPIE); }

bool sauve(const ListeChaines& liste, const char* chemin) {
  if (chemin == nullptr || *chemin == 0 || estrepertoire(chemin)) return false;
  nettoierestes(chemin, SUFFIXESAUVE);
  std::string modele = std::string(chemin) + SUFFIXESAUVE + "XXXXXX";
  Fichier f;
  if (!ecristemporaire(liste, modele, droitsdesauvegarde(chemin), f)) {
    if (!modele.empty()) ::unlink(modele.c_str());
    return false;
  }
  bool ok = !avantremplacement || avantremplacement(modele.c_str());
  ok = ok && ::rename(modele.c_str(), chemin) == 0;
  if (!ok) {
    ::unlink(modele.c_str());
    return false;
  }
  f.ferme();
  synchronisedossier(chemin);
  return true;
}

}  // namespace tavlo
