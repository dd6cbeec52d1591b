// The game by keyboard: the cursor's moves, playing at it, the shortcuts and
// the red mark of a refused move.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/etatjeu.h"
#include "partie.h"
#include "rendering/internal/triangles.h"
#include "rendering/surcouches.h"
#include "settings/messages.h"
#include "shell/cadrage.h"
#include "shell/clavier.h"
#include "shell/commandes.h"
#include "shell/refus.h"
#include "text/listechaines.h"

namespace tavlo {
namespace {

using Bip = SystemeEssai::Bip;
using shelltest::Partie;

// A ring of twelve groups round a hole: rows with a gap in the middle, and
// rows of different lengths. Its cells by row and column:
//
//    .  .  .  .  .  .  .  . 16 15 13  .
//    .  .  . 25 24 22 20 18 17 11 14  .
//   32 27 30 26 28 23 21 19  9 12  5  .
//   33 36 31 34 29  .  .  . 10  1  6  3
//    . 37 38 35  .  .  .  . 50  2  7  4
//    .  .  . 40 39 43 42 47 51 52  8  .
//    .  .  . 41 45 44 46 48 49 53  .  .
void anneau(Grille& g) {
  ListeChaines l;
  for (const char* c : {"XCD2", "XD2", "XCD", "XC2", "XBC", "XE2", "XB3", "XEF", "XAB", "XF2", "XAF", "XA2"})
    l.ajoutefin(c);
  g.setfromgrivecdef(l);
  g.construit();
}

struct Deplacement {
  std::int16_t depart;
  std::int32_t touche;
  std::int16_t arrivee;
};

TEST(CurseurClavier, MovesOnAGridWithAHoleAndRaggedRows) {
  Grille g;
  anneau(g);
  ASSERT_EQ(g.nbcases(), 53);
  EXPECT_EQ(casecentrale(g), 21);
  const Deplacement cas[] = {
      {21, TOUCHE_GAUCHE, 23}, {19, TOUCHE_DROITE, 9},           // along a row
      {29, TOUCHE_DROITE, 10}, {10, TOUCHE_GAUCHE, 29},          // across the hole
      {32, TOUCHE_GAUCHE, 32}, {3, TOUCHE_DROITE, 3},            // row ends
      {16, TOUCHE_HAUT, 16},   {41, TOUCHE_BAS, 41},             // top and bottom rows
      {21, TOUCHE_HAUT, 20},   {20, TOUCHE_BAS, 21},             // straight up and down
      {32, TOUCHE_HAUT, 25},   {18, TOUCHE_HAUT, 16},            // into a shorter row
      {33, TOUCHE_BAS, 37},    {3, TOUCHE_HAUT, 5},              // past a row's end
      {23, TOUCHE_BAS, 29},    {34, TOUCHE_BAS, 35},             // by the hole
      {39, TOUCHE_HAUT, 35},   {43, TOUCHE_HAUT, 35},            // from under the hole
      {21, TOUCHE_TAB, 21},    {21, TOUCHE_0 + 1, 21},           // not an arrow
  };
  for (const Deplacement& d : cas)
    EXPECT_EQ(deplacecurseur(g, d.depart, d.touche), d.arrivee)
        << "from " << d.depart << " key " << d.touche;
  // A number that is no cell stays as it is.
  EXPECT_EQ(deplacecurseur(g, 0, TOUCHE_DROITE), 0);
  EXPECT_EQ(deplacecurseur(g, 54, TOUCHE_HAUT), 54);
}

class Clavier : public Partie {
protected:
  void touche(std::int32_t code, std::uint8_t modificateurs = 0) {
    s.frappe(f, code, modificateurs);
    s.pompe();
  }
  // The arrow keys that take the cursor from where it is to cell i, the
  // first one showing it, found as a player would by trying them.
  void vers(std::int16_t i) {
    if (casecurseur() == 0) touche(TOUCHE_DROITE);  // shows it, where it was
    Grille& g = jeu().grille;
    const std::int16_t depart = casecurseur();
    ASSERT_NE(depart, 0);
    std::map<std::int16_t, std::pair<std::int16_t, std::int32_t>> venu{{depart, {0, 0}}};
    std::deque<std::int16_t> file{depart};
    while (!file.empty() && !venu.contains(i)) {
      const std::int16_t c = file.front();
      file.pop_front();
      for (std::int32_t k = TOUCHE_GAUCHE; k <= TOUCHE_BAS; ++k) {
        const std::int16_t n = deplacecurseur(g, c, k);
        if (venu.emplace(n, std::pair{c, k}).second) file.push_back(n);
      }
    }
    ASSERT_TRUE(venu.contains(i)) << "cell " << i << " cannot be reached";
    std::vector<std::int32_t> touches;
    for (std::int16_t c = i; c != depart; c = venu[c].first) touches.insert(touches.begin(), venu[c].second);
    for (std::int32_t k : touches) touche(k);
    ASSERT_EQ(casecurseur(), i);
  }
  // The first empty cell's solution placed there at the cursor: the cell
  // and the number.
  std::pair<std::int16_t, std::int16_t> placeaucurseur() {
    const std::int16_t i = premierevide();
    const std::int16_t v = solution()[static_cast<std::size_t>(i)];
    vers(i);
    touche(TOUCHE_0 + v);
    return {i, v};
  }
  std::int16_t premierevide() const {
    for (std::int16_t i = 1; i <= jeu().grille.nbcases(); ++i)
      if (jeu().grille.estvide(i)) return i;
    return 0;
  }
  std::int16_t premierefixe() const {
    for (std::int16_t i = 1; i <= jeu().grille.nbcases(); ++i)
      if (jeu().grille.estfixe(i)) return i;
    return 0;
  }
  // An empty cell and a number its neighbours forbid.
  std::pair<std::int16_t, std::int16_t> refusable() const {
    Grille& g = jeu().grille;
    recalculepossibles(g);
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      if (g.estvide(i))
        for (std::int16_t n = 1; n <= 6; ++n)
          if (!estpermis(g, i, n)) return {i, n};
    return {0, 0};
  }
  // What a move leaves behind: the grid's state, the history, the number
  // chosen, and the tones since bips0.
  struct Trace {
    std::string etat, historique;
    std::int16_t chiffre = 0;
    std::vector<Bip> bips;
    bool operator==(const Trace&) const = default;
  };
  Trace trace(std::size_t bips0) const {
    Trace t;
    Chaine e;
    ecritetatjeu(jeu().grille, e);
    t.etat = e.texte();
    for (const char* r : jeu().historique.enregistrements()) t.historique += std::string(r) + ";";
    t.historique += std::to_string(jeu().historique.curseur());
    t.chiffre = jeu().chiffre;
    t.bips.assign(s.bips().begin() + static_cast<std::ptrdiff_t>(bips0), s.bips().end());
    return t;
  }
  bool rougepres(std::int16_t i) const { return couleurpres(centrecase(i), 10, coulrefus); }
};


TEST_F(Clavier, ADigitAtTheCursorDoesWhatALeftClickThereDoes) {
  // The same moves, by clicks and by the keyboard, from the same start.
  std::vector<Trace> parclic, parclavier;
  for (int passe = 0; passe < 2; ++passe) {
    if (passe == 1) remetjeu();
    demarre();
    std::vector<Trace>& traces = passe == 0 ? parclic : parclavier;
    const std::vector<std::int16_t> sol = solution();
    const std::int16_t i = premierevide(), fixe = premierefixe();
    const auto [r, interdit] = refusable();
    ASSERT_NE(r, 0);
    const std::int16_t v = sol[static_cast<std::size_t>(i)];
    const std::int16_t autre = static_cast<std::int16_t>(v % 6 + 1);
    struct Coup {
      std::int16_t cellule, chiffre;
    };
    // Place, refuse, another number on the placed value, the same number
    // (erases), place again, the eraser, and a given (chooses its number).
    const Coup coups[] = {{i, v}, {r, interdit}, {i, autre}, {i, v}, {i, v}, {i, 0}, {fixe, 3}};
    for (const Coup& c : coups) {
      const std::size_t bips0 = s.bips().size();
      if (passe == 0) {
        if (jeu().chiffre != c.chiffre) {
          if (c.chiffre == 0) bouton(13);
          else clic(chiffrepalette(c.chiffre));
        }
        clic(centrecase(c.cellule));
      } else {
        vers(c.cellule);
        touche(TOUCHE_0 + c.chiffre);
      }
      traces.push_back(trace(bips0));
    }
  }
  ASSERT_EQ(parclic.size(), parclavier.size());
  for (std::size_t k = 0; k < parclic.size(); ++k) {
    EXPECT_EQ(parclavier[k].etat, parclic[k].etat) << "move " << k;
    EXPECT_EQ(parclavier[k].historique, parclic[k].historique) << "move " << k;
    EXPECT_EQ(parclavier[k].chiffre, parclic[k].chiffre) << "move " << k;
    EXPECT_EQ(parclavier[k].bips, parclic[k].bips) << "move " << k;
  }
  EXPECT_EQ(parclic[1].bips, (std::vector<Bip>{{800, 5}, {1200, 5}}));
}

TEST_F(Clavier, DigitsOnlyChooseWhileTheCursorIsHiddenAndTheKeypadPlaysToo) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  const std::int16_t v = sol[static_cast<std::size_t>(i)];
  touche(TOUCHE_0 + v);
  EXPECT_EQ(jeu().chiffre, v);
  EXPECT_EQ(jeu().grille.valeur(i), 0);
  EXPECT_FALSE(jeu().historique.peutannuler());

