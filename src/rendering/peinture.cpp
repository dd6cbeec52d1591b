// The grid part of a window paint.
#include "rendering/peinture.h"

#include "drawing/pointeurs.h"
#include "drawing/porteur.h"
#include "rendering/passes.h"

namespace tavlo {

Peinture peintgrille(Tampons& t, Contexte& fenetre, Dimension client, AffichageGrille& a,
                     Canevas& c, bool verifier, const std::function<void(Canevas&)>& surcouches) {
  Peinture p;
  const bool pages = etataffichage.modeaff == MODE_PAGES;
  canevascour = &c;
  c.setzoom(1.0f);
  if (verifier) p.tailleachangee = t.verifietaille(client);

  // Each buffer is drawn through a memory context of its own: the frame's
  // must start with the default brush, which the group dots show.
  if (!t.fondexiste()) {
    t.faitfond(fenetre, client);
    ContexteSuivi fond = suivi(creecontextememoire(fenetre));
    fond->selectionne(t.fond());
    c.hdc = fond.get();
    dessingrifond(a, c, false, 0, 0);
    // The finish pass pops the origin the background pass pushed and lowers
    // the busy counter it raised. On the help pages it does not run, and
    // the wait pointer would stay over them.
    if (pages) {
      c.depileorig();
      desoccupe();
    }
    c.hdc = &fenetre;
    p.fondredessine = true;
  }

  // The frame: straight in the window's own image where the window system
  // keeps one (no bitmap of its own, no copy), else in a bitmap copied to
  // the window in one block.
  std::unique_ptr<Contexte> jumeau = contextejumeau(fenetre);
  const bool direct = jumeau != nullptr;
  if (direct) {
    t.copiefond(fenetre, client, *jumeau);
  } else {
    t.faitimage(fenetre, client);
    jumeau = creecontextememoire(fenetre);
    jumeau->selectionne(t.image());
  }
  ContexteSuivi image = suivi(std::move(jumeau));
  c.hdc = image.get();
  if (!pages) dessingrifin(a, c, false, 0, 0);
  placegrille(a, false, c);
  if (surcouches) surcouches(c);
  if (!direct) fenetre.copiebloc(0, 0, client.cx, client.cy, *image, 0, 0);
  c.hdc = &fenetre;
  return p;
}

}  // namespace tavlo
