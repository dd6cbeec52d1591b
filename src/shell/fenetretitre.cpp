// The title window.
#include "shell/fenetretitre.h"

#include <algorithm>

#include "drawing/porteur.h"
#include "settings/messages.h"
#include "settings/reglages.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

// Acts only on paint messages that carry a context and returns 0 for every message. Lines are
// written at half the width: for a 400 by 150 window, the title at y 30, the version at 82 and,
// for a generated grid with a code, the code at 112.
std::int32_t procedure(Fen, const Message& m) {
  if (m.msg != Msg::peint || m.contexte == nullptr) return 0;
  const FenTitre& t = fentitre();
  Contexte& c = *m.contexte;
  Objet fond = creebrosse(t.couleur);
  c.remplit({0, 0, t.largeur, t.hauteur}, fond);
  detruitobjet(fond);
  Fonte& f = porteurfonte();
  f.cree(40, 20, 0, true, 600, "Times New Roman");
  f.selectionne(&c);
  f.couleur(rvb(0, 0, 0));
  f.aligne(true);
  Chaine titre;
  titre.affecte2("TAVLO ", texteentier(t.edition));
  f.ecrit0(t.largeur / 2, t.hauteur / 5, titre.texte());
  // A smaller face: the line is twice as long as the title.
  f.cree(26, 0, 0, true, 600, "Times New Roman");
  f.selectionne(&c);
  // titre is reused here, because ligneversion writes the version line into it.
  f.ecrit0(t.largeur / 2, t.hauteur * 11 / 20, ligneversion(titre).texte());
  // A generated grid loading: its code, to share it.
  const Reglages& r = reglages();
  if (r.grillecour == grillegeneree() && r.code.nonvide()) {
    titre.affecte2(r.anglais ? "Grid " : "Grille ", r.code.texte());
    f.ecrit0(t.largeur / 2, t.hauteur * 3 / 4, titre.texte());
  }
  // The paint context belongs to the window system, so nothing may keep it once the paint is done.
  f.remet();
  oubliecontexte(&c);
  return 0;
}

}  // namespace

FenTitre& fentitre() {
  static FenTitre t;
  return t;
}

// Goes back to the member initialisers' values, but fenetre and edition are left as they are.
void FenTitre::prepare() {
  x = y = 0;
  largeur = hauteur = 100;
  couleur = rvb(153, 153, 255);
  proprietaire = 0;
  cree_ = visible = enattente = false;
}

void FenTitre::dimensions(std::int16_t l, std::int16_t h, Couleur c) {
  largeur = l;
  hauteur = h;
  couleur = c;
}

// The popup is made hidden at the current position and size. Because cree_ is now true, the
// centring that follows reaches the window itself.
bool FenTitre::cree() {
  if (!systeme().enregistreclasse("DEMFEN")) return false;
  fenetre = systeme().creefenetre(GenreFenetre::surgissante, "", {x, y, largeur, hauteur}, procedure);
  cree_ = true;
  visible = false;
  centre();
  return true;
}

// Before cree, only x and y are kept and enattente stays true, because applique does nothing until
// the window exists.
void FenTitre::place(std::int16_t px, std::int16_t py) {
  x = px;
  y = py;
  enattente = true;
  applique();
}

void FenTitre::applique() {
  if (!cree_) return;
  systeme().place(fenetre, {x, y, largeur, hauteur}, visible);
  enattente = false;
}

// Asking for the state it already has does nothing. Showing sets visible before applique, so the
// placement shows it; hiding goes straight to the window system.
void FenTitre::montre(bool oui) {
  if (oui && !visible) {
    // Painted at once, before it shows and once shown: it is shown while
    // the game is busy (starting, loading a grid) and no loop would paint
    // it before it goes.
    systeme().invalide(fenetre);
    systeme().peintmaintenant(fenetre);
    visible = true;
    applique();
    systeme().peintmaintenant(fenetre);
  } else if (!oui && visible) {
    systeme().montre(fenetre, Montrer::cache);
    visible = false;
  }
}

// The window sits 20 pixels above the centre. With an owner spanning 100..700 by 50..450 and a 400
// by 150 window, cx is 400 and cy 230, giving x 200 and y 155, clamped at 0. With no owner, on a
// 1920 by 1080 screen, x is 760 and y 445.
void FenTitre::centre() {
  if (proprietaire != 0) {
    const Rect r = systeme().rectangle(proprietaire);
    const std::int32_t cx = (r.gauche + r.droite) / 2, cy = (r.haut + r.bas) / 2 - 20;
    x = static_cast<std::int16_t>(std::max(0, cx - largeur / 2));
    y = static_cast<std::int16_t>(std::max(0, cy - hauteur / 2));
  } else {
    const Dimension e = systeme().ecran();
    x = static_cast<std::int16_t>((e.cx - largeur) / 2);
    y = static_cast<std::int16_t>((e.cy - hauteur) / 2 - 20);
  }
  applique();
}

// When showing, the window is centred first so it appears in place. When hiding, it is hidden
// before centring, so it moves while out of sight.
void FenTitre::montrecentre(bool oui) {
  if (oui) {
    centre();
    montre(true);
  } else {
    montre(false);
    centre();
  }
}

}  // namespace tavlo
