// What the player does, turned into actions: the commands of the panel's
// buttons (by control id), the left and right button releases on the grid,
// the pan arrows and the palette, a drag from a lattice point, the three
// marked points, and the help pages with the game set aside meanwhile.
//
//   commande(34);                  // "Gr1": load grid 1, asking first
//   entrees().bas = {x, y};        // the window stores the press...
//   clicgauche({x, y});            // ...and hands over the release
//
// A command arriving while another one is still open (its message box is
// showing) is refused with two short beeps.
#pragma once

#include <cstdint>

#include "text/chaine.h"
#include "text/listechaines.h"
#include "text/point.h"

namespace tavlo {

struct Entrees {
  std::int16_t encommande = 0;  // commands being handled
  Point souris;                 // last pointer position, client pixels
  Point bas, basgrille;         // where the left button went down (grid: y upward)
  Point haut, hautgrille;       // where it came up
  // A press on a lattice point may become a drag (`engage`, once the pointer
  // is far enough): the grid then follows the pointer, `suivi` grid pixels
  // (y upward) of it already shown.
  bool glissement = false, engage = false;
  Point suivi;
  // The game set aside while the help pages are shown.
  Chaine etattenu;
  ListeChaines histotenu;
  std::int16_t curseurtenu = 0;
};

Entrees& entrees();

// Client pixel to grid coordinates: from the lattice origin, y upward.
Point engrille(Point client);

void commande(std::int16_t id);

// The left button goes down at a client pixel.
void appuigauche(Point client);
// The pointer moves with the left button held: a drag pans the grid as it goes.
void glissegauche(Point client);

// Marks a command as open for its lifetime: any command arriving meanwhile is
// refused. Boxes that do not come from a command (the close question, those
// that follow a paint) take one too.
class EnCommande {
public:
  // The tooltip goes: a box may open now, and nothing shows over one.
  EnCommande();
  ~EnCommande() {
    if (entrees().encommande > 0) --entrees().encommande;
  }
  EnCommande(const EnCommande&) = delete;
  EnCommande& operator=(const EnCommande&) = delete;
};
void clicgauche(Point client);
void clicdroit();
// What a left click on cell i does: it becomes the current cell and the
// cell action runs (the keyboard plays at its cursor through here too).
void cliquecase(std::int16_t i);

// Saves the grid's state with the settings; a failed write is told to the
// player, and false.
bool enregistre();
// Asks question q and, on Yes, saves (enregistre).
void sauveavecquestion(std::int16_t q);

}  // namespace tavlo
