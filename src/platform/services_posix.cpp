// The start-up queries on POSIX systems: the program's path and arguments as
// Linux's /proc reports them.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/internal/depart.h"

namespace tavlo::internal {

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
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string brut{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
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
