// Stand-in start-up (TO BE REPLACED by the shell's): a shaped window with a
// caption strip, a panel of three buttons and a hexagonal palette. A click on
// the palette selects its number (beeping 800 Hz), keys 1 to 6 too; "?" shows
// a message, "X" and closing ask before ending.
#include <cmath>
#include <numbers>
#include <string>

#include "platform/systeme.h"
#include "shell/demarrage.h"

namespace tavlo {
namespace {

// The palette's centre and radius; hexagone, numero and peint all measure from this point, so
// moving the palette means changing only these.
constexpr int cx = 260, cy = 200, rayon = 150;  // the palette, in client pixels
constexpr std::int16_t QUITTER = 22, AIDE = 24, ZERO = 13;

class Demo {
public:
  explicit Demo(Systeme& s) : s_(s) {}

  // Returns 0 when the class or the window cannot be made, and otherwise whatever the message loop
  // returns once the window is gone.
  int lance() {
    if (!s_.enregistreclasse("DemoTAVLO")) return 0;
    const Cadre c{60, 60, 460, 400};
    f_ = s_.creefenetre(GenreFenetre::principale, "TAVLO 117 (demo)", c,
                        [this](Fen f, const Message& m) { return procedure(f, m); });
    if (!f_) return 0;
    const Rect r = s_.rectangle(f_);
    const Point o = s_.origineclient(f_);
    // The region given to forme is in window coordinates, so every client shape is shifted by the
    // border and caption offset measured here.
    bx_ = o.x - r.gauche;
    by_ = o.y - r.haut;
    bouton(ZERO, "0", {40, 20, 30, 20});
    bouton(AIDE, "?", {45, 50, 20, 20});
    bouton(QUITTER, "X", {45, 80, 20, 20});
    etiquette_ = s_.creecontrole(f_, GenreControle::etiquette, 28, "", {30, 110, 50, 15});
    s_.montre(etiquette_, Montrer::montre);
    // The visible outline is the union of a caption strip above the client area, the panel behind
    // the buttons (the cyan rectangle peint fills) and the hexagon; clicks outside it do not reach
    // this window.
    Region contour = Region::rectangle(bx_ + 20, 0, 110, by_);
    contour.unit(Region::rectangle(bx_ + 30, by_, 50, 140));
    Point p[6];
    hexagone(p, rayon, bx_, by_);
    contour.unit(Region::polygone(p, 6));
    s_.forme(f_, &contour);
    s_.place(f_, c, true);
    return s_.boucle();
  }

private:
  void bouton(std::int16_t id, const char* texte, const Cadre& c) {
    s_.montre(s_.creecontrole(f_, GenreControle::bouton, id, texte, c), Montrer::montre);
  }

  // Vertex i is at i times 60 degrees, counter-clockwise from the right; y is subtracted because
  // client y grows downward. With dx = dy = 0, vertex 0 is (410, 200).
  static void hexagone(Point p[6], int r, int dx, int dy) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * std::numbers::pi / 3;
      p[i] = {dx + cx + static_cast<int>(std::lround(r * std::cos(a))),
              dy + cy - static_cast<int>(std::lround(r * std::sin(a)))};
    }
  }

  // The number of the triangle under a client point, 0 for none.
  static int numero(int x, int y) {
    const double dx = x - cx, dy = cy - y;
    // The limit of 0.86 * 150 = 129 pixels lies inside the hexagon, so its outer corners give 0.
    if (std::hypot(dx, dy) > rayon * 0.86) return 0;
    // Adding 6 before the floor keeps the angle's range of minus 3 to 3 sixths positive. Example:
    // a click at (310, 190) has an angle of about 11 degrees, sector 0, number 1.
    const int secteur = static_cast<int>(std::floor(std::atan2(dy, dx) / (std::numbers::pi / 3) + 6)) % 6;
    // Sectors 0 to 5, counter-clockwise, give 1, 6, 5, 4, 3, 2.
    return (7 - secteur - 1) % 6 + 1;
  }

