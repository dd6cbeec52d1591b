// The main window's size, outline and panning. The window has no sizing
// border: its size follows the grid. While a grid is shown it is cut to the
// grid's shape (a strip of the caption, the panel, the hexagonal groups and
// the pan arrows), and a grid larger than the room between the window's
// top-left corner and the screen's bottom-right corner is panned inside it,
// by the arrows at its edges or by dragging. The help pages show in a plain
// 800 x 600 window.
//
//   Cadrage& c = cadrage();
//   if (!jeu().dispositionok) c.rafraichit(fenetre);   // at a paint
//   c.pas(2);                                           // one step to the right
//
// Pan offsets are counted in cell sizes; the next layout clamps them.
#pragma once

#include <cstdint>

#include "platform/region.h"
#include "platform/systeme.h"

namespace tavlo {

class Canevas;

struct Cadrage {
  static constexpr std::int16_t X0 = 80;  // left edge of the grid area: panel left + 40

  std::int16_t bx = 0, by = 0;           // client origin within the outer window
  std::int16_t L = 0, R = 0, T = 0, B = 0;  // grid extent around the lattice origin
  std::int16_t largeur = 980, hauteur = 820;  // outer size the grid needs
  std::int16_t termepanneau = 800;            // by + panel bottom + 10
  std::int16_t OX = 0, OY = 0;                // how much would lie beyond the screen
  float decalx = 0, decaly = 0;               // pan offsets, in cell sizes
  std::int16_t placement = 0;                 // nesting of window placements
  Region regiongrille, regionfenetre;
  Region appliquee;      // the shape last handed to the window system
  bool formee = false;   // whether a shape (or the lack of one) was applied

  // Offsets of the client area (bx, by), from the window system.
  void decalages(Fen f);
  // How much of the window (largeur x hauteur at the player's place) would
  // lie beyond the screen's right and bottom edges.
  void debordements(std::int16_t& ox, std::int16_t& oy) const;
  // Layout for the grid being played, then the window placed.
  void disposition(Canevas& grille);
  void formegrille(const Canevas& grille);
  void formefenetre();
  // The refresh a paint runs when the layout is not valid.
  void rafraichit(Fen f, Canevas& grille);
  Cadre rectangle() const;
  void placefenetre();
  // The help pages: no shape, page size.
  void sansforme(Fen f);
  // Applies the window region, unless it is the one already applied.
  void appliqueforme(Fen f);
  // The window's position as the player left it.
  void bouge(Fen f);
  // One pan step: 2 right, 3 left, 4 up, 5 down (the grid moves the other way).
  void pas(std::int16_t direction);
  // A drag of (dx, dy) grid pixels, dy counted upward.
  void glisse(std::int32_t dx, std::int32_t dy);
};

Cadrage& cadrage();

// Pan arrow k of etataffichage.fleches and the pan step it makes.
std::int16_t pasdefleche(int k);

}  // namespace tavlo
