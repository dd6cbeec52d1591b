// The help pictures being composed. A page is composed at the size it is
// shown at (800 x 600), where the game's own pixel sizes hold: grids drawn by
// the rendering passes at a cell size of the game, the palette, the panel's
// buttons, the 32 x 32 pointers. Some pieces are shown larger by repeating
// pixels, so that they stay crisp. The finished page is then widened to the
// stored size (encodage.h).
//
//   Planche p;                          // cyan, with the two text frames
//   Vue v{"1251-1"};
//   v.tca = 50;
//   grille(p, v, {40, 30});             // the grid's client area at (40, 30)
//   bouton(p.contexte(), {10, 10, 30, 20}, "Gr1", 2);
//   std::vector<Couleur> px = p.pixels();
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/grille.h"
#include "drawing/porteur.h"
#include "platform/dessin.h"
#include "rendering/affichage.h"
#include "rendering/canevas.h"
#include "text/point.h"

namespace tavlo::planches {

constexpr std::int32_t LARGEUR = 800, HAUTEUR = 600;  // as shown
constexpr std::int32_t LARGEURSTOCKEE = 2364, HAUTEURSTOCKEE = 1771;
constexpr int NBPLANCHES = 9;

// Colours of the pages, red in the low byte.
constexpr Couleur NOIR = 0x000000, BLANC = 0xFFFFFF, CYAN = 0xFFFF00;
constexpr Couleur BLEUFR = 0x7A2A00;   // the French frame and its texts
constexpr Couleur ROUGEEN = 0x1A1AA0;  // the English frame and its texts
constexpr Couleur ROUGE = 0x0000FF, VERT = 0x00FF00, ORANGE = 0x00A5FF;
constexpr Couleur VERTPALE = 0xA8F0A8, ORANGEPALE = 0x80C8FF, ROUGEPALE = 0xA0A0FF;

class Planche {
public:
  Planche();  // the page filled cyan, the two text frames on the right

  Contexte& contexte() { return *page_; }
  // Copies the source rectangle of c to ou, each pixel repeated echelle
  // times each way; or scaled into the rectangle cible (shrinking averages).
  void colle(Contexte& c, Rect source, Point ou, int echelle = 1);
  void etire(Contexte& c, Rect source, Rect cible);
  std::vector<Couleur> pixels() const;

private:
  ContexteSuivi page_;
};

// A grid shown as the game shows it. Loading goes through metgrille, so the
// grid is the built-in one at its own level unless niveau says otherwise.
struct Vue {
  Vue() = default;
  explicit Vue(const char* grille) : id(grille) {}

  const char* id = nullptr;             // a built-in grid, or
  std::vector<const char*> definition;  // definition lines, every valued cell a given
  std::int16_t tca = 40;
  std::int16_t niveau = 0;            // 0: the grid's own
  bool liens = false;                 // the neighbour links
  std::function<void(Grille&)> joue;  // the player's values and marks
  // Drawn into the background buffer after the background pass (under the
  // values), and over the finished frame; canvas origin on the lattice origin.
  std::function<void(AffichageGrille&, Canevas&)> dessous, dessus;
  Dimension client;              // 0 x 0: the grid's extent
  std::optional<Point> origine;  // client pixel of the lattice origin
  Fleches fleches;               // pan arrows, client pixels
};

// Every grid drawn since the last call to oubliegrilles, in order: its
// identifier (null for definition lines) and whether anything was played on
// it (joue). For tests: a catalogue grid must show its givens only.
struct GrilleDessinee {
  const char* id;
  bool joue;
};
const std::vector<GrilleDessinee>& grillesdessinees();
void oubliegrilles();

// A grid painted into a window of its own.
struct Rendu {
  ContexteSuivi fenetre;
  Dimension client;
  Point origine;  // client pixel of the lattice origin
  Rect interieur() const {
    return {1, 1, client.cx - 1, client.cy - 1};
  }  // inside the blank buffer's frame
};
Rendu rend(const Vue& v);
// Draws v with its client area's top-left at ou (without the one-pixel frame
// of the blank buffer) and returns the pixel of the lattice origin on the page.
Point grille(Planche& p, const Vue& v, Point ou);

// The corners of cell i, canvas pixels.
void coinsdecase(Grille& g, std::int16_t i, Point coins[4]);
// Fills cell i with a colour, its outline kept: for the background hook.
void teinte(AffichageGrille& a, Canevas& c, std::int16_t i, Couleur couleur);
// Gives every empty cell its value in the solution, except those for which
// garde says no.
void remplit(Grille& g, const std::function<bool(std::int16_t)>& garde = {});

// Text through the font holder: face, height in pixels, weight, colour,
// centred on x or from x, the top at y.
void texte(Contexte& c, std::int32_t x, std::int32_t y, const char* t, std::int16_t hauteur,
           std::int16_t poids = 400, Couleur couleur = NOIR, bool centre = true,
           const char* face = "Arial", bool italique = false);
void rectangle(Contexte& c, Rect r, Couleur fond, Couleur bord, std::int16_t epaisseur = 1);
void polygone(Contexte& c, const std::vector<Point>& points, Couleur fond, Couleur bord,
              std::int16_t epaisseur = 1);
void trait(Contexte& c, Point a, Point b, Couleur couleur, std::int16_t epaisseur);
// An arrow from a to b with a filled head.
void flechetrait(Contexte& c, Point a, Point b, Couleur couleur, std::int16_t epaisseur);

// A push button of the window system, echelle times its size: face, frame
// and caption.
void bouton(Contexte& c, Rect r, const char* libelle, int echelle = 1, bool actif = true);
// A bordered text label of the panel.
void libelle(Contexte& c, Rect r, const char* texte, int echelle = 1);
// A key of the keyboard with its caption.
void touche(Contexte& c, Rect r, const char* libelle);
// Pointer code (drawing/pointeurs.h) with its hotspot at ou, each pixel
// repeated echelle times; POINTEUR_FLECHE gives the system's arrow.
void pointeur(Contexte& c, int code, Point ou, int echelle = 1);

// What the panel shows, for panneau.
struct EtatPanneau {
  std::int16_t grille = 1;  // the grid in play, starred
  std::int16_t niveau = 2;
  std::int16_t chiffre = 4;
  const char* survol = "L3 C6";
  const char* chrono = "7mn 07s";
};
// The whole panel of the game window, echelle times its size, with the
// panel's client point (0, 0) at ou.
void panneau(Planche& p, const EtatPanneau& e, Point ou, int echelle = 1);
// Only the panel rows from y haut to y bas (panel pixels), at ou.
void morceaupanneau(Planche& p, const EtatPanneau& e, std::int32_t haut, std::int32_t bas, Point ou,
                    int echelle);

// The composition of page n, 1 to 9, and its pixels, rows from the top.
void compose(int n, Planche& p);
std::vector<Couleur> dessine(int n);

}  // namespace tavlo::planches
