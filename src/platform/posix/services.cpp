// The start-up queries on POSIX systems: the program's path and arguments as
// Linux's /proc reports them, the desktop's language from the locale
// variables.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/internal/depart.h"
#include "platform/services.h"
#include "platform/posix/descripteur.h"

namespace tavlo::internal {

bool bureausysteme() {
  return localefrancaise(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// The running program's path as the kernel reports it; "" when unknown.
std::string cheminexecutable() {
  std::vector<char> tampon(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", tampon.data(), tampon.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < tampon.size()) return std::string(tampon.data(), n);
    tampon.resize(tampon.size() * 2);
  }
}

// The arguments after the program, joined by single spaces.
std::string lignedecommande() {
  // Read with the system's own calls: a C++ file stream would set up the
  // whole of the C++ locale machinery at every start for this one file.
  std::string brut;
  const internal::Descripteur d(::open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC));
  char bloc[4096];
  ssize_t n;
  while (d.ouvert() && (n = ::read(d.fd(), bloc, sizeof bloc)) > 0) brut.append(bloc, static_cast<std::size_t>(n));
  std::string ligne;
  std::size_t debut = brut.find('\0');  // end of argv[0]
  while (debut != std::string::npos && debut + 1 < brut.size()) {
    const std::size_t fin = brut.find('\0', debut + 1);
    if (!ligne.empty()) ligne += ' ';
    ligne += brut.substr(debut + 1, (fin == std::string::npos ? brut.size() : fin) - debut - 1);
    debut = fin;
  }
  return ligne;
}

}  // namespace tavlo::internal

namespace tavlo {

// What program files end with: nothing on POSIX systems.
const char* const suffixeexecutable = "";


}  // namespace tavlo
