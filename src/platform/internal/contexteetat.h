// Internal to tavlo::platform: what a context that makes pixels keeps the
// same way whatever makes them: the selected objects, the size it reports,
// the current position and the text settings, with the calls that only set
// or read them. A backend adds the drawing and the copy; the tests'
// recording context adds a line for each call.
#pragma once

#include <utility>

#include "platform/dessin.h"
#include "platform/internal/selection.h"

namespace tavlo::internal {

class ContexteEtat : public Contexte {
public:
  // A screen over its own bitmap, or a memory context (bitmap null).
  ContexteEtat(Objet ecran, std::int32_t largeur, std::int32_t hauteur)
      : sel_(ecran), largeur_(largeur), hauteur_(hauteur) {}

  Objet bitmap() const override { return sel_.bitmap(); }

  void deplace(std::int32_t x, std::int32_t y) override {
    x_ = x;
    y_ = y;
  }

  std::uint16_t alignement(std::uint16_t drapeaux) override { return std::exchange(alignement_, drapeaux); }
  ModeFond modefond(ModeFond m) override {
    if (m != ModeFond::transparent && m != ModeFond::opaque) return ModeFond{};
    return std::exchange(modefond_, m);
  }
  Couleur couleurfond(Couleur c) override { return std::exchange(fond_, c & 0xFFFFFF); }
  Couleur couleurtexte(Couleur c) override { return std::exchange(texte_, c & 0xFFFFFF); }

  int capacite(Capacite c) const override {
    switch (c) {
      case Capacite::dpix:
      case Capacite::dpiy: return 96;
      case Capacite::largeur: return largeur_;
      case Capacite::hauteur: return hauteur_;
    }
    return 0;
  }

  bool copiebloc(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, Contexte& source,
                 std::int32_t sx, std::int32_t sy) override {
    return copie(x, y, l, h, source, sx, sy, l, h);
  }

  bool etire(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, Contexte& source,
             std::int32_t sx, std::int32_t sy, std::int32_t sl, std::int32_t sh) override {
    return copie(x, y, l, h, source, sx, sy, sl, sh);
  }

protected:
  // Target pixel (x + i) from source pixel (sx + i * sl / l); false when
  // nothing could be copied.
  virtual bool copie(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, Contexte& de,
                     std::int32_t sx, std::int32_t sy, std::int32_t sl, std::int32_t sh) = 0;

  Selection sel_;
  std::int32_t largeur_, hauteur_;
  std::int32_t x_ = 0, y_ = 0;
  std::uint16_t alignement_ = ALIGNE_GAUCHE | ALIGNE_HAUT;
  ModeFond modefond_ = ModeFond::opaque;
  Couleur fond_ = 0xFFFFFF;
  Couleur texte_ = 0;
};

}  // namespace tavlo::internal
