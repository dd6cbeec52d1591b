// tavlo-essai-gtk: a small program on the GTK window system, for the tests
// that drive it on a real X server as a person would. It opens one shaped
// window (caption strip, a panel, a hexagon) with a button and a label,
// writes the messages it receives as lines on standard output (a key as
// "message touche CODE MODIFIERS"), polls the game's keys every 40 ms, and
// takes orders from standard input:
//
//   boite STYLE TEXT    a message box; prints "reponse N"
//   bip F MS            a beep; prints "bip F MS T" (T: the milliseconds it took)
//   forme grille|entiere|vide
//   place X Y W H       moves and sizes the window (outer rectangle)
//   bulle TEXT          a tooltip popup at the pointer + (25, 0), sized by
//                       mesure(); prints "bulle W H X Y" (text size, popup place)
//   cachebulle          hides the tooltip popup; prints "cachebulle"
//   titre TEXT          the window's caption (Windows-1252); prints "titre"
//   active 0|1          disables or enables the button; prints "active N"
//   quitte
//
// It starts as the game does: an empty outline until the first paint gives
// the window its shape. Painted: the client area green, the hexagon blue,
// the panel red.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/gtk/systeme.h"

using namespace tavlo;

namespace {

constexpr int bx = SystemeGtk::bord, by = SystemeGtk::bord + SystemeGtk::bandeau;
constexpr Cadre cadre{60, 60, 400, 300};
constexpr int hexx = 250, hexy = 140, hexr = 80;  // client pixels
constexpr std::int32_t BOUTON = 7;

void ecris(const std::string& ligne) {
  std::fputs((ligne + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void hexagone(Point p[6], int dx, int dy) {
  for (int i = 0; i < 6; ++i) {
    const double a = i * 3.14159265358979 / 3;
    p[i] = {dx + hexx + static_cast<int>(std::lround(hexr * std::cos(a))),
            dy + hexy - static_cast<int>(std::lround(hexr * std::sin(a)))};
  }
}

// Window coordinates: the caption strip the game keeps, a panel, a hexagon.
Region contour() {
  Region r = Region::rectangle(bx + 20, 0, 110, by);
  r.unit(Region::rectangle(bx + 30, by, 50, 200));
  Point p[6];
  hexagone(p, bx, by);
  r.unit(Region::polygone(p, 6));
  return r;
}

class Essai {
public:
  explicit Essai(Systeme& s) : s_(s) {}

  std::int32_t procedure(Fen f, const Message& m) {
    switch (m.msg) {
      case Msg::cree: ecris("cree"); break;
      case Msg::detruit:
        ecris("detruit");
        s_.quitte(0);
        break;
      case Msg::taille: ecris("taille " + std::to_string(m.param)); break;
      case Msg::peint: peint(f, *m.contexte); break;
      case Msg::ferme:
        ecris("ferme");
        s_.detruitfenetre(f);
        break;
      case Msg::commande: ecris("commande " + std::to_string(m.param)); break;
      case Msg::minuterie: tic(); break;
      case Msg::gauchebas: ecris("gauchebas " + xy(m)); break;
      case Msg::gauchehaut: ecris("gauchehaut " + xy(m)); break;
      case Msg::droitebas: ecris("droitebas " + xy(m)); break;
      case Msg::droitehaut: ecris("droitehaut " + xy(m)); break;
      case Msg::touche:
        ecris("message touche " + std::to_string(m.param) + " " + std::to_string(m.modificateurs));
        break;
      case Msg::sortie: ecris("sortie"); break;
      case Msg::deplacement: {
        const Rect r = s_.rectangle(f);
        ecris("deplacement " + std::to_string(r.gauche) + " " + std::to_string(r.haut));
        break;
      }
      default: break;
    }
    return 0;
  }

  void lance() {
    fenetre_ = s_.creefenetre(GenreFenetre::principale, "Essai GTK", cadre,
                              [this](Fen f, const Message& m) { return procedure(f, m); });
    const Fen b = bouton_ = s_.creecontrole(fenetre_, GenreControle::bouton, BOUTON, "OK", {35, 10, 30, 20});
    const Fen e = s_.creecontrole(fenetre_, GenreControle::etiquette, 28, "\xE9t\xE9", {30, 40, 50, 15});
    s_.montre(b, Montrer::montre);
    s_.montre(e, Montrer::montre);
    // As the game starts: an empty outline, so that nothing shows before
    // the first paint, which gives the window its shape.
    const Region vide;
    s_.forme(fenetre_, &vide);
    s_.minuterie(fenetre_, 1, 40);
    s_.place(fenetre_, cadre, true);
  }

private:
  static std::string xy(const Message& m) { return std::to_string(m.x) + " " + std::to_string(m.y); }

  void peint(Fen f, Contexte& c) {
    const Dimension d = s_.client(f);
    Objet vert = creebrosse(rvb(0, 192, 0)), bleu = creebrosse(rvb(0, 0, 255)), rouge = creebrosse(rvb(255, 0, 0));
    c.remplit({0, 0, d.cx, d.cy}, vert);
    c.remplit({30, 0, 80, 200}, rouge);
    Point p[6];
    hexagone(p, 0, 0);
    Objet stylo = creestylo(1, rvb(0, 0, 255));
    Objet avant = c.selectionne(bleu), avantstylo = c.selectionne(stylo);
    c.polygone(p, 6);
    c.selectionne(avant);
    c.selectionne(avantstylo);
    detruitobjet(stylo);
    detruitobjet(vert);
    detruitobjet(bleu);
    detruitobjet(rouge);
    ecris("peint " + std::to_string(d.cx) + " " + std::to_string(d.cy));
    if (!apres_) {
      const Region r = contour();
      s_.forme(f, &r);
      apres_ = true;
      s_.apres([] { ecris("apres"); });
    }
  }

  void tic() {
    static const std::int32_t codes[] = {TOUCHE_TAB, 48, 49, 50, 51, 52, 53, 54, 96, 97, 98, 99, 100, 101, 102};
    for (std::int32_t c : codes)
      if (s_.touche(c)) ecris("touche " + std::to_string(c));
    // Orders run outside the timer, as the game's boxes do.
    char tampon[256];
    ssize_t n;
    while ((n = ::read(0, tampon, sizeof tampon)) > 0) entree_.append(tampon, static_cast<std::size_t>(n));
    for (std::size_t fin; (fin = entree_.find('\n')) != std::string::npos;) {
      const std::string ordre = entree_.substr(0, fin);
      entree_.erase(0, fin + 1);
      s_.apres([this, ordre] { execute(ordre); });
    }
  }

  void execute(const std::string& ordre) {
    std::istringstream in(ordre);
    std::string mot;
    in >> mot;
    if (mot == "boite") {
      std::uint32_t style = 0;
      std::string texte;
      in >> style;
      std::getline(in >> std::ws, texte);
      ecris("reponse " + std::to_string(s_.boite(texte.c_str(), "Question essai", style)));
    } else if (mot == "bip") {
      std::int32_t f = 0, ms = 0;
      in >> f >> ms;
      const std::uint32_t t0 = s_.tictac();
      s_.bip(f, ms);
      ecris("bip " + std::to_string(f) + " " + std::to_string(ms) + " " + std::to_string(s_.tictac() - t0));
    } else if (mot == "forme") {
      in >> mot;
      const Region r = mot == "vide" ? Region() : contour();
      s_.forme(fenetre_, mot == "entiere" ? nullptr : &r);
      ecris("forme " + mot);
    } else if (mot == "place") {
      Cadre c;
      in >> c.x >> c.y >> c.largeur >> c.hauteur;
      s_.place(fenetre_, c, true);
      const Rect r = s_.rectangle(fenetre_);
      ecris("place " + std::to_string(r.gauche) + " " + std::to_string(r.haut));
    } else if (mot == "bulle") {
      std::string texte;
      std::getline(in >> std::ws, texte);
      const Dimension d = s_.mesure(texte.c_str());
      const Point p = s_.souris();
      const Cadre c{p.x + 25, p.y, d.cx + 12, 20};
      if (!bulle_) {
        bulle_ = s_.creefenetre(GenreFenetre::surgissante, "", c, [](Fen, const Message&) { return 0; });
        etiquettebulle_ = s_.creecontrole(bulle_, GenreControle::bulle, 0, "", {1, 1, c.largeur - 2, 18});
        s_.montre(etiquettebulle_, Montrer::montre);
      }
      // In the game's order (shell/bulle.cpp): text, popup, label.
      s_.ecrittexte(etiquettebulle_, texte.c_str());
      s_.place(bulle_, c, true);
      s_.deplacecontrole(etiquettebulle_, {1, 1, c.largeur - 2, 18});
      s_.montre(etiquettebulle_, Montrer::montre);
      ecris("bulle " + std::to_string(d.cx) + " " + std::to_string(d.cy) + " " + std::to_string(c.x) + " " +
            std::to_string(c.y));
    } else if (mot == "cachebulle") {
      if (bulle_) s_.montre(bulle_, Montrer::cache);
      ecris("cachebulle");
    } else if (mot == "titre") {
      std::string texte;
      std::getline(in >> std::ws, texte);
      s_.ecrittexte(fenetre_, texte.c_str());
      ecris("titre");
    } else if (mot == "active") {
      int oui = 1;
      in >> oui;
      s_.active(bouton_, oui != 0);
      ecris("active " + std::to_string(oui));
    } else if (mot == "quitte") {
      s_.quitte(3);
    }
  }

  Systeme& s_;
  Fen fenetre_ = 0, bouton_ = 0, bulle_ = 0, etiquettebulle_ = 0;
  bool apres_ = false;
  std::string entree_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!SystemeGtk::ouvre(&argc, &argv)) {
    std::fprintf(stderr, "tavlo-essai-gtk: cannot open the display\n");
    return 1;
  }
  ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
  SystemeGtk gtk;
  installesysteme(&gtk);
  Essai essai(gtk);
  essai.lance();
  const int code = gtk.boucle();
  installesysteme(nullptr);
  return code;
}
