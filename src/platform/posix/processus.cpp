// Starting programs on POSIX systems (posix_spawn, fexecve), and the file
// steps of the start-up renaming.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/internal/processus.h"
#include "platform/posix/descripteur.h"
#include "platform/services.h"
#include "platform/systeme.h"

extern char** environ;

namespace tavlo {

using internal::Descripteur;

namespace {

// Whether two open regular files hold the same bytes.
bool memescontenus(int a, int b, off_t taille) {
  char ta[1 << 15], tb[1 << 15];
  for (off_t position = 0; position < taille;) {
    const ssize_t na = ::pread(a, ta, sizeof ta, position);
    const ssize_t nb = ::pread(b, tb, sizeof tb, position);
    if (na <= 0 || na != nb || std::memcmp(ta, tb, static_cast<std::size_t>(na)) != 0) return false;
    position += na;
  }
  return true;
}

// In the child between fork and exec: marks every descriptor from 3 up to be
// closed by the exec, so that no file of this process stays open in the
// program started. Only async-signal-safe calls.
void fermeheritage() {
#ifdef CLOSE_RANGE_CLOEXEC
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  const long max = ::sysconf(_SC_OPEN_MAX);
  for (int fd = 3; fd < (max > 0 && max < 65536 ? max : 65536); ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Starts the program file open as fd, that very file whatever its name has
// become since, with nom as its argv[0] and lignecommande as its one
// argument, and ends this process with code 0. False, and this process goes
// on, when it could not be started.
bool lancedescripteurpuisquitte(int fd, const char* nom, const char* lignecommande) {
  char* argv[3] = {const_cast<char*>(nom), const_cast<char*>(lignecommande), nullptr};
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    fermeheritage();
    ::fexecve(fd, argv, environ);
    // A script is read by its interpreter through /dev/fd: the descriptor
    // must then outlive the exec.
    if (errno == ENOENT && ::fcntl(fd, F_SETFD, 0) == 0) ::fexecve(fd, argv, environ);
    const int erreur = errno;
    [[maybe_unused]] const ssize_t n = ::write(tube[1], &erreur, sizeof erreur);
    ::_exit(127);
  }
  ::close(tube[1]);
  bool lance = false;
  if (pid > 0) {
    // The pipe closes without a word when the exec succeeded.
    int erreur = 0;
    ssize_t n;
    while ((n = ::read(tube[0], &erreur, sizeof erreur)) < 0 && errno == EINTR) {
    }
    lance = n == 0;
    if (!lance) {
      int statut = 0;
      while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
      }
    }
  }
  ::close(tube[0]);
  if (lance) std::exit(0);
  return false;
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

namespace internal {

const char* const separateursnom = "/";

void resousnom(char*) {}

void nettoiecopies(const char* cible) {
  if (cible != nullptr && *cible != 0) nettoiecopievers(cible);
}

// The same inode on the same device.
bool memefichier(const char* a, const char* b) {
  struct stat ea, eb;
  if (a == nullptr || b == nullptr || ::stat(a, &ea) != 0 || ::stat(b, &eb) != 0) return false;
  return memeinode(ea, eb);
}

void effacesicopie(const char* nom) {
  struct stat eprogramme, eancien;
  const Descripteur programme = ouvreregulier(services().cheminprogramme.texte(), O_RDONLY, eprogramme);
  const Descripteur ancien = ouvreregulier(nom, O_RDONLY | O_NOFOLLOW, eancien);
  if (!programme.ouvert() || !ancien.ouvert() || memeinode(eprogramme, eancien) ||
      eprogramme.st_size != eancien.st_size ||
      !memescontenus(programme.fd(), ancien.fd(), eancien.st_size))
    return;
  systeme().dors(DELAIEFFACEMENT);
  // The name must still be the file judged.
  struct stat e;
  if (::lstat(nom, &e) == 0 && memeinode(e, eancien)) ::unlink(nom);
}

void copieetrelance(const char* source, const char* cible, const char* lignecommande) {
  // The copy is made from the current directory; it must hold this very
  // program, not some other file that happens to share its name.
  struct stat esource, eprogramme;
  const Descripteur lu = ouvreregulier(source, O_RDONLY, esource);
  if (!lu.ouvert() || ::stat(services().cheminprogramme.texte(), &eprogramme) != 0 ||
      !memeinode(esource, eprogramme))
    return;
  // Only the file written here is ever started, by its descriptor: whatever
  // lay under the required name, or takes it meanwhile, never runs.
  const Descripteur copie = copievers(lu.fd(), cible);
  if (copie.ouvert()) lancedescripteurpuisquitte(copie.fd(), cible, lignecommande);
}

}  // namespace internal

}  // namespace tavlo
