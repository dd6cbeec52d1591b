// The tooltip: where it shows, what it names, in which language, and when it
// goes.
#include <gtest/gtest.h>

#include <string>

#include "partie.h"
#include "shell/bulle.h"

namespace shelltest {
namespace {

TEST_F(Partie, TooltipsFollowTheLanguageAndStayPutOverOneControl) {
  demarre();
  const Cadre gr1 = s.controles(f, 34).front()->cadre;
  s.bouge(f, gr1.x + 5, gr1.y + 5);
  const Fen b = bulle().popup;
  ASSERT_NE(b, 0);
  const Point o = s.origineclient(f);
  EXPECT_EQ(s.fenetre(b)->cadre.x, o.x + gr1.x + 5 + 25);
  EXPECT_EQ(s.fenetre(b)->cadre.y, o.y + gr1.y + 5);
  EXPECT_TRUE(s.fenetre(b)->visible);
  // Texts are kept with two spaces each side; reading a key's value drops
  // the spaces after "=", so the two in front go.
  EXPECT_EQ(s.controle(bulle().etiquette)->texte, "S\xE9lec. grille 1  ");
  s.bouge(f, gr1.x + 20, gr1.y + 10);  // within the same button: it stays
  EXPECT_EQ(s.fenetre(b)->cadre.x, o.x + gr1.x + 5 + 25);
  // A press hides it; over the palette it names the number, in English
  // after the language switch.
  s.envoie(f, {Msg::gauchebas, 0, gr1.x + 20, gr1.y + 10});
  EXPECT_FALSE(s.fenetre(b)->visible);
  bouton(36);
  EXPECT_TRUE(reglages().anglais);
  const Point p4 = chiffrepalette(4);
  s.bouge(f, p4.x, p4.y);
  EXPECT_TRUE(s.fenetre(b)->visible);
  EXPECT_EQ(s.controle(bulle().etiquette)->texte, "Select number 4  ");
  // The page buttons have no text while a grid is played.
  const Cadre r = s.controles(f, 23).front()->cadre;
  s.bouge(f, r.x + 2, r.y + 2);
  EXPECT_FALSE(s.fenetre(b)->visible);
}

TEST_F(Partie, NoTooltipStaysOverABox) {
  demarre();
  const Cadre x = s.controles(f, 22).front()->cadre;
  int boites = 0;
  // "X" clicked while its tooltip shows, and Ctrl+Q with the pointer over
  // it: the close question comes without the tooltip, which does not come
  // back while the pointer moves over the button behind the box.
  for (int essai = 0; essai < 2; ++essai) {
    s.bouge(f, x.x + 5, x.y + 5);
    const Fen b = bulle().popup;
    ASSERT_NE(b, 0);
    ASSERT_TRUE(s.fenetre(b)->visible);
    s.repond(REPONSE_ANNULER, [&] {
      ++boites;
      EXPECT_FALSE(s.fenetre(b)->visible);
      s.bouge(f, x.x + 8, x.y + 6);
      EXPECT_FALSE(s.fenetre(b)->visible);
    });
    if (essai == 0) bouton(22);
    else s.frappe(f, 'Q', MOD_CTRL);
    s.pompe();
  }
  EXPECT_EQ(boites, 2);
}

TEST_F(Partie, TooltipsNameTheControlUnderThePointerAndGoWithItOrThePointer) {
  demarre();
  const Fen b = [&] {
    s.bouge(f, 45, 45);
    return bulle().popup;
  }();
  ASSERT_NE(b, 0);
  auto texte = [&] { return s.fenetre(b)->visible ? s.controle(bulle().etiquette)->texte : std::string(); };
  // "-" and "+" touch: the first column of "+" is the right bound of "-",
  // and names "+", the control it belongs to.
  const Cadre plus = s.controles(f, 10).front()->cadre;
  s.bouge(f, plus.x - 1, plus.y + 5);
  EXPECT_EQ(texte(), "Diminuer  ");
  s.bouge(f, plus.x, plus.y + 5);
  EXPECT_EQ(texte(), "Agrandir  ");
  // The pointer leaves the window: gone; back on the same control: again.
  s.sort(f);
  EXPECT_FALSE(s.fenetre(b)->visible);
  s.bouge(f, plus.x + 3, plus.y + 5);
  EXPECT_EQ(texte(), "Agrandir  ");

  // On the help pages, ">" to the last page: hidden with its control,
  // and not shown over the place where it was.
  bouton(24);
  const Cadre suivante = s.controles(f, 26).front()->cadre;
  s.bouge(f, suivante.x + 5, suivante.y + 5);
  EXPECT_EQ(texte(), "Page suivante  ");
  for (int k = 1; k < 9; ++k) bouton(26);
  EXPECT_EQ(jeu().page, 9);
  EXPECT_FALSE(s.controles(f, 26).front()->visible);
  EXPECT_FALSE(s.fenetre(b)->visible);
  s.bouge(f, suivante.x + 6, suivante.y + 6);
  EXPECT_FALSE(s.fenetre(b)->visible);
}

TEST_F(Partie, BehindAnOpenBoxNoTooltipShowsAndTheCellLabelStays) {
  demarre();
  const Cadre gr1 = s.controles(f, 34).front()->cadre;
  s.bouge(f, gr1.x + 5, gr1.y + 5);
  const Fen b = bulle().popup;
  ASSERT_TRUE(s.fenetre(b)->visible);
  const std::string avant = s.controle(panneau().survol)->texte;
  bool bulle_vue = true;
  std::string etiquette;
  // "S" asks; meanwhile the pointer goes over a cell, then over "Gr2".
  s.repond(REPONSE_NON, [&] {
    s.bouge(f, centrecase(1).x, centrecase(1).y);
    const Cadre gr2 = s.controles(f, 31).front()->cadre;
    s.bouge(f, gr2.x + 5, gr2.y + 5);
    bulle_vue = s.fenetre(b)->visible;
    etiquette = s.controle(panneau().survol)->texte;
  });
  bouton(29);
  EXPECT_FALSE(bulle_vue);
  EXPECT_EQ(etiquette, avant);
  // Once it is answered, they follow the pointer again.
  s.bouge(f, centrecase(1).x, centrecase(1).y);
  Chaine l;
  jeu().grille.libellecase(1, l);
  EXPECT_EQ(s.controle(panneau().survol)->texte, l.texte());
}

}  // namespace
}  // namespace shelltest
