// The tooltip popup.
#include "shell/bulle.h"

#include "shell/panneau.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

// The popup's window procedure. On a paint that has a context, it fills the whole client area with
// mid grey (153, 153, 153), making and freeing the brush each time. Every message returns 0.
std::int32_t procedure(Fen, const Message& m) {
  if (m.msg == Msg::peint && m.contexte != nullptr) {
    Objet gris = creebrosse(rvb(153, 153, 153));
    const Dimension d{m.contexte->capacite(Capacite::largeur), m.contexte->capacite(Capacite::hauteur)};
    m.contexte->remplit({0, 0, d.cx, d.cy}, gris);
    detruitobjet(gris);
  }
  return 0;
}

}  // namespace

Bulle& bulle() {
  static Bulle b;
  return b;
}

// Registers the class that montreen's popup is created with.
bool Bulle::enregistre() { return systeme().enregistreclasse("GDTTIP"); }

void Bulle::zone(std::int16_t id, std::int16_t gauche, std::int16_t droite, std::int16_t haut,
                 std::int16_t bas, Fen controle) {
  // Zones are appended, so creation order decides which of two overlapping zones suit picks.
  zones.push_back({id, gauche, droite, haut, bas, controle});
}

bool Bulle::montrable(const Zone& z) const { return z.controle == 0 || systeme().visible(z.controle); }

void Bulle::textebulle(std::int16_t id, const char* t) {
  Chaine v;
  // Two spaces are added on each side of the text before it is stored under the id written as
  // text.
  v.affecte3("  ", t, "  ");
  textes.ecritcle(texteentier(id), v.texte());
}

// Texts and the shown id are forgotten, so the next montreen rereads its text. The popup is not
// hidden here.
void Bulle::oublie() {
  textes.efface();
  courant = 0;
  montre = 0;
  texte.vide();
}

void Bulle::cache() {
  if (!visible) return;
  systeme().montre(popup, Montrer::cache);
  visible = false;
}

std::int16_t Bulle::suit(Fen f, Point p) {
  // The first control shown whose rectangle holds the point, bounds
  // included; but where two touch, the one the pointer is on ("+" beside
  // "-" shares its left edge with the right bound of "-").
  std::int16_t id = 0, bord = 0;
  for (const Zone& z : zones) {
    if (p.x < z.gauche || p.x > z.droite || p.y < z.haut || p.y > z.bas || !montrable(z)) continue;
    // A point strictly inside on the right and bottom wins at once. A point only on a right or
    // bottom bound is kept as a fallback, and only the first such one is kept.
    if (p.x < z.droite && p.y < z.bas) {
      id = z.id;
      break;
    }
    if (bord == 0) bord = z.id;
  }
  if (id == 0) id = bord;
  // A palette number overrides any zone: palette 3 gives 3 + 13 = 16.
  const std::int16_t n = palette(p);
  if (n >= 1 && n <= 6) id = static_cast<std::int16_t>(n + basepalette);
  // A change of id hides the popup, so it reappears beside the pointer for the new control.
  if (id != courant) {
    cache();
    courant = id;
  }
  if (courant != 0 && !visible) {
    const Point o = systeme().origineclient(f);
    montreen({o.x + p.x, o.y + p.y});
  }
  return courant;
}

void Bulle::sort() {
  cache();
  courant = 0;
}

void Bulle::verifie() {
  if (courant == 0) return;
  for (const Zone& z : zones)
    if (z.id == courant && !montrable(z)) {
      sort();
      return;
    }
}

void Bulle::montreen(Point ecran) {
  Systeme& s = systeme();
  cadre.x = ecran.x + decalage.x;
  cadre.y = ecran.y + decalage.y;
  // The text is reread when the id differs from the one shown, or when none is held yet.
  if ((courant != 0 && texte.estvide()) || courant != montre) textes.litcle(texteentier(courant), texte);
  // With no text for this id, nothing shows and courant is reset, so suit returns 0.
  if (texte.estvide()) {
    courant = 0;
    return;
  }
  const std::int32_t largeur = s.mesure(texte.texte()).cx - 10;
  cadre.largeur = largeur + 2;
  cadre.hauteur = 20;
  // The popup and its label are created on the first show only. Later shows move and retitle them.
  if (popup == 0) {
    popup = s.creefenetre(GenreFenetre::surgissante, "", cadre, procedure);
    etiquette = s.creecontrole(popup, GenreControle::bulle, 0, texte.texte(), {1, 1, largeur, 18});
  }
  s.ecrittexte(etiquette, texte.texte());
  montre = courant;
  s.place(popup, cadre, true);
  s.deplacecontrole(etiquette, {1, 1, largeur, 18});
  s.montre(etiquette, Montrer::montre);
  visible = true;
}

}  // namespace tavlo
