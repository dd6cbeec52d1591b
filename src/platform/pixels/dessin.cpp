// A drawing backend on plain pixels in memory, which needs no graphics
// library: each bitmap is an array of 0x00RRGGBB words (or 5-6-5
// half-words), rows from the top. It keeps the selection, fills rectangles
// and copies blocks exactly; lines, polygons, ellipses and text draw nothing,
// and a text's extent is an estimate from the font's height. It is what the
// browser build draws with until its canvas backend does, and so what the
// test doubles there paint into.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/dessin.h"
#include "platform/internal/contexteetat.h"
#include "platform/internal/objet.h"

namespace tavlo {

namespace internal {

struct ObjetNatif {
  std::vector<unsigned char> octets;
  std::ptrdiff_t pas = 0;
};

void LibereNatif::operator()(ObjetNatif* n) const { delete n; }

namespace {

// The pixels of a bitmap, made black on first use.
ObjetNatif& natifde(Objet bitmap) {
  if (!bitmap->natif) {
    auto n = new ObjetNatif;
    const std::ptrdiff_t e = bitmap->echelle;
    const std::ptrdiff_t taille = bitmap->compact ? 2 : 4;
    n->pas = std::max<std::ptrdiff_t>(bitmap->l, 0) * e * taille;
    n->octets.assign(static_cast<std::size_t>(n->pas * std::max<std::ptrdiff_t>(bitmap->h, 0) * e), 0);
    bitmap->natif.reset(n);
  }
  return *bitmap->natif;
}

}  // namespace

Pixels pixelsde(Objet bitmap) {
  ObjetNatif& n = natifde(bitmap);
  return {n.octets.empty() ? nullptr : n.octets.data(), n.pas};
}

void pixelsecrits(Objet, std::int32_t) {}

void rendcompact(Objet bitmap) {
  bitmap->compact = true;
  bitmap->natif.reset();
  natifde(bitmap);
}

}  // namespace internal

namespace {

// One device pixel of a bitmap, as a platform colour, and back.
Couleur lis(Objet b, const internal::Pixels& px, std::int32_t x, std::int32_t y) {
  const unsigned char* ligne = px.donnees + y * px.pas;
  if (b->compact) {
    const std::uint32_t p = reinterpret_cast<const std::uint16_t*>(ligne)[x];
    const std::uint32_t r = p >> 11, v = (p >> 5) & 63, bl = p & 31;
    return rvb(static_cast<std::uint8_t>(r << 3 | r >> 2), static_cast<std::uint8_t>(v << 2 | v >> 4),
               static_cast<std::uint8_t>(bl << 3 | bl >> 2));
  }
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(ligne)[x];
  return rvb(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
             static_cast<std::uint8_t>(p));
}

void ecris(Objet b, const internal::Pixels& px, std::int32_t x, std::int32_t y, Couleur c) {
  unsigned char* ligne = px.donnees + y * px.pas;
  if (b->compact)
    reinterpret_cast<std::uint16_t*>(ligne)[x] =
        static_cast<std::uint16_t>((rouge(c) * 31 + 127) / 255 << 11 | (vert(c) * 63 + 127) / 255 << 5 |
                                   (bleu(c) * 31 + 127) / 255);
  else
    reinterpret_cast<std::uint32_t*>(ligne)[x] =
        (std::uint32_t{rouge(c)} << 16) | (std::uint32_t{vert(c)} << 8) | bleu(c);
}

class ContextePixels final : public internal::ContexteEtat {
public:
  // A screen over its own bitmap, or a memory context (bitmap null).
  ContextePixels(Objet ecran, std::int32_t largeur, std::int32_t hauteur)
      : ContexteEtat(ecran, largeur, hauteur) {}

  std::unique_ptr<Contexte> memoire() const override {
    return std::make_unique<ContextePixels>(nullptr, largeur_, hauteur_);
  }

  Objet selectionne(Objet o) override { return sel_.selectionne(o); }

  void ligne(std::int32_t x, std::int32_t y) override { deplace(x, y); }
  void polygone(const Point*, int) override {}
  void ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}

