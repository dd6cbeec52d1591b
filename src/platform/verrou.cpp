// The single-game lock: the rule over the system's file lock
// (internal/verrou.h).
#include "platform/verrou.h"

#include <string>

#include "platform/internal/verrou.h"

namespace tavlo {

namespace {

// The process id at the start of the holder's text; 0 for none, and for a
// number too long to be one.
std::int64_t detenteurde(const std::string& texte) {
  std::int64_t n = 0;
  for (std::size_t k = 0; k < texte.size() && texte[k] >= '0' && texte[k] <= '9' && n < 100000000000; ++k)
    n = n * 10 + (texte[k] - '0');
  return n;
}

}  // namespace

Verrou::Verrou() = default;
Verrou::~Verrou() { libere(); }

bool Verrou::prends(const char* chemin) {
  libere();
  detenteur_ = 0;
  etranger_ = false;
  if (chemin == nullptr || *chemin == '\0') return true;
  std::unique_ptr<internal::FichierVerrou> f = internal::FichierVerrou::ouvre(chemin, etranger_);
  if (!f) return true;
  switch (f->prends()) {
    case internal::FichierVerrou::Prise::impossible: return true;
    case internal::FichierVerrou::Prise::autre: detenteur_ = detenteurde(f->debut()); return false;
    case internal::FichierVerrou::Prise::notre: break;
  }
  // Ours: the file names this process from now on.
  f->inscrit(std::to_string(internal::numeroprocessus()) + "\n");
  fichier_ = std::move(f);
  return true;
}

// Closing lets the lock go; the file stays, naming no one who holds it.
void Verrou::libere() { fichier_.reset(); }

}  // namespace tavlo