  vers(i);
  touche(TOUCHE_PAVE0 + v);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_TRUE(couleurpres(centrecase(i), 8, couljoueur));
  // Backspace and Delete erase as the eraser does, and keep the number.
  touche(TOUCHE_RETOUR);
  EXPECT_EQ(jeu().grille.valeur(i), 0);
  EXPECT_EQ(jeu().chiffre, v);
  touche(TOUCHE_0 + v);
  touche(TOUCHE_SUPPR);
  EXPECT_EQ(jeu().grille.valeur(i), 0);
  EXPECT_EQ(jeu().chiffre, v);
  EXPECT_EQ(jeu().historique.curseur(), 0);  // placed and erased twice: nothing to undo
  // 7 to 9 and Ctrl with a digit play nothing.
  touche(TOUCHE_0 + 7);
  touche(TOUCHE_0 + v, MOD_CTRL);
  EXPECT_EQ(jeu().grille.valeur(i), 0);
}

TEST_F(Clavier, ShiftWithADigitTogglesThatMarkAndShiftZeroAllSix) {
  demarre();
  const std::int16_t i = premierevide();
  Grille& g = jeu().grille;
  touche(TOUCHE_0 + 2, MOD_MAJ);  // no cursor: no mark
  EXPECT_EQ(g.marques(i), 0);
  vers(i);
  touche(TOUCHE_0 + 2, MOD_MAJ);
  touche(TOUCHE_PAVE0 + 5, MOD_MAJ);
  EXPECT_EQ(g.marques(i), (1 << 1) | (1 << 4));
  touche(TOUCHE_0 + 2, MOD_MAJ);
  EXPECT_EQ(g.marques(i), 1 << 4);
  EXPECT_EQ(g.valeur(i), 0);
  touche(TOUCHE_0, MOD_MAJ);
  EXPECT_EQ(g.marques(i), Grille::TOUTES);
  touche(TOUCHE_0, MOD_MAJ);
  EXPECT_EQ(g.marques(i), 0);
  // Marks are no moves: nothing to undo, no sound.
  EXPECT_FALSE(jeu().historique.peutannuler());
  EXPECT_TRUE(s.bips().empty());
  // As with the right click, they show.
  touche(TOUCHE_0 + 4, MOD_MAJ);
  EXPECT_EQ(g.marques(i), 1 << 3);
  EXPECT_TRUE(couleurpres(centrecase(i), 14, coulmarques));
}

TEST_F(Clavier, ArrowsShowTheCursorThePointerHidesItAClickMovesIt) {
  demarre();
  Grille& g = jeu().grille;
  const std::int16_t centre = casecentrale(g);
  const Point c = centrecase(centre);
  const Couleur avant = s.pixel(f, c.x, c.y);
  std::vector<Couleur> bord;  // a row of pixels across the cell's lower half
  auto ligne = [&] {
    std::vector<Couleur> r;
    for (int x = -20; x <= 20; ++x)
      for (int y = -14; y <= 14; ++y) r.push_back(s.pixel(f, c.x + x, c.y + y));
    return r;
  };
  bord = ligne();
  touche(TOUCHE_BAS);  // shows it on the centre cell without moving it
  EXPECT_EQ(casecurseur(), centre);
  const std::vector<Couleur> avec = ligne();
  EXPECT_NE(avec, bord);
  EXPECT_TRUE(couleurpres(c, 14, 0x000000) && couleurpres(c, 14, 0xFFFFFF));
  EXPECT_EQ(s.pixel(f, c.x, c.y), avant);  // an outline: the middle stays
  touche(TOUCHE_DROITE);
  const std::int16_t droite = casecurseur();
  EXPECT_EQ(droite, deplacecurseur(g, centre, TOUCHE_DROITE));

  // A pointer move over the grid hides it; the next arrow shows it there.
  s.bouge(f, c.x + 3, c.y + 3);
  s.pompe();
  EXPECT_EQ(casecurseur(), 0);
  EXPECT_EQ(ligne(), bord);
  touche(TOUCHE_HAUT);
  EXPECT_EQ(casecurseur(), droite);
  // A click on a cell hides it too and takes it there.
  const std::int16_t fixe = premierefixe();
  clic(centrecase(fixe));
  EXPECT_EQ(casecurseur(), 0);
  touche(TOUCHE_GAUCHE);
  EXPECT_EQ(casecurseur(), fixe);
  // Another grid: the cursor starts again from its centre.
  s.repond(REPONSE_OUI);
  bouton(31);
  EXPECT_EQ(casecurseur(), 0);
  touche(TOUCHE_GAUCHE);
  EXPECT_EQ(casecurseur(), casecentrale(jeu().grille));
}

// Whether client point p lies within the triangle of cell i, widened by m
// pixels: by the side of each edge its centre is on.
bool danscase(Grille& g, std::int16_t i, Point p, Point origine, int m) {
  Point coins[4];
  internal::triangledecase(g, g.grand(), i, g.haut(i), coins);
  const double px = p.x - origine.x, py = origine.y - p.y;
  const double cx = g.xdecase(i), cy = g.ydecase(i);
  for (int k = 0; k < 3; ++k) {
    const Point u = coins[k], v = coins[(k + 1) % 3];
    const double ex = v.x - u.x, ey = v.y - u.y, l = std::hypot(ex, ey);
    const double cote = (ex * (py - u.y) - ey * (px - u.x)) / l;
    const double centre = (ex * (cy - u.y) - ey * (cx - u.x)) / l;
    if ((centre > 0 ? -cote : cote) > m) return false;
  }
  return true;
}

TEST_F(Clavier, TheCursorIsABlackAndWhiteOutlineInsideItsCellAtEverySize) {
  for (int tca : {40, 50, 60, 70}) {
    SCOPED_TRACE(tca);
    remetjeu();
    demarre("ver=3.6\r\ngri=1\r\ntca=" + std::to_string(tca) + "\r\n");
    ASSERT_EQ(jeu().grille.taille(), tca);
    const Dimension d = s.client(f);
    std::vector<Couleur> avant;
    for (int y = 0; y < d.cy; ++y)
      for (int x = 0; x < d.cx; ++x) avant.push_back(s.pixel(f, x, y));
    touche(TOUCHE_HAUT);
    const std::int16_t i = casecurseur();
    ASSERT_NE(i, 0);
    const Point o{principale().grille.origx(), principale().grille.origy()};
    int noirs = 0, blancs = 0, dehors = 0;
    for (int y = 0; y < d.cy; ++y)
      for (int x = 0; x < d.cx; ++x) {
        const Couleur c = s.pixel(f, x, y);
        if (c == avant[static_cast<std::size_t>(y * d.cx + x)]) continue;
        // Within the cell, where its own blue edge may go under the outline.
        if (!danscase(jeu().grille, i, {x, y}, o, 1)) ++dehors;
        noirs += c == 0x000000 ? 1 : 0;
        blancs += c == 0xFFFFFF ? 1 : 0;
      }
    EXPECT_EQ(dehors, 0);
    // Both tones run all round: some of each per pixel of the outline's length.
    EXPECT_GT(noirs, 2 * tca);
    EXPECT_GT(blancs, tca);
  }
}

TEST_F(Clavier, ThePannedViewFollowsTheCursor) {
  s.fixeecran({1280, 1024});
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\n");
  const Cadrage& k = cadrage();
  ASSERT_GT(k.OX + k.OY, 0) << "grid 5 at size 70 overflows a 1280 x 1024 screen";
  const std::int32_t touches[] = {TOUCHE_DROITE, TOUCHE_BAS, TOUCHE_GAUCHE, TOUCHE_HAUT};
  const std::int16_t t = jeu().grille.taille();
  int pans = 0;
  for (std::int32_t sens : touches)
    for (int n = 0; n < 40; ++n) {
      const float dx = k.decalx, dy = k.decaly;
      touche(sens);
      if (dx != k.decalx || dy != k.decaly) ++pans;
      const Point p = centrecase(casecurseur());
      // On the screen, clear of the pan arrows.
      if (k.OX > 0) {
        EXPECT_GE(p.x, Cadrage::X0 + t / 2) << sens << " " << n;
        EXPECT_LE(p.x, Cadrage::X0 + k.L + k.R - k.OX - t / 2) << sens << " " << n;
      }
      if (k.OY > 0) {
        EXPECT_GE(p.y, t / 2) << sens << " " << n;
        EXPECT_LE(p.y, k.T + k.B - k.OY - t / 2) << sens << " " << n;
      }
    }
  EXPECT_GE(pans, 2);
}

TEST_F(Clavier, ShortcutsAreTheButtonsCommands) {
  demarre();
  const auto [i, v] = placeaucurseur();
  ASSERT_EQ(jeu().grille.valeur(i), v);
  touche('Z', MOD_CTRL);
  EXPECT_EQ(jeu().grille.valeur(i), 0);
  touche('Y', MOD_CTRL);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  touche('Z', MOD_CTRL);
  touche('Z', MOD_CTRL | MOD_MAJ);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  touche('Z');  // without Ctrl: nothing
  EXPECT_EQ(jeu().grille.valeur(i), v);

  // Ctrl+S asks the "S" question; Ctrl+Q the close question.
  Chaine q11, q9;
  textemessage(q11, 11);
  textemessage(q9, 9);
  s.repond(REPONSE_NON);
  touche('S', MOD_CTRL);
  s.repond(REPONSE_ANNULER);
  touche('Q', MOD_CTRL);
  EXPECT_EQ(textesboites(), (std::vector<std::string>{q11.texte(), q9.texte()}));
  EXPECT_NE(s.fenetre(f), nullptr);

  // F1 shows the pages; there the page keys turn them and Escape returns.
  touche(TOUCHE_F1);
  EXPECT_EQ(etataffichage.modeaff, MODE_PAGES);
  touche(TOUCHE_PAGESUIV);
  touche(TOUCHE_PAGESUIV);
  EXPECT_EQ(jeu().page, 3);
  touche(TOUCHE_PAGEPREC);
  EXPECT_EQ(jeu().page, 2);
  touche(TOUCHE_0 + 4);  // digits play nothing on the pages
  touche(TOUCHE_ECHAP);
  EXPECT_EQ(etataffichage.modeaff, MODE_JEU);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_TRUE(s.bips().empty());
}

TEST_F(Clavier, WhileABoxIsOpenKeysThatActAreRefusedWithTwoBeeps) {
  demarre();
  const auto [i, v] = placeaucurseur();
  ASSERT_EQ(jeu().grille.valeur(i), v);
  // "F" asks its question; meanwhile every shortcut and every key that
  // would play at the cursor beeps twice and does nothing.
  const std::int16_t avant = casecurseur();
  s.repond(REPONSE_NON, [&] {
    for (auto [k, m] : std::vector<std::pair<std::int32_t, std::uint8_t>>{
             {'Z', MOD_CTRL}, {'Y', MOD_CTRL}, {'S', MOD_CTRL}, {'Q', MOD_CTRL}, {TOUCHE_F1, 0},
             {TOUCHE_0 + v, 0}, {TOUCHE_RETOUR, 0}, {TOUCHE_0 + 3, MOD_MAJ}, {TOUCHE_DROITE, 0}})
      s.frappe(f, k, m);
  });
  bouton(27);
  ASSERT_EQ(s.boites().size(), 1u);
  EXPECT_EQ(s.bips().size(), 18u);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_EQ(jeu().grille.marques(i), 0);
  EXPECT_EQ(etataffichage.modeaff, MODE_JEU);
  EXPECT_EQ(casecurseur(), avant);
  EXPECT_TRUE(jeu().historique.peutannuler());
}

TEST_F(Clavier, ARefusedMoveShowsRedForHalfASecond) {
  demarre();
  const auto [r, interdit] = refusable();
  ASSERT_NE(r, 0);
  EXPECT_FALSE(rougepres(r));
  clic(chiffrepalette(interdit));
  clic(centrecase(r));
  EXPECT_EQ(s.bips(), (std::vector<Bip>{{800, 5}, {1200, 5}}));
  EXPECT_TRUE(rougepres(r));
  EXPECT_EQ(s.fenetre(f)->minuteries.count(MINUTERIEREFUS), 1u);
  s.avance(DUREEREFUS - 1);
  EXPECT_EQ(refus().cellule, r);
  s.pompe();
  EXPECT_TRUE(rougepres(r));
  s.avance(1);
  s.pompe();
  EXPECT_FALSE(rougepres(r));
  EXPECT_EQ(jeu().grille.valeur(r), 0);
  EXPECT_EQ(s.fenetre(f)->minuteries.count(MINUTERIEREFUS), 0u);

  // By the keyboard too, and a second refusal starts the half second again.
  vers(r);
  touche(TOUCHE_0 + interdit);
  EXPECT_TRUE(rougepres(r));
  s.avance(DUREEREFUS / 2);
  touche(TOUCHE_0 + interdit);
  s.avance(DUREEREFUS / 2 + 1);
  s.pompe();
  EXPECT_TRUE(rougepres(r));
  s.avance(DUREEREFUS / 2);
  s.pompe();
  EXPECT_FALSE(rougepres(r));
}

}  // namespace
}  // namespace tavlo