  void remplit(const Rect& r, Objet brosse) override {
    brosse = internal::connu(brosse);
    Objet b = sel_.bitmap();
    if (!b || !brosse || brosse->genre != Genre::brosse || brosse->vide) return;
    const std::int32_t e = b->echelle;
    const std::int32_t g = std::max(r.gauche, 0) * e, d = std::min(r.droite, b->l) * e;
    const std::int32_t h = std::max(r.haut, 0) * e, bas = std::min(r.bas, b->h) * e;
    const internal::Pixels px = internal::pixelsde(b);
    if (!px.donnees) return;
    for (std::int32_t y = h; y < bas; ++y)
      for (std::int32_t x = g; x < d; ++x) ecris(b, px, x, y, brosse->couleur);
  }

  void ecrittexte(std::int32_t, std::int32_t, const char*, int) override {}

  // The font's cell height, and half of it a character.
  Dimension etendue(const char* texte, int n) override {
    Objet f = internal::connu(sel_.fonte(), false);
    std::int32_t hauteur = f ? f->fonte.hauteur : 0;
    if (hauteur < 0) hauteur = static_cast<std::int32_t>(std::lround(-hauteur * 1.15));
    if (hauteur == 0) hauteur = 13;
    const std::int32_t largeur = f && f->fonte.largeur > 0 ? f->fonte.largeur : (hauteur + 1) / 2;
    return {texte && n > 0 ? largeur * n : 0, hauteur};
  }

protected:
  // Target pixel (x + i) from source pixel (sx + i * sl / l), nearest; a
  // negative size on one side mirrors. Outside the source the target keeps
  // its pixels.
  bool copie(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, Contexte& de, std::int32_t sx,
             std::int32_t sy, std::int32_t sl, std::int32_t sh) override {
    Objet sb = bitmapde(de);
    Objet tb = sel_.bitmap();
    if (!sb || !tb) return false;
    if (l == 0 || h == 0 || sl == 0 || sh == 0) return l == 0 || h == 0;
    const internal::Pixels spx = internal::pixelsde(sb), tpx = internal::pixelsde(tb);
    if (!spx.donnees || !tpx.donnees) return true;
    // Within one bitmap, read from a copy, so that overlapping blocks copy
    // as if the source were read first.
    std::vector<unsigned char> instantane;
    internal::Pixels lu = spx;
    if (sb == tb) {
      instantane.assign(spx.donnees, spx.donnees + spx.pas * sb->h * sb->echelle);
      lu.donnees = instantane.data();
    }
    const double kx = static_cast<double>(sl) / l, ky = static_cast<double>(sh) / h;
    const std::int32_t x0 = std::max(std::min(x, x + l), 0), x1 = std::min(std::max(x, x + l), tb->l);
    const std::int32_t y0 = std::max(std::min(y, y + h), 0), y1 = std::min(std::max(y, y + h), tb->h);
    const std::int32_t et = tb->echelle, es = sb->echelle;
    for (std::int32_t ty = y0 * et; ty < y1 * et; ++ty) {
      const double uy = (ty + 0.5) / et;  // the unit-space centre of this device row
      const std::int32_t syu = static_cast<std::int32_t>(std::floor(sy + (uy - y) * ky));
      const std::int32_t sdy = static_cast<std::int32_t>(std::floor((sy + (uy - y) * ky) * es));
      if (syu < 0 || syu >= sb->h) continue;
      for (std::int32_t tx = x0 * et; tx < x1 * et; ++tx) {
        const double ux = (tx + 0.5) / et;
        const double su = sx + (ux - x) * kx;
        if (su < 0 || su >= sb->l) continue;
        const std::int32_t sdx = static_cast<std::int32_t>(std::floor(su * es));
        ecris(tb, tpx, tx, ty, lis(sb, lu, sdx, sdy));
      }
    }
    return true;
  }
};

}  // namespace

namespace internal {

std::unique_ptr<Contexte> contexteecran(Objet ecran) {
  return std::make_unique<ContextePixels>(ecran, ecran->l, ecran->h);
}

}  // namespace internal

// No image files from this backend yet.
bool ecrispng(Objet, const char*) { return false; }

}  // namespace tavlo
