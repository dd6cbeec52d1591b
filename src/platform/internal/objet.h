// Internal to tavlo::platform: what a drawing object handle points at, and the
// reference rules shared by every kind of context. An object lives while its
// creator has not deleted it or while any context still holds it selected.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/dessin.h"
#include "platform/internal/descriptionfonte.h"

namespace tavlo {

namespace internal {
// What the drawing backend keeps for one object: its own pen, brush, font
// or pixels, made when the backend first needs them. Each backend defines
// it (cairo/natif.h, gdi/natif.h); nothing else looks inside.
struct ObjetNatif;
struct LibereNatif {
  void operator()(ObjetNatif* n) const;
};
}  // namespace internal

struct ObjetDessin {
  Genre genre = Genre::stylo;
  bool stock = false;
  bool vivant = true;  // not yet deleted by its creator
  int selections = 0;  // contexts holding it selected

  // pen and brush
  std::int16_t largeur = 1;
  Couleur couleur = 0;
  bool vide = false;  // the null brush

  // font; the sized font is made on first use
  internal::DescriptionFonte fonte;

  // bitmap; the pixels are made on first use, black
  std::int32_t l = 0, h = 0;
  bool compact = false;  // 16 bits a pixel (5-6-5)
  // Device pixels per unit along each side: a bitmap compatible with the
  // windows of a dense screen (a scale of 2) holds 2 x 2 pixels a unit.
  std::int32_t echelle = 1;

  std::unique_ptr<internal::ObjetNatif, internal::LibereNatif> natif;
};

namespace internal {

// Null unless o is a live object of this layer (deleted ones included while
// still selected, when vivantseul is false).
Objet connu(Objet o, bool vivantseul = true);
void retiens(Objet o);  // one more context holds o
void relache(Objet o);  // one context fewer; frees o when nothing holds it
Objet nouveaubitmap(std::int32_t largeur, std::int32_t hauteur);  // owned by no creator
// The windows' scale (device pixels per unit), which bitmaps made compatible
// with a context take; 1 unless the window system says otherwise at start.
std::int32_t echelleecran();
void fixeechelleecran(std::int32_t echelle);
// The drawing backend's context over a bitmap of its own (a "screen"), which
// it holds from then on.
std::unique_ptr<Contexte> contexteecran(Objet ecran);

// The pixels of a bitmap (made on first use), ready to be read or written
// directly: rows from the top, 0x00RRGGBB words or 5-6-5 half-words; a
// bitmap at a scale holds that many rows and columns of them a unit.
struct Pixels {
  unsigned char* donnees = nullptr;
  std::ptrdiff_t pas = 0;  // bytes from one row to the next
};
Pixels pixelsde(Objet bitmap);
void pixelsecrits(Objet bitmap, std::int32_t y);  // after writing row y directly
void rendcompact(Objet bitmap);                   // 5-6-5 pixels from now on, black

}  // namespace internal
}  // namespace tavlo
