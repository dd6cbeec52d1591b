// Verrou: one game per data folder. A lock on a file of the folder that the
// system lets go when the process ends, however it ends, so that a crash
// never keeps the game from starting again; the file names the process that
// holds it, so that a second start can bring that game to the front.
//
//   Verrou v;
//   if (!v.prends("TAVLO-demo117.lock")) {
//     systeme().premierplan(v.detenteur());  // the game already running there
//     return 0;
//   }
//   ... play; the lock goes with v, or with the process ...
#pragma once

#include <cstdint>
#include <memory>

namespace tavlo {

namespace internal {
class FichierVerrou;
}

class Verrou {
public:
  Verrou();
  ~Verrou();
  Verrou(const Verrou&) = delete;
  Verrou& operator=(const Verrou&) = delete;

  // False only when another process holds the lock; detenteur() then names
  // it. True when the lock is ours, and also when there is nothing to lock
  // with (a folder where no file can be made, a name that is not a plain
  // file): the game then runs unguarded rather than not at all. A link
  // under that name is not followed, nor a pipe waited on. A file under
  // that name that is not the game's own (a link, a file with another name
  // too, another user's file) is neither written nor locked, even while
  // someone holds it: the game runs unguarded, and etranger() says so.
  bool prends(const char* chemin);
  bool tenu() const { return fichier_ != nullptr; }
  // Whether the last prends left alone a file that is not the game's own.
  bool etranger() const { return etranger_; }
  // The process id the holder wrote, 0 when it wrote none (yet).
  std::int64_t detenteur() const { return detenteur_; }
  void libere();

private:
  std::unique_ptr<internal::FichierVerrou> fichier_;  // open while the lock is ours
  std::int64_t detenteur_ = 0;
  bool etranger_ = false;
};

}  // namespace tavlo
