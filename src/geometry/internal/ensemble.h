// Internal to geometry: membership of canonical names in constant time, for
// the layout steps that ask it once per name of a large list.
#pragma once

#include <string>
#include <unordered_set>

#include "text/listechaines.h"

namespace tavlo::internal {

// Canonical names are upper case, so an exact match is the list's own
// case-blind match; the list would answer the same by a linear search per
// question.
class Ensemble {
public:
  Ensemble() = default;
  explicit Ensemble(const ListeChaines& l) {
    for (const char* nom : l) noms_.insert(nom);
  }
  bool contient(const char* nom) const { return noms_.count(nom) != 0; }
  bool ajoute(const char* nom) { return noms_.insert(nom).second; }  // false when there
  bool ote(const char* nom) { return noms_.erase(nom) != 0; }        // false when absent

private:
  std::unordered_set<std::string> noms_;
};

}  // namespace tavlo::internal
