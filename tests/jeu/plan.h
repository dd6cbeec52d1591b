// Where things are in the game's window on the desktop, found the way the
// game finds them: its own start-up run on the headless window system, with
// the frame the GTK window system gives the main window (bx, by) and the
// private desktop's 1280 x 1024 screen, in a folder of the caller's choice
// (whose settings file, if any, it reads as the game does). The end-to-end
// tests click and look where this says, never at pixels written by hand.
//
//   const Plan p = planjeu(dossier);      // a folder without settings: grid 1
//   clic(p.ecran(p.centres[i]));           // the centre of cell i on screen
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/region.h"
#include "platform/systeme.h"

namespace jeutest {

// The main window as it shows.
struct Vue {
  tavlo::Cadre cadre;      // outer, screen pixels
  int bx = 0, by = 0;      // the client origin inside it
  tavlo::Region forme;     // its outline, window pixels; empty for none
  bool formee = false;     // whether it has one
  std::map<std::int16_t, tavlo::Point> boutons;  // the centre of each button shown, by command id
  std::vector<tavlo::Cadre> controles;           // every control shown, client pixels
  // The client area as the game paints it, 0xRRGGBB row by row; what the
  // controls cover is the window system's to draw.
  tavlo::Dimension client;
  std::vector<std::uint32_t> image;

  std::uint32_t pixel(int x, int y) const {
    return image[static_cast<std::size_t>(y) * static_cast<std::size_t>(client.cx) + static_cast<std::size_t>(x)];
  }
  // Within m pixels of a control (GTK draws the buttons' shadows round them).
  bool prescontrole(int x, int y, int m) const {
    for (const tavlo::Cadre& c : controles)
      if (x >= c.x - m && y >= c.y - m && x < c.x + c.largeur + m && y < c.y + c.hauteur + m) return true;
    return false;
  }
  // The screen pixel of a client point.
  tavlo::Point ecran(tavlo::Point p) const { return {cadre.x + bx + p.x, cadre.y + by + p.y}; }
};

struct Plan {
  Vue debut;   // at the first paint
  Vue pages;   // on the help pages ("?")
  Vue retour;  // back from them ("R")

  // By cell number (index 0 unused): the centre in client pixels, the value
  // shown, whether it is a given, the unique solution, the values the
  // givens leave possible (bit v - 1 for v).
  std::vector<tavlo::Point> centres;
  std::vector<std::int16_t> valeurs, solution;
  std::vector<bool> fixes;
  std::vector<unsigned> permis;
  // The lattice points a press on which starts a drag (outside every
  // cell), client pixels.
  std::vector<tavlo::Point> sommets;
  tavlo::Point palette[7];  // number n's triangle, client pixels
  // The keyboard cursor: the cell the first arrow key shows it on, and
  // where each arrow key (left, up, right, down) takes it from each cell.
  std::int16_t centrale = 0;
  std::vector<std::array<std::int16_t, 4>> fleches;

  std::int16_t nbcases() const { return static_cast<std::int16_t>(centres.size()) - 1; }
};

// The game as it starts with the settings of dossier (read in a copy of them).
Plan planjeu(const std::filesystem::path& dossier);

}  // namespace jeutest
