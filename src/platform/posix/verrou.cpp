// The single-game lock's file on POSIX: flock(2), which the system lets go
// when the process ends.
#include "platform/internal/verrou.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/descripteur.h"

namespace tavlo::internal {

namespace {

class FichierFlock final : public FichierVerrou {
public:
  explicit FichierFlock(Descripteur fd) : fd_(std::move(fd)) {}

  Prise prends() override {
    if (::flock(fd_.fd(), LOCK_EX | LOCK_NB) == 0) return Prise::notre;
    return errno == EWOULDBLOCK ? Prise::autre : Prise::impossible;
  }

  std::string debut() override {
    char t[32];
    const ssize_t n = ::pread(fd_.fd(), t, sizeof t - 1, 0);
    return n > 0 ? std::string(t, static_cast<std::size_t>(n)) : std::string();
  }

  void inscrit(const std::string& texte) override {
    if (::ftruncate(fd_.fd(), 0) == 0 && ::pwrite(fd_.fd(), texte.data(), texte.size(), 0) < 0) {}
  }

private:
  Descripteur fd_;
};

}  // namespace

std::unique_ptr<FichierVerrou> FichierVerrou::ouvre(const char* chemin, bool& etranger) {
  etranger = false;
  Descripteur fd(::open(chemin, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
  struct stat st {};
  if (!fd.ouvert()) {
    // A symbolic link (O_NOFOLLOW), or a file of another user that this
    // one may not write: neither is ours.
    etranger = errno == ELOOP ||
               (::lstat(chemin, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid != ::geteuid());
    return nullptr;
  }
  if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  // Writing our process id into a file with another name, or another
  // user's, would write into a file that is not ours.
  if (st.st_nlink != 1 || st.st_uid != ::geteuid()) {
    etranger = true;
    return nullptr;
  }
  return std::make_unique<FichierFlock>(std::move(fd));
}

std::int64_t numeroprocessus() { return ::getpid(); }

}  // namespace tavlo::internal
