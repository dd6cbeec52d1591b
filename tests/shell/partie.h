// Test support for the whole game on the headless window system: a fresh
// folder as the current directory (the settings file lives there), a French
// desktop, the double installed, every program-wide object of the game as at
// the start of a process, and the ways a person reaches the window.
//
//   TEST_F(Partie, Something) {
//     demarre();                       // start-up, then the first paint
//     s.clique(f, centrecase(3).x, centrecase(3).y);
//     s.pompe();
//   }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/regles.h"
#include "core/solveur.h"
#include "platform/essai/systeme.h"
#include "rendering/affichage.h"
#include "settings/reglages.h"
#include "shell/demarrage.h"
#include "shell/fenetreprincipale.h"
#include "shell/jeu.h"
#include "shell/panneau.h"
#include "support/langue.h"
#include "support/programme.h"

namespace tavlo {
// Readable failures for the window double's values.
inline void PrintTo(const Cadre& c, std::ostream* os) {
  *os << c.x << "," << c.y << " " << c.largeur << "x" << c.hauteur;
}
inline void PrintTo(const Region& r, std::ostream* os) {
  const Rect b = r.englobant();
  *os << r.aire() << " px in " << b.gauche << "," << b.haut << "-" << b.droite << "," << b.bas;
}
}  // namespace tavlo

namespace shelltest {

using namespace tavlo;

class Partie : public tavlotest::DossierTemporaire<> {
protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    avant_ = std::filesystem::current_path();
    std::filesystem::current_path(dossier());
    s.fixebordures(3, 24);
    installesysteme(&s);
    remetjeu();
  }
  void TearDown() override {
    remetjeu();
    installesysteme(nullptr);
    std::filesystem::current_path(avant_);
    DossierTemporaire::TearDown();
  }

  // Starts the game (with the settings file given, if any) and lets the
  // first paint and what follows it run.
  void demarre(const std::string& reglages = "") {
    if (!reglages.empty()) fichier("TAVLO-demo117.TXT", reglages);
    ASSERT_TRUE(tavlo::demarre(0, nullptr, false));
    f = principale().fen;
    ASSERT_NE(f, 0);
    s.pompe();
  }

  using Bip = SystemeEssai::Bip;

  // The first empty cell of the grid being played; 0 when there is none.
  static std::int16_t premierevide() {
    const Grille& g = jeu().grille;
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      if (g.estvide(i)) return i;
    return 0;
  }
  // Fills every empty cell but the last, straight into the grid; the last one.
  static std::int16_t presquefini(const std::vector<std::int16_t>& sol) {
    Grille& g = jeu().grille;
    std::int16_t derniere = 0;
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      if (g.estvide(i)) derniere = i;
    for (std::int16_t i = 1; i < derniere; ++i)
      if (g.estvide(i)) g.fixevaleur(i, sol[static_cast<std::size_t>(i)]);
    return derniere;
  }
  // The first line of the double's log from depuis on that begins with
  // debut; the log's size when there is none.
  static std::size_t ligne(const std::vector<std::string>& journal, const std::string& debut,
                           std::size_t depuis = 0) {
    for (std::size_t k = depuis; k < journal.size(); ++k)
      if (journal[k].rfind(debut, 0) == 0) return k;
    return journal.size();
  }

  // Client point of the centre of cell i, and of lattice point k.
  static Point centrecase(std::int16_t i) {
    const Canevas& c = principale().grille;
    const Grille& g = jeu().grille;
    return {c.origx() + g.xdecase(i), c.origy() - g.ydecase(i)};
  }
  static Point sommet(std::int16_t k) {
    const Canevas& c = principale().grille;
    Grille& g = jeu().grille;
    const char* nom = g.points().element(k);
    Repere r = g.grand();  // xde works in a frame of its own
    return {c.origx() + r.xde(nom), c.origy() - r.yde(nom)};
  }
  // Client point of palette number n.
  static Point chiffrepalette(std::int16_t n) {
    const Palette& p = panneau().pal;
    for (int i = 0; i < Palette::NBTRIANGLES; ++i)
      if (Palette::chiffrede(i) == n) return p.interieurs[i];
    return {};
  }
  // The unique solution of the grid being played, by cell number.
  static std::vector<std::int16_t> solution() {
    Grille& g = jeu().grille;
    std::vector<std::int16_t> donnees(static_cast<std::size_t>(g.nbcases()) + 1, 0);
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      if (g.estfixe(i)) donnees[static_cast<std::size_t>(i)] = g.valeur(i);
    return Plateau(g).resous(donnees).valeurs;
  }
  // A click as a person makes it, then the paints it causes.
  void clic(Point p) {
    s.clique(f, p.x, p.y);
    s.pompe();
  }
  void bouton(std::int16_t id) {
    EXPECT_TRUE(s.cliquebouton(f, id)) << "button " << id;
    s.pompe();
  }
  // Selects n from the palette, then places it in cell i.
  void place(std::int16_t i, std::int16_t n) {
    if (jeu().chiffre != n) clic(chiffrepalette(n));
    clic(centrecase(i));
  }
  // Whether some pixel of the client area within r of p has colour c.
  bool couleurpres(Point p, std::int32_t r, Couleur c) const {
    for (std::int32_t y = p.y - r; y <= p.y + r; ++y)
      for (std::int32_t x = p.x - r; x <= p.x + r; ++x)
        if (s.pixel(f, x, y) == c) return true;
    return false;
  }
  std::vector<std::string> textesboites() const {
    std::vector<std::string> r;
    for (const auto& b : s.boites()) r.push_back(b.texte);
    return r;
  }

  // A French desktop, unless a test says otherwise.
  tavlotest::Langue langue{nullptr, nullptr, "fr_FR.UTF-8"};
  SystemeEssai s;
  Fen f = 0;

private:
  std::filesystem::path avant_;
};

}  // namespace shelltest
