// The off-screen buffers of the grid window: the background (the blank
// client area, then the background pass) and the frame (background plus the
// finish pass) that is copied to the window. The background is kept between
// paints; the frame is made anew from it at every paint (in the last frame's
// bitmap), or drawn straight into the window's own image where the window
// system keeps one, and then needs no bitmap at all.
//
//   Tampons t;
//   t.verifietaille(client);            // releases both if the size moved
//   if (!t.fondexiste()) { t.faitfond(fenetre, client); ...background pass... }
//   t.faitimage(fenetre, client);      // fresh copy of the background
//
// Releasing cascades: the background takes the frame with it. Releasing an
// absent buffer does nothing. The bitmaps are compatible with the window's
// context and of its client size.
#pragma once

#include "platform/dessin.h"

namespace tavlo {

class Tampons {
public:
  Tampons() = default;
  Tampons(const Tampons&) = delete;
  Tampons& operator=(const Tampons&) = delete;
  ~Tampons() { liberetout(); }

  // A client size other than the remembered one releases everything and is
  // remembered. True when the size changed.
  bool verifietaille(Dimension client);
  // A new background holding the blank client area: filled with coulecran
  // and outlined by the default pen; remembers the client size.
  void faitfond(const Contexte& fenetre, Dimension client);
  // A copy of the background (made first if missing), in the frame's bitmap
  // if there is one of this size.
  void faitimage(const Contexte& fenetre, Dimension client);
  // The background (made first if missing) copied into a context of the
  // client size that draws where the window keeps its pixels: that frame
  // needs no bitmap of its own, and the frame's bitmap is released.
  void copiefond(const Contexte& fenetre, Dimension client, Contexte& vers);

  void liberefond();
  void libereimage();
  // What the window does when the client size, the cell size or the grid
  // changes.
  void liberetout() { liberefond(); }

  bool fondexiste() const { return fond_ != nullptr; }
  bool imageexiste() const { return image_ != nullptr; }
  Objet fond() const { return fond_; }
  Objet image() const { return image_; }
  Dimension client() const { return client_; }

private:
  // Copies source into a bitmap of the client size: dans, or a new one when
  // dans is null.
  static Objet copie(const Contexte& fenetre, Dimension client, Objet source, Objet dans = nullptr);
  // Copies source, client-sized, into vers.
  static void verse(const Contexte& fenetre, Dimension client, Objet source, Contexte& vers);

  Objet fond_ = nullptr;
  Objet image_ = nullptr;
  Dimension client_;
};

}  // namespace tavlo
