// Internal to tavlo::platform (POSIX): an owned file descriptor, and the
// opening and copying that a file or folder planted by someone else cannot
// turn into a hang, a write through a link or the start of a stranger's
// program.
#pragma once

#include <sys/stat.h>

namespace tavlo::internal {

// Owns one open descriptor, or none (-1); closes it when destroyed.
class Descripteur {
public:
  Descripteur() = default;
  explicit Descripteur(int fd) : fd_(fd) {}
  Descripteur(Descripteur&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }
  Descripteur& operator=(Descripteur&& autre) noexcept;
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  ~Descripteur() { ferme(); }

  bool ouvert() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  int lache();  // gives the descriptor up to the caller
  void ferme();

private:
  int fd_ = -1;
};

// Opens chemin with drapeaux (O_RDONLY, O_WRONLY | O_CREAT ..., O_NOFOLLOW)
// plus O_NONBLOCK, O_CLOEXEC and O_NOCTTY, so that a FIFO or a device never
// blocks the open, and keeps it only when the descriptor is a regular file;
// e gets its status. O_NONBLOCK stays set: it changes nothing for a regular
// file, and keeps a pseudo-file that would wait from waiting.
Descripteur ouvreregulier(const char* chemin, int drapeaux, struct stat& e);

// Two statuses of the same file.
inline bool memeinode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Copies the open regular file source, from its start, into a new file made
// beside destination (exclusively, so never through a link), gives it the
// source's permission bits, puts it on the disk and renames it over
// destination (a rename replaces a link, it does not follow it). The result
// is a read-only descriptor of exactly the file written, which stays that
// file whatever later happens to the name; not open when any step failed,
// and then destination is as it was and nothing is left beside it.
Descripteur copievers(int source, const char* destination);

// Removes the new files that copies to destination killed before their
// rename left beside it: regular files of this user named as copievers
// names them, never through a link, and never one that a copy still
// running holds.
void nettoiecopievers(const char* destination);

}  // namespace tavlo::internal
