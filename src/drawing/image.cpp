// Pictures: loading a stored bitmap by number, drawing it scaled.
#include "drawing/image.h"

#include "drawing/bmp.h"

namespace tavlo {

void Image::libere() {
  if (charge_ != 0) {
    detruitobjet(bitmap_);
    charge_ = 0;
  }
  bitmap_ = nullptr;
  largeur_ = 0;
  hauteur_ = 0;
  fichier_ = {};
}

bool Image::chargeimage(std::int16_t n, Bitmaps module) { return charge(n, module, {}, false); }

bool Image::chargeimage(std::int16_t n, Bitmaps module, Dimension plafond) {
  return charge(n, module, plafond, true);
}

// Only the first entry with number n and non-null bytes is tried; the break after it means a later
// entry with the same number is never reached, even when this one fails to decode.
bool Image::charge(std::int16_t n, Bitmaps module, Dimension plafond, bool reduit) {
  libere();
  for (const BitmapStocke& b : module) {
    if (b.numero != n || b.octets == nullptr) continue;
    const std::span<const std::uint8_t> octets{b.octets, b.taille};
    if (reduit) {
      // Each reduced row goes straight into the bitmap.
      Dimension taille;
      // Headers that do not read leave bitmap_ null, so charge_ ends 0 and the image stays empty.
      if (!taillebmp(octets, taille)) break;
      const Dimension r = taillereduite(taille, plafond);
      Objet o = creebitmapcompact(r.cx, r.cy);
      // The lambda copies the handle o, so each reduced row is written straight into the bitmap
      // being built.
      const auto ecris = [o](std::int32_t y, const Couleur* ligne) { ecrisligne(o, y, ligne); };
      if (o != nullptr && litbmpreduit(octets, plafond, ecris)) {
        bitmap_ = o;
        // fichier_ keeps the file's full size, not the shrunk one, so sizes and source rectangles
        // stay in the picture's pixels.
        fichier_ = taille;
      } else {
        detruitobjet(o);
      }
    } else {
      PixelsBmp p;
      if (litbmp(octets, p)) {
        bitmap_ = creebitmappixels(p.largeur, p.hauteur, p.pixels.data());
        fichier_ = {p.largeurfichier, p.hauteurfichier};
      }
    }
    break;
  }
  // charge_ follows from whether a bitmap was made, and lataille then sets the reported size from
  // it.
  charge_ = bitmap_ != nullptr ? 1 : 0;
  lataille();
  return charge_ != 0;
}

void Image::lataille() {
  if (charge_ == 0) {
    largeur_ = 0;
    hauteur_ = 0;
    return;
  }
  // The reader keeps both sides within 16 bits.
  largeur_ = static_cast<std::int16_t>(fichier_.cx);
  hauteur_ = static_cast<std::int16_t>(fichier_.cy);
}

bool Image::etireimage(Contexte& c, std::int16_t x, std::int16_t y, std::int16_t w,
                       std::int16_t h, std::int16_t sx, std::int16_t sy, std::int16_t sw,
                       std::int16_t sh) const {
  if (charge_ == 0) return false;
  const std::unique_ptr<Contexte> memoire = creecontextememoire(c);
  if (!memoire) return false;
  const Objet avant = memoire->selectionne(bitmap_);
  // The source rectangle is in the picture's pixels; a bitmap kept shrunk
  // has fewer of them. Only sw and sh both 0 take the whole bitmap.
  const Dimension d = tailledebitmap(bitmap_);
  // Maps picture pixels to bitmap pixels; for a 2364-wide picture kept 800 wide, sx 1182 gives
  // 1182 * 800 / 2364 = 400, truncated.
  const auto echelle = [](std::int32_t v, std::int32_t vers, std::int32_t de) {
    return de == vers ? v : static_cast<std::int32_t>(static_cast<std::int64_t>(v) * vers / de);
  };
  const std::int32_t gx = echelle(sx, d.cx, largeur_), gy = echelle(sy, d.cy, hauteur_);
  const bool tout = sw == 0 && sh == 0;
  const std::int32_t l = tout ? d.cx : echelle(sw, d.cx, largeur_);
  const std::int32_t ht = tout ? d.cy : echelle(sh, d.cy, hauteur_);
  const bool ok = c.etire(x, y, w, h, *memoire, gx, gy, l, ht);
  // The earlier selection is put back before the memory context is destroyed, so bitmap_ is not
  // left selected in it.
  memoire->selectionne(avant);
  return ok;
}

}  // namespace tavlo
