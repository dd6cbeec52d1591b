// The off-screen buffers: making, copying and the cascade of releases.
#include "rendering/tampons.h"

#include "drawing/porteur.h"
#include "rendering/affichage.h"

namespace tavlo {

namespace {

void detruit(Objet& o) {
  if (o == nullptr) return;
  detruitobjet(o);
  o = nullptr;
}

}  // namespace

void Tampons::faitfond(const Contexte& fenetre, Dimension client) {
  client_ = client;
  liberefond();
  fond_ = creebitmap(fenetre, client.cx, client.cy);
  ContexteSuivi memoire = suivi(creecontextememoire(fenetre));
  memoire->selectionne(fond_);
  Porteur& brosse = porteurbrosse();
  brosse.adopte(creebrosse(coulecran));
  brosse.selectionne(memoire.get());
  // The context's own one-pixel black pen draws the border.
  memoire->rectangle(0, 0, client.cx, client.cy);
}

bool Tampons::verifietaille(Dimension client) {
  if (client == client_) return false;
  client_ = client;
  liberetout();
  return true;
}

void Tampons::verse(const Contexte& fenetre, Dimension client, Objet source, Contexte& vers) {
  ContexteSuivi de = suivi(creecontextememoire(fenetre));
  de->selectionne(source);
  vers.copiebloc(0, 0, client.cx, client.cy, *de, 0, 0);
}

Objet Tampons::copie(const Contexte& fenetre, Dimension client, Objet source, Objet dans) {
  Objet bitmap = dans != nullptr ? dans : creebitmap(fenetre, client.cx, client.cy);
  ContexteSuivi vers = suivi(creecontextememoire(fenetre));
  vers->selectionne(bitmap);
  verse(fenetre, client, source, *vers);
  return bitmap;
}

void Tampons::faitimage(const Contexte& fenetre, Dimension client) {
  // The last frame's bitmap, when there is one of this size, takes the copy:
  // every pixel of it is overwritten, and a paint saves making and clearing
  // a bitmap as large as the window.
  if (!(client == client_)) libereimage();
  if (fond_ == nullptr) faitfond(fenetre, client);
  image_ = copie(fenetre, client, fond_, image_);
}

void Tampons::copiefond(const Contexte& fenetre, Dimension client, Contexte& vers) {
  libereimage();
  if (fond_ == nullptr) faitfond(fenetre, client);
  verse(fenetre, client, fond_, vers);
}

void Tampons::liberefond() {
  libereimage();
  detruit(fond_);
}

void Tampons::libereimage() { detruit(image_); }

}  // namespace tavlo
