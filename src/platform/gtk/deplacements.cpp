// Who moved the main window: the program's placements against the player's moves.
#include "platform/gtk/internal/deplacements.h"

namespace tavlo::internal {

void Deplacements::demande(const Cadre& c, std::uint32_t maintenant) {
  attendu_ = c;
  depuis_ = maintenant;
  remis_ = 0;
  glisse_ = false;
}

void Deplacements::glisse(bool oui) {
  glisse_ = oui;
  // A drag that starts ends the wait: what follows is the player's.
  if (oui) attendu_.reset();
}

Deplacements::Issue Deplacements::configure(const Cadre& c, std::uint32_t maintenant) {
  if (attendu_ && !glisse_ && maintenant - depuis_ < delai) {
    if (c.x == attendu_->x && c.y == attendu_->y) {
      if (c == *attendu_) attendu_.reset();
      return Issue::rien;
    }
    if (remis_ < remises) {
      ++remis_;
      return Issue::remets;
    }
    attendu_.reset();
    return Issue::rien;
  }
  attendu_.reset();
  return Issue::joueur;
}

}  // namespace tavlo::internal
