// What the window draws over the grid or on its help pages, through the
// current canvas (canevascour): hexagons around lattice vertices, the three
// markers, text labels, and the setters of the current pen and brush. Each
// does nothing while there is no current canvas.
//
//   crayon(2, 0x0000FF);                          // red pen, etataffichage.coulcrayon
//   dessinejalon(a, k, 0x00A5FF);                 // orange hexagon around point k
//   etiquette(0, 10, 0, 4, false, 400, true, "Aide");
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dessin.h"
#include "rendering/affichage.h"

namespace tavlo {

// An outlined hexagon of radius taille around the named vertex, moved by
// (dx, dy), with the current pen and brush.
void hexasommet(AffichageGrille& a, std::int16_t dx, std::int16_t dy, const char* sommet);
// Marker k (1..nbgroupes + 50, else nothing): a hollow hexagon around item k
// of the grid's points, drawn with a pen 1 mm wide per cell size step of 40.
void dessinejalon(AffichageGrille& a, std::int16_t k, Couleur couleur);
// The keyboard cursor on cell i (1..nbcases, else nothing): the cell's
// triangle outlined just inside its edges, black with a white core, so that
// it shows on every colour the cell may have.
void dessinecurseur(AffichageGrille& a, Canevas& c, std::int16_t i);
// The mark of a refused move on cell i: a pale red triangle with a red
// outline, and the refused digit n (1..6) in red on an empty cell, or the
// cell's own value on a filled one.
void dessinerefus(AffichageGrille& a, Canevas& c, std::int16_t i, std::int16_t n);
// A hint: the cells its reason names, each outlined in blue inside its
// edges; the hexagon it names (groupe, 0 for none), in blue around its
// centre; its own cell outlined in green, thicker, over them. Apart from the
// cursor's black and white and the refusal's red.
void dessineindice(AffichageGrille& a, Canevas& c, std::int16_t cellule, const std::int16_t* raison,
                   std::size_t nbraison, std::int16_t groupe);
constexpr Couleur coulindice = 0x00A000;        // green
constexpr Couleur coulraisonindice = 0xFF7800;  // blue
constexpr Couleur coulrefus = 0x0000FF;       // red
constexpr Couleur coulrefuspale = 0xAAAAFF;   // pale red
// Text of etataffichage.police, taille mm high, turned by angle degrees, in
// etataffichage.coulcrayon, at (x, y) mm. The font stays selected.
void etiquette(float x, float y, float angle, float taille, bool italique, std::int16_t poids,
               bool centre, const char* texte);
// The pen, whose colour etiquette also uses.
void crayon(std::int16_t largeur, Couleur couleur);
void crayonmm(float largeur, Couleur couleur);
void brossecour(Couleur couleur);

}  // namespace tavlo
