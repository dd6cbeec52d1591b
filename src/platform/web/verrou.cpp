// The single-game lock's file in the browser. The file is opened and judged
// as on POSIX systems (never through a link, only a plain file with one name).
// No other process shares the page's file system, and emscripten's flock
// succeeds for every caller: the holders are counted here, one open file per
// file at a time, and let go when that open file closes.
#include "platform/internal/verrou.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "platform/posix/descripteur.h"

namespace tavlo::internal {

namespace {

using Cle = std::pair<dev_t, ino_t>;

// The files whose lock an open file of this page holds.
std::set<Cle>& tenus() {
  static std::set<Cle> t;
  return t;
}

class FichierPage final : public FichierVerrou {
public:
  FichierPage(Descripteur fd, Cle cle) : fd_(std::move(fd)), cle_(cle) {}
  ~FichierPage() override {
    if (tient_) tenus().erase(cle_);
  }

  Prise prends() override {
    if (!tient_ && !tenus().insert(cle_).second) return Prise::autre;
    tient_ = true;
    return Prise::notre;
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
  Cle cle_;
  bool tient_ = false;
};

}  // namespace

std::unique_ptr<FichierVerrou> FichierVerrou::ouvre(const char* chemin, bool& etranger) {
  etranger = false;
  Descripteur fd(::open(chemin, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
  struct stat st {};
  if (!fd.ouvert()) {
    etranger = errno == ELOOP;  // a symbolic link
    return nullptr;
  }
  if (::fstat(fd.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  // Another name of a file is not the game's own to write in.
  if (st.st_nlink != 1) {
    etranger = true;
    return nullptr;
  }
  return std::make_unique<FichierPage>(std::move(fd), Cle{st.st_dev, st.st_ino});
}

// Emscripten's process id, the same in every page.
std::int64_t numeroprocessus() { return ::getpid(); }

}  // namespace tavlo::internal
