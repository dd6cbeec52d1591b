// The single-game lock on POSIX: flock(2) on a file of the data folder.
#include "platform/verrou.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace tavlo {

bool Verrou::prends(const char* chemin) {
  libere();
  detenteur_ = 0;
  if (chemin == nullptr || *chemin == '\0') return true;
  const int fd = ::open(chemin, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return true;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool pris = errno == EWOULDBLOCK;
    if (pris) {
      char t[32] = {};
      const ssize_t n = ::pread(fd, t, sizeof t - 1, 0);
      for (ssize_t k = 0; k < n && t[k] >= '0' && t[k] <= '9' && detenteur_ < 100000000000; ++k)
        detenteur_ = detenteur_ * 10 + (t[k] - '0');
    }
    ::close(fd);
    return !pris;
  }
  // Ours: the file names this process from now on.
  const std::string pid = std::to_string(static_cast<long long>(::getpid())) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {}
  fd_ = fd;
  return true;
}

void Verrou::libere() {
  if (fd_ < 0) return;
  // Closing lets the lock go; the file stays, naming no one who holds it.
  ::close(fd_);
  fd_ = -1;
}

}  // namespace tavlo
