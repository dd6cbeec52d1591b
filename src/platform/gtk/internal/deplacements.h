// Internal to the GTK window system: who moved the main window. The window
// manager reports positions without saying why; the player's moves (a drag
// of the caption strip, or the window manager's own move: Alt+drag, its
// keyboard move, a pager) are to reach the game, while the window manager's
// answers to the program's own placements (keeping a wide window on the
// screen) are not the player's, and are undone.
//
//   Deplacements d;
//   d.demande({300, 80, 1500, 400}, maintenant);           // the program places the window
//   switch (d.configure({0, 80, 1500, 400}, maintenant)) {  // the window manager reports
//     case Deplacements::Issue::remets: ...      // its correction: put it back
//     case Deplacements::Issue::joueur: ...      // the player's move
//     case Deplacements::Issue::rien: ...
//   }
#pragma once

#include <cstdint>
#include <optional>

#include "platform/systeme.h"

namespace tavlo::internal {

class Deplacements {
public:
  enum class Issue : std::uint8_t { rien, remets, joueur };

  // How long after a placement the window manager's positions are taken as
  // its answer to it, unless it answers with the place asked for first.
  static constexpr std::uint32_t delai = 1000;
  // How many times a correction is undone before the window is left where
  // the window manager insists on keeping it.
  static constexpr int remises = 2;

  // The program placed (or mapped) the window at c (outer rectangle);
  // now in milliseconds.
  void demande(const Cadre& c, std::uint32_t maintenant);
  // A press in the caption strip started the player's drag (true), or the
  // pointer came back with no button down (false).
  void glisse(bool oui);
  bool glisse() const { return glisse_; }
  // The window manager reports the window at c. Its answer may come in
  // steps (the move, then the size): the wait ends with the rectangle asked.
  Issue configure(const Cadre& c, std::uint32_t maintenant);

private:
  std::optional<Cadre> attendu_;
  std::uint32_t depuis_ = 0;
  int remis_ = 0;
  bool glisse_ = false;
};

}  // namespace tavlo::internal
