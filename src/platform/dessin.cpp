// The free functions of the drawing interface that every backend answers the
// same way, through the context's own virtuals.
#include "platform/dessin.h"

#include "platform/internal/objet.h"

namespace tavlo {

std::unique_ptr<Contexte> creecontexteimage(std::int32_t largeur, std::int32_t hauteur) {
  Objet ecran = internal::nouveaubitmap(largeur, hauteur);
  if (!ecran) return nullptr;
  auto c = internal::contexteecran(ecran);
  detruitobjet(ecran);  // the context's own now: it goes with the context
  return c;
}

std::unique_ptr<Contexte> creecontextememoire(const Contexte& compatible) { return compatible.memoire(); }

std::unique_ptr<Contexte> contextejumeau(Contexte& c) { return c.jumeau(); }

Objet bitmapde(const Contexte& c) { return c.bitmap(); }

}  // namespace tavlo