  void peint(Contexte& c) {
    const Dimension d = s_.client(f_);
    Objet fond = creebrosse(rvb(240, 240, 240)), cyan = creebrosse(rvb(0, 255, 255));
    c.remplit({0, 0, d.cx, d.cy}, fond);
    c.remplit({30, 0, 80, 140}, cyan);
    Point p[6];
    hexagone(p, rayon, 0, 0);
    Objet stylo = creestylo(2, 0);
    Objet avant = c.selectionne(stylo);
    for (int i = 0; i < 6; ++i) {
      const Point t[3] = {{cx, cy}, p[i], p[(i + 1) % 6]};
      // A triangle's centroid lies in its own sector, so numero gives its number.
      Objet b = creebrosse(numero((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3) == choisi_
                               ? rvb(255, 200, 255)
                               : rvb(212, 208, 200));
      Objet ancienne = c.selectionne(b);
      c.polygone(t, 3);
      c.selectionne(ancienne);
      detruitobjet(b);
    }
    Objet police = creefonte(40, 0, 0, 700, false, "Arial");
    Objet anciennepolice = c.selectionne(police);
    c.modefond(ModeFond::transparent);
    c.alignement(ALIGNE_CENTRE | ALIGNE_HAUT);
    for (int i = 0; i < 6; ++i) {
      const double a = (30 + 60 * i) * std::numbers::pi / 180;
      // The same sector-to-number rule as numero, so each label sits in its own triangle.
      const int n = (7 - i - 1) % 6 + 1;
      const std::string texte = std::to_string(n);
      c.couleurtexte(n == choisi_ ? rvb(255, 0, 255) : 0);
      // 20 pixels up, half the font's height, since text is aligned by its top.
      c.ecrittexte(cx + static_cast<int>(85 * std::cos(a)), cy - static_cast<int>(85 * std::sin(a)) - 20,
                   texte.c_str(), 1);
    }
    c.selectionne(anciennepolice);
    c.selectionne(avant);
    detruitobjet(police);
    detruitobjet(stylo);
    detruitobjet(fond);
    detruitobjet(cyan);
  }

  void choisit(int n) {
    // Choosing the current number again does not repaint.
    if (n == choisi_) return;
    choisi_ = n;
    s_.ecrittexte(etiquette_, ("n\xB0 " + std::to_string(n)).c_str());
    s_.invalide(f_);
  }

  std::int32_t procedure(Fen f, const Message& m) {
    switch (m.msg) {
      case Msg::peint: peint(*m.contexte); break;
      // The window is destroyed only on a yes; the destruction message then ends the loop with
      // code 0.
      case Msg::ferme:
        if (s_.boite("Quitter la d\xE9monstration ?", "TAVLO", BOITE_OUINON | ICONE_ARRET | DEFAUT_BOUTON2) ==
            REPONSE_OUI)
          s_.detruitfenetre(f);
        break;
      case Msg::detruit: s_.quitte(0); break;
      case Msg::commande:
        // The button goes through the close message so that it asks the same question.
        if (m.param == QUITTER) procedure(f, {Msg::ferme});
        if (m.param == AIDE) s_.boite("Une fen\xEAtre de d\xE9monstration.", "TAVLO", ICONE_INFORMATION);
        if (m.param == ZERO) choisit(0);
        break;
      case Msg::gauchehaut:
        if (const int n = numero(m.x, m.y)) {
          s_.bip(800, 80);
          choisit(n);
        }
        break;
      default: break;
    }
    // The digit keys are polled after every message of any kind, not handled as a message of their
    // own.
    for (int k = 1; k <= 6; ++k)
      if (s_.touche(TOUCHE_0 + k) || s_.touche(TOUCHE_PAVE0 + k)) choisit(k);
    return 0;
  }

  Systeme& s_;
  Fen f_ = 0, etiquette_ = 0;
  // Triangle 1 starts highlighted; 0, from the button, highlights none.
  int bx_ = 0, by_ = 0, choisi_ = 1;
};

}  // namespace

int lancejeu(int, char**) {
  Demo demo(systeme());
  return demo.lance();
}

}  // namespace tavlo
