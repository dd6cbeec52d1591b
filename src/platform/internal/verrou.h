// Internal to tavlo::platform: what the single-game lock (platform/verrou.h)
// asks of the system, one implementation per system (posix/verrou.cpp,
// windows/verrou.cpp). The rule around it, what a failure means and how the
// holder is named, is the portable verrou.cpp's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tavlo::internal {

class FichierVerrou {
public:
  enum class Prise { notre, autre, impossible };

  // The file at chemin, made when absent, open for reading and writing;
  // null when it cannot be opened or is not a plain file. A link under the
  // name is not followed, nor a pipe waited on. Null too when the file is
  // not the game's own to write in: another name of a file (a symbolic
  // link, or a file with more than one name) or, where files have owners,
  // another user's; etranger then says so (false otherwise).
  static std::unique_ptr<FichierVerrou> ouvre(const char* chemin, bool& etranger);
  virtual ~FichierVerrou() = default;  // closing lets the lock go

  // The lock, without waiting: ours, held by another process, or not to be had.
  virtual Prise prends() = 0;
  // The first bytes of the file (where the holder writes its process id),
  // readable while another process holds the lock.
  virtual std::string debut() = 0;
  // The file holds texte only.
  virtual void inscrit(const std::string& texte) = 0;
};

// This process's id, as the holder writes it.
std::int64_t numeroprocessus();

}  // namespace tavlo::internal
