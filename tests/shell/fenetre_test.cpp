// The main window through the headless window system: start-up, the panel,
// clicks and keys, panning, the help pages, completion and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <sstream>
#include <tuple>

#include "partie.h"
#include "platform/fichier.h"
#include "settings/messages.h"
#include "shell/cadrage.h"
#include "shell/choix.h"
#include "shell/bulle.h"
#include "shell/chronos.h"
#include "shell/commandes.h"
#include "shell/fenetretitre.h"
#include "platform/verrou.h"

namespace shelltest {
namespace {

using Bip = SystemeEssai::Bip;

std::int16_t premierevide() {
  const Grille& g = jeu().grille;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i)) return i;
  return 0;
}

std::size_t ligne(const std::vector<std::string>& journal, const std::string& debut,
                  std::size_t depuis = 0) {
  for (std::size_t k = depuis; k < journal.size(); ++k)
    if (journal[k].rfind(debut, 0) == 0) return k;
  return journal.size();
}

TEST_F(Partie, StartsHiddenBehindTheTitleWindowThenTakesTheGridsShape) {
  demarre();
  const auto& j = s.journal();
  // The title window is made and shown at (60 + 180, 60 + 180) first.
  const std::size_t titre = ligne(j, "creefenetre 1 ");
  const std::size_t montretitre = ligne(j, "place 1 240,240 400x150 montre");
  const std::size_t creation = ligne(j, "creefenetre " + std::to_string(f) + " 60,60 980x820");
  ASSERT_LT(titre, montretitre);
  ASSERT_LT(montretitre, creation);
  // Hidden until the grid is loaded and the empty outline applied.
  const std::string fen = std::to_string(f);
  const std::size_t vide = ligne(j, "forme " + fen + " vide");
  ASSERT_LT(vide, j.size());
  for (std::size_t k = creation; k < vide; ++k) {
    if (j[k].rfind("place " + fen + " ", 0) == 0) {
      EXPECT_NE(j[k].find(" cache"), std::string::npos) << j[k];
    }
    EXPECT_NE(j[k], "montre " + fen + " montre");
  }
  // The first paint gives the shape and hides the title window.
  const std::size_t peinture = ligne(j, "peint " + fen, vide);
  const std::size_t forme = ligne(j, "forme " + fen + " ", vide + 1);
  ASSERT_LT(peinture, forme);
  EXPECT_FALSE(s.fenetre(1)->visible);
  const auto* w = s.fenetre(f);
  ASSERT_TRUE(w->forme.has_value());
  EXPECT_EQ(w->cadre.x, 60);
  EXPECT_EQ(w->cadre.y, 60);
  EXPECT_TRUE(w->visible);

  // The outline: the caption strip, the panel, the groups, nothing else.
  const Region& r = *w->forme;
  const Cadrage& c = cadrage();
  EXPECT_TRUE(r.contient(c.bx + 20, 5));
  EXPECT_TRUE(r.contient(c.bx + 129, c.by - 1));
  EXPECT_FALSE(r.contient(c.bx + 130, 5));
  EXPECT_FALSE(r.contient(c.bx + 19, 5));
  EXPECT_TRUE(r.contient(c.bx + 30, c.by + panneau().bas + 9));
  EXPECT_FALSE(r.contient(c.bx + 29, c.by + 100));  // left of the panel
  const Grille& g = jeu().grille;
  for (std::int16_t k = 1; k <= g.nbhexas(); ++k)
    EXPECT_TRUE(r.contient(c.bx + principale().grille.origx() + g.xdegroupe(k),
                           c.by + principale().grille.origy() - g.ydegroupe(k)));
  EXPECT_FALSE(r.contient(w->cadre.largeur - 1, w->cadre.hauteur - 1));
  EXPECT_EQ(r.englobant().gauche, c.bx + 20);
  EXPECT_LE(r.englobant().droite, c.bx + Cadrage::X0 + c.L + c.R);

  // The stopwatch label shows from the first frame.
  EXPECT_EQ(s.controle(panneau().chrono)->texte, "   0s");
  // Defaults with no settings file: grid 1, cell size 40, French.
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_EQ(jeu().grille.taille(), 40);
  EXPECT_FALSE(reglages().anglais);
  EXPECT_EQ(etataffichage.modeaff, MODE_JEU);
  // The grid and the panel are painted: a cell's yellow, the panel's cyan.
  EXPECT_EQ(s.pixel(f, centrecase(1).x, centrecase(1).y + 2) != 0, true);
  EXPECT_EQ(s.pixel(f, 32, 5), rvb(0, 255, 255));
}

// The title window: the name and edition above, the version and build date
// below, each line whole and centred in the 400 x 150 popup.
TEST_F(Partie, TheTitleWindowShowsTheEditionThenTheVersionAndBuildDate) {
  demarre();
  const Fen t = fentitre().fenetre;
  ASSERT_NE(t, 0);
  Chaine v;
  EXPECT_EQ(std::string(ligneversion(v).texte()).rfind("V. 3.6 \xB7 20", 0), 0u) << v.texte();
  // The dark pixels of each band of rows: how many, and their extent.
  const auto encre = [&](int haut, int bas) {
    int n = 0, gauche = 400, droite = -1;
    for (int y = haut; y < bas; ++y)
      for (int x = 0; x < 400; ++x) {
        const Couleur c = s.pixel(t, x, y);
        if ((c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60) {
          ++n;
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
        }
      }
    return std::tuple{n, gauche, droite};
  };
  for (const auto& [haut, bas, min, max] : {std::tuple{25, 75, 120, 300}, std::tuple{78, 115, 150, 390}}) {
    SCOPED_TRACE(haut);
    const auto [n, gauche, droite] = encre(haut, bas);
    EXPECT_GT(n, 200);
    EXPECT_GE(droite - gauche, min);
    EXPECT_LE(droite - gauche, max);
    EXPECT_NEAR(gauche + droite, 400, 12);  // centred
  }
  EXPECT_EQ(std::get<0>(encre(118, 150)), 0);
}

TEST_F(Partie, TheFirstPaintMakesItsBuffersAtTheSizeItGivesTheWindow) {
  // The window is made at 980 x 820 and the first paint's layout shrinks
  // it to the grid; that paint's context still has the old size, and its
  // buffers (three of the client's size) are made at the new one.
  ASSERT_TRUE(tavlo::demarre(0, nullptr, false));
  f = principale().fen;
  const Dimension avant = s.client(f);
  auto contexte = creecontexteimage(avant.cx, avant.cy);
  Message m{Msg::peint};
  m.contexte = contexte.get();
  s.envoie(f, m);
  const Dimension apres = s.client(f);
  EXPECT_LT(apres.cx, avant.cx);
  EXPECT_EQ(principale().tampons.client(), apres);
  s.pompe();
  EXPECT_EQ(principale().tampons.client(), apres);
}

TEST_F(Partie, ThePositionOnlyTakesValuesAboveZero) {
  demarre("ver=3.6\r\nleft=0\r\ntop=-5\r\n");
  EXPECT_EQ(s.fenetre(f)->cadre.x, 60);
  EXPECT_EQ(s.fenetre(f)->cadre.y, 60);
}

struct ControleAttendu {
  std::int16_t id;
  const char* legende;
  Cadre cadre;
};

// The panel with the stopwatch shown; without it everything from "F" down
// sits 15 pixels higher.
const ControleAttendu PANNEAU[] = {
    {36, "FR/EN", {30, 20, 50, 20}}, {34, "Gr1", {40, 40, 30, 20}}, {31, "Gr2", {40, 60, 30, 20}},
    {33, "Gr3", {40, 80, 30, 20}},   {32, "Gr4", {40, 100, 30, 20}}, {30, "Gr5", {40, 120, 30, 20}},
    {21, "-", {40, 160, 15, 20}},    {10, "+", {55, 160, 15, 20}},  {24, "?", {45, 180, 20, 20}},
    {12, "I", {45, 200, 20, 20}},    {8, "<", {40, 250, 15, 20}},   {9, ">", {55, 250, 15, 20}},
    {13, "0", {40, 350, 30, 20}},    {27, "F", {45, 395, 20, 20}},  {20, "P", {45, 415, 20, 20}},
    {29, "S", {45, 435, 20, 20}},    {22, "X", {45, 465, 20, 20}},  {25, "<", {30, 530, 30, 30}},
    {26, ">", {730, 530, 30, 30}},   {23, "R", {30, 490, 30, 30}},
};

TEST_F(Partie, PanelControlsTheirPlacesAndStates) {
  demarre();
  for (const ControleAttendu& a : PANNEAU) {
    const auto k = s.controles(f, a.id);
    ASSERT_FALSE(k.empty()) << a.id;
    const auto* c = k.front();
    EXPECT_EQ(c->texte, a.legende) << a.id;
    EXPECT_EQ(c->cadre, a.cadre) << a.id;
    EXPECT_EQ(c->genre, GenreControle::bouton) << a.id;
    const bool page = a.id == 23 || a.id == 25 || a.id == 26;
    EXPECT_EQ(c->visible, !page) << a.id;
    // Undo and redo follow the history; "-" is off at the smallest size.
    const bool actif = a.id != 8 && a.id != 9 && a.id != 21;
    if (!page) {
      EXPECT_EQ(c->actif, actif) << a.id;
    }
  }
  const auto etiquettes = s.controles(f, 28);
  ASSERT_EQ(etiquettes.size(), 2u);  // hover and stopwatch labels
  EXPECT_EQ(etiquettes[0]->cadre, (Cadre{30, 230, 50, 15}));
  EXPECT_EQ(etiquettes[1]->cadre, (Cadre{30, 375, 50, 15}));
  EXPECT_EQ(panneau().bas, 485);
  // The palette: its centre gives 6, 35 pixels right of it nothing.
  EXPECT_EQ(palette({55, 320}), 6);
  EXPECT_EQ(palette({90, 320}), 0);

  // On the help pages only "?", "R", "X" and the page buttons are usable.
  bouton(24);
  for (const ControleAttendu& a : PANNEAU) {
    const auto* c = s.controles(f, a.id).front();
    const bool attendu = a.id == 23 || a.id == 26;  // page 1: no "previous"
    EXPECT_EQ(c->visible, attendu) << a.id;
  }
  EXPECT_FALSE(s.controles(f, 10).front()->actif);
  EXPECT_FALSE(s.controles(f, 21).front()->actif);
}

TEST_F(Partie, WithoutTheStopwatchTheLowerButtonsMoveUp) {
  demarre("ver=3.6\r\nchro=0\r\n");
  EXPECT_EQ(s.controles(f, 28).size(), 1u);
  for (const ControleAttendu& a : PANNEAU) {
    if (a.id != 27 && a.id != 20 && a.id != 29 && a.id != 22) continue;
    Cadre c = a.cadre;
    c.y -= 15;
    EXPECT_EQ(s.controles(f, a.id).front()->cadre, c) << a.id;
  }
  EXPECT_EQ(panneau().bas, 470);
  EXPECT_TRUE(s.fenetre(f)->minuteries.empty());
}

TEST_F(Partie, PlacingByKeyAndByPaletteRefusingAndCommandsDuringABox) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  const std::int16_t v = sol[static_cast<std::size_t>(i)];
  // A key is taken at the end of the next message, a pointer move here.
  s.tape(TOUCHE_0 + v);
  s.bouge(f, 300, 300);
  EXPECT_EQ(jeu().chiffre, v);
  clic(centrecase(i));
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_TRUE(couleurpres(centrecase(i), 8, couljoueur));
  EXPECT_TRUE(s.controles(f, 8).front()->actif);  // undo now possible

  // The palette selects; a value the neighbours hold is refused.
  std::int16_t j = 0, interdit = 0;
  for (std::int16_t k = 1; k <= jeu().grille.nbcases() && interdit == 0; ++k) {
    if (!jeu().grille.estvide(k)) continue;
    for (std::int16_t n = 1; n <= 6; ++n)
      if (n != sol[static_cast<std::size_t>(k)] && !estpermis(jeu().grille, k, n)) {
        j = k;
        interdit = n;
      }
  }
  ASSERT_NE(interdit, 0);
  clic(chiffrepalette(interdit));
  EXPECT_EQ(jeu().chiffre, interdit);
  clic(centrecase(j));
  EXPECT_EQ(jeu().grille.valeur(j), 0);
  EXPECT_EQ(s.bips(), (std::vector<Bip>{{800, 5}, {1200, 5}}));

  // "S" opens its question; "Gr2" clicked meanwhile beeps twice and is lost.
  s.repond(REPONSE_NON, [&] { s.cliquebouton(f, 31); });
  bouton(29);
  ASSERT_EQ(s.boites().size(), 1u);
  EXPECT_EQ(s.bips().size(), 4u);
  EXPECT_EQ(s.bips().back(), (Bip{1200, 5}));
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_FALSE(std::filesystem::exists("TAVLO-demo117.TXT"));
}

TEST_F(Partie, PanningALargeGridByArrowsAndByDragging) {
  s.fixeecran({1280, 1024});
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\n");
  const Cadrage& c = cadrage();
  const Fleches& fl = etataffichage.fleches;
  ASSERT_GT(c.OX + c.OY, 0) << "grid 5 at size 70 overflows a 1280 x 1024 screen";
  // The pan advice comes once, after the first paint.
  Chaine conseil;
  textemessage(conseil, 2);
  auto conseils = [&] {
    const std::vector<std::string> t = textesboites();
    return std::count(t.begin(), t.end(), std::string(conseil.texte()));
  };
  EXPECT_EQ(conseils(), 1);

  // Arrow clicks pan until the arrow goes; the offset stops at its limit.
  const int k = c.OX > 0 ? Fleches::DROITE : Fleches::BAS;
  ASSERT_TRUE(fl.actives[k]);
  for (int n = 0; n < 40 && fl.actives[k]; ++n) {
    const Rect& z = fl.zones[k];
    clic({(z.gauche + z.droite) / 2, (z.haut + z.bas) / 2});
  }
  EXPECT_FALSE(fl.actives[k]);
  const float limite = k == Fleches::DROITE ? -c.OX / 70.0f : c.OY / 70.0f;
  EXPECT_FLOAT_EQ(k == Fleches::DROITE ? c.decalx : c.decaly, limite);
  EXPECT_TRUE(fl.actives[k == Fleches::DROITE ? Fleches::GAUCHE : Fleches::HAUT]);
  EXPECT_EQ(conseils(), 1);

  // A drag from a lattice point pans back by the distance dragged.
  Grille& g = jeu().grille;
  std::int16_t p = 0;
  for (std::int16_t q = 1; q <= g.nbpoints() && p == 0; ++q) {
    const Point s0 = sommet(q);
    if (s0.x > 200 && s0.x < 600 && s0.y > 150 && s0.y < 600 &&
        g.caseen(s0.x - principale().grille.origx(), principale().grille.origy() - s0.y) == 0)
      p = q;
  }
  ASSERT_NE(p, 0);
  const float avant = k == Fleches::DROITE ? c.decalx : c.decaly;
  const Point a = sommet(p);
  if (k == Fleches::DROITE)
    s.glisse(f, a.x, a.y, a.x + 140, a.y);
  else
    s.glisse(f, a.x, a.y, a.x, a.y + 140);
  s.pompe();
  const float apres = k == Fleches::DROITE ? c.decalx : c.decaly;
  EXPECT_NEAR(std::abs(apres - avant), 2.0f, 0.01f);
}

TEST_F(Partie, MarkedPointsAndTheHiddenNeighbourLinks) {
  demarre();
  Grille& g = jeu().grille;
  std::vector<std::int16_t> points;
  for (std::int16_t q = 1; q <= g.nbpoints() && points.size() < 4; ++q) {
    const Point p = sommet(q);
    if (g.caseen(p.x - principale().grille.origx(), principale().grille.origy() - p.y) == 0)
      points.push_back(q);
  }
  ASSERT_EQ(points.size(), 4u);
  for (std::int16_t q : points) clic(sommet(q));
  const std::int16_t* jl = jeu().jalons;
  EXPECT_EQ(jl[0], points[3]);
  EXPECT_EQ(jl[1], points[2]);
  EXPECT_EQ(jl[2], points[1]);
  clic(sommet(points[2]));  // not the latest: it becomes the latest
  EXPECT_EQ(jl[0], points[2]);
  clic(sommet(points[2]));  // the latest again: all three go
  EXPECT_EQ(jl[0] + jl[1] + jl[2], 0);

  for (int n = 1; n < SERIELIENS; ++n) clic(chiffrepalette(NOMBRELIENS));
  EXPECT_FALSE(etataffichage.surbrillance);
  clic(chiffrepalette(NOMBRELIENS));
  EXPECT_TRUE(etataffichage.surbrillance);
  EXPECT_TRUE(couleurpres(centrecase(1), 3, coullien));
  clic(chiffrepalette(1));
  EXPECT_FALSE(etataffichage.surbrillance);
}

TEST_F(Partie, HelpPagesSetTheGameAsideAndGiveItBack) {
  demarre();
  const std::int16_t i = premierevide();
  const std::int16_t v = solution()[static_cast<std::size_t>(i)];
  place(i, v);
  const std::int32_t avant = chronos()[1].secondes();
  const Cadre cadreavant = s.fenetre(f)->cadre;
  const Region formeavant = *s.fenetre(f)->forme;
  bouton(24);
  const auto* w = s.fenetre(f);
  const Cadrage& c = cadrage();
  EXPECT_EQ(w->cadre, (Cadre{60, 60, 800 + 2 * c.bx, 600 + c.bx + c.by}));
  EXPECT_FALSE(w->forme.has_value());
  EXPECT_EQ(etataffichage.modeaff, MODE_PAGES);
  EXPECT_EQ(jeu().page, 1);
  s.avance(5000);  // the stopwatch is held meanwhile
  for (int n = 0; n < 12; ++n) {
    s.cliquebouton(f, 26);  // hidden once page 9 is reached
    s.pompe();
  }
  EXPECT_EQ(jeu().page, 9);
  EXPECT_FALSE(s.controles(f, 26).front()->visible);
  EXPECT_FALSE(s.cliquebouton(f, 26));
  for (int n = 0; n < 12; ++n) s.cliquebouton(f, 25);
  s.pompe();
  EXPECT_EQ(jeu().page, 1);
  // Clicks on the page reach nothing of the game.
  clic(centrecase(i));
  EXPECT_EQ(chronos()[1].secondes(), avant);

  bouton(23);
  EXPECT_EQ(etataffichage.modeaff, MODE_JEU);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_TRUE(jeu().historique.peutannuler());
  // The same window and outline as before the pages.
  EXPECT_EQ(s.fenetre(f)->cadre, cadreavant);
  ASSERT_TRUE(s.fenetre(f)->forme.has_value());
  EXPECT_EQ(*s.fenetre(f)->forme, formeavant);
  s.avance(3000);
  EXPECT_EQ(chronos()[1].secondes(), avant + 3);
}

TEST_F(Partie, ACompletedGridIsCelebratedOnceAfterThePaintThatShowsIt) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  Grille& g = jeu().grille;
  std::int16_t derniere = 0;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i)) derniere = i;
  for (std::int16_t i = 1; i < derniere; ++i)
    if (g.estvide(i)) place(i, sol[static_cast<std::size_t>(i)]);
  ASSERT_TRUE(s.bips().empty());
  const std::size_t boites = s.boites().size();
  if (jeu().chiffre != sol[static_cast<std::size_t>(derniere)]) clic(chiffrepalette(sol[static_cast<std::size_t>(derniere)]));
  s.repond(REPONSE_NON);  // congratulation (OK), then the save question
  const Point p = centrecase(derniere);
  s.clique(f, p.x, p.y);
  EXPECT_TRUE(s.bips().empty());  // not before the paint
  const int peintures = s.fenetre(f)->peintures;
  s.pompe();
  EXPECT_GT(s.fenetre(f)->peintures, peintures);
  EXPECT_EQ(s.bips(), (std::vector<Bip>{{800, 80}, {1200, 35}, {1600, 35}}));
  ASSERT_EQ(s.boites().size(), boites + 2);
  Chaine bravo, question;
  textemessage(bravo, 6, "1");
  textemessage(question, 12);
  EXPECT_EQ(s.boites()[boites].texte, bravo.texte());
  EXPECT_EQ(s.boites()[boites + 1].texte, question.texte());
  // Later paints celebrate nothing; the stopwatch stays stopped.
  const std::int32_t t = chronos()[1].secondes();
  s.invalide(f);
  s.bouge(f, 10, 10);
  s.pompe();
  s.avance(4000);
  EXPECT_EQ(s.bips().size(), 3u);
  EXPECT_EQ(s.boites().size(), boites + 2);
  EXPECT_EQ(chronos()[1].secondes(), t);
}

TEST_F(Partie, ClosingAsksFirst) {
  demarre();
  s.repond(REPONSE_NON);
  bouton(22);
  ASSERT_EQ(s.boites().size(), 1u);
  EXPECT_EQ(s.boites()[0].style & (ICONE_ARRET | DEFAUT_BOUTON2), ICONE_ARRET | DEFAUT_BOUTON2);
  EXPECT_NE(s.fenetre(f), nullptr);
  EXPECT_TRUE(chronos()[1].enmarche());
  s.repond(REPONSE_OUI);
  s.envoie(f, {Msg::ferme});
  EXPECT_EQ(s.fenetre(f), nullptr);
  EXPECT_TRUE(s.aquitte());
  EXPECT_EQ(s.boucle(), 0);
  EXPECT_FALSE(std::filesystem::exists("TAVLO-demo117.TXT"));  // closing writes nothing
}

TEST_F(Partie, PlaysGridOneToTheEndAndSavesItThroughMessagesOnly) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  Grille& g = jeu().grille;
  s.repond(REPONSE_OK);
  s.repond(REPONSE_OUI);  // save the solved grid
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i)) place(i, sol[static_cast<std::size_t>(i)]);
  EXPECT_EQ(s.reponsesrestantes(), 0u);
  ASSERT_TRUE(std::filesystem::exists("TAVLO-demo117.TXT"));
  std::ifstream lu("TAVLO-demo117.TXT", std::ios::binary);
  std::stringstream contenu;
  contenu << lu.rdbuf();
  EXPECT_NE(contenu.str().find("gv1:A="), std::string::npos);

  // Started again from that file: the same grid, solved.
  remetjeu();
  demarre();
  for (std::int16_t i = 1; i <= jeu().grille.nbcases(); ++i)
    EXPECT_EQ(jeu().grille.valeur(i), sol[static_cast<std::size_t>(i)]) << i;
}

// S whose file cannot be written: a warning naming the data folder, which
// speaks of a previous save only once there is one, and that save intact.
TEST_F(Partie, ASaveThatFailsSaysWhereInAWarningAndKeepsThePreviousSave) {
  demarre();
  const std::string dossier = std::filesystem::current_path().string();
  const auto sauve = [&](bool reussit) {
    avantremplacement = [reussit](const char*) { return reussit; };
    s.repond(REPONSE_OUI);
    if (!reussit) s.repond(REPONSE_OK);
    const std::size_t avant = s.boites().size();
    bouton(29);
    avantremplacement = nullptr;
    EXPECT_EQ(s.reponsesrestantes(), 0u);
    EXPECT_EQ(s.boites().size(), avant + (reussit ? 1 : 2));
    return s.boites().back();
  };
  Chaine attendu;
  SystemeEssai::Boite b = sauve(false);
  EXPECT_EQ(b.style, BOITE_OK | ICONE_EXCLAMATION | BOITE_SYSTEME);
  EXPECT_EQ(b.texte, texteechec(attendu, dossier.c_str(), false).texte());
  EXPECT_FALSE(std::filesystem::exists("TAVLO-demo117.TXT"));

  sauve(true);
  std::ifstream lu("TAVLO-demo117.TXT", std::ios::binary);
  const std::string premier{std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(premier.empty());
  reglages().anglais = true;
  chronos()[1].ajoutesec(60);
  b = sauve(false);
  EXPECT_EQ(b.style, BOITE_OK | ICONE_EXCLAMATION | BOITE_SYSTEME);
  EXPECT_EQ(b.texte, texteechec(attendu, dossier.c_str(), true).texte());
  std::ifstream relu("TAVLO-demo117.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(relu), std::istreambuf_iterator<char>()), premier);
}


TEST_F(Partie, TheStopwatchIsHeldWhileEveryBoxIsOpen) {
  demarre();
  struct Cas {
    const char* nom;
    std::function<void()> action;
    int boites;
  };
  // Each box is answered No (or Cancel) after ten seconds.
  const Cas cas[] = {
      {"pause", [&] { bouton(20); }, 1},
      {"fixed numbers", [&] { bouton(27); }, 1},
      {"save", [&] { bouton(29); }, 1},
      {"information", [&] { bouton(12); }, 1},
      {"language", [&] { bouton(36); }, 1},
      {"another grid", [&] { bouton(31); }, 1},
      {"close", [&] { s.envoie(f, {Msg::ferme}); s.pompe(); }, 1},
  };
  for (const Cas& c : cas) {
    const std::size_t avant = s.boites().size();
    const std::int32_t t = chronos()[1].secondes();
    ASSERT_TRUE(chronos()[1].enmarche()) << c.nom;
    s.repond(REPONSE_NON, [&] { s.avance(10000); });
    c.action();
    EXPECT_EQ(s.boites().size(), avant + static_cast<std::size_t>(c.boites)) << c.nom;
    EXPECT_EQ(chronos()[1].secondes(), t) << c.nom;
    s.avance(2000);
    EXPECT_EQ(chronos()[1].secondes(), t + 2) << c.nom;
  }
  EXPECT_EQ(reglages().grillecour, 1);
  EXPECT_NE(s.fenetre(f), nullptr);
}

TEST_F(Partie, MinimisingHoldsTheStopwatchAndMovingIsRemembered) {
  demarre();
  const std::int32_t t = chronos()[1].secondes();
  s.iconifie(f, true);
  s.avance(5000);
  EXPECT_EQ(chronos()[1].secondes(), t);
  s.iconifie(f, false);
  s.avance(3000);
  EXPECT_EQ(chronos()[1].secondes(), t + 3);
  // The pause minimises after its question; restoring lets it run again.
  s.repond(REPONSE_OUI);
  bouton(20);
  EXPECT_TRUE(s.fenetre(f)->iconique);
  s.avance(5000);
  EXPECT_EQ(chronos()[1].secondes(), t + 3);
  s.iconifie(f, false);
  s.avance(1000);
  EXPECT_EQ(chronos()[1].secondes(), t + 4);

  // A move by the player is the window's position from then on.
  s.place(f, {200, 150, s.fenetre(f)->cadre.largeur, s.fenetre(f)->cadre.hauteur}, true);
  s.envoie(f, {Msg::deplacement});
  EXPECT_EQ(reglages().gauche, 200);
  EXPECT_EQ(reglages().haut, 150);
  // The stopwatch label shows the time, padded to sit in the middle.
  s.avance(200);
  EXPECT_EQ(panneau().chrono != 0 ? s.controle(panneau().chrono)->texte : "", "   " + std::to_string(t + 4) + "s");
}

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

TEST_F(Partie, CellSizeStepsStopAtTheirEnds) {
  demarre();
  for (int n = 0; n < 3; ++n) bouton(10);
  EXPECT_EQ(reglages().tca, 70);
  EXPECT_EQ(jeu().grille.taille(), 70);
  EXPECT_FALSE(s.controles(f, 10).front()->actif);
  EXPECT_TRUE(s.controles(f, 21).front()->actif);
  // The hover label names the cell under the pointer at the new size.
  s.bouge(f, centrecase(1).x, centrecase(1).y);
  Chaine l;
  jeu().grille.libellecase(1, l);
  EXPECT_EQ(s.controle(panneau().survol)->texte, l.texte());
  for (int n = 0; n < 5; ++n) s.cliquebouton(f, 21);
  s.pompe();
  EXPECT_EQ(reglages().tca, 40);
  EXPECT_FALSE(s.controles(f, 21).front()->actif);
}


// Fills every empty cell but the last, straight into the grid; the last one.
std::int16_t presquefini(const std::vector<std::int16_t>& sol) {
  Grille& g = jeu().grille;
  std::int16_t derniere = 0;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i)) derniere = i;
  for (std::int16_t i = 1; i < derniere; ++i)
    if (g.estvide(i)) g.fixevaleur(i, sol[static_cast<std::size_t>(i)]);
  return derniere;
}

TEST_F(Partie, BoxesThatNoCommandOpenedRefuseCommandsToo) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t derniere = presquefini(sol);
  s.repond(REPONSE_OUI);
  bouton(29);  // the nearly finished grid saved
  clic(chiffrepalette(sol[static_cast<std::size_t>(derniere)]));
  const std::size_t bips = s.bips().size();
  // While the congratulation is open the player clicks "F"; then saves.
  s.repond(REPONSE_OK, [&] { s.cliquebouton(f, 27); });
  s.repond(REPONSE_OUI);
  clic(centrecase(derniere));
  EXPECT_EQ(s.bips().size(), bips + 3 + 2);  // the fanfare, then the refusal
  EXPECT_TRUE(jeu().grille.toutrempli());
  // "X" while the close question is open is refused as well.
  const std::size_t boites = s.boites().size();
  s.repond(REPONSE_NON, [&] { s.cliquebouton(f, 22); });
  s.envoie(f, {Msg::ferme});
  EXPECT_EQ(s.boites().size(), boites + 1);
  EXPECT_EQ(s.bips().size(), bips + 3 + 2 + 2);
  EXPECT_NE(s.fenetre(f), nullptr);
}

TEST_F(Partie, NoPlayBehindABoxClicksAndKeysAreRefusedWithTwoBeeps) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  const std::int16_t v = sol[static_cast<std::size_t>(i)];
  const std::int16_t autre = static_cast<std::int16_t>(v == 6 ? 5 : v + 1);
  clic(chiffrepalette(v));
  std::int16_t point = 0;
  for (std::int16_t q = 1; q <= jeu().grille.nbpoints() && point == 0; ++q) {
    const Point p = sommet(q);
    if (jeu().grille.caseen(p.x - principale().grille.origx(), principale().grille.origy() - p.y) == 0) point = q;
  }
  ASSERT_NE(point, 0);
  struct Cas {
    const char* nom;
    std::function<void()> pendant;
    std::size_t bips;
  };
  const Point c = centrecase(i), pal = chiffrepalette(autre), som = sommet(point);
  const Cas cas[] = {
      {"a cell", [&] { s.clique(f, c.x, c.y); }, 2},
      {"pencil marks", [&] { s.cliquedroit(f, c.x, c.y); }, 2},
      {"the palette", [&] { s.clique(f, pal.x, pal.y); }, 2},
      {"a marked point", [&] { s.clique(f, som.x, som.y); }, 2},
      {"a drag", [&] { s.glisse(f, som.x, som.y, som.x + 60, som.y + 40); }, 2},
      {"a press before the box closes", [&] { s.envoie(f, {Msg::gauchebas, 0, c.x, c.y}); }, 0},
      {"a digit key", [&] { s.tape(TOUCHE_0 + autre); s.bouge(f, 300, 300); }, 2},
      // Held over several messages: refused once.
      {"a held key", [&] {
         s.appuie(TOUCHE_PAVE0 + autre);
         s.bouge(f, 300, 300);
         s.bouge(f, 301, 300);
         s.relache(TOUCHE_PAVE0 + autre);
       }, 2},
      {"tab", [&] { s.tape(TOUCHE_TAB); s.bouge(f, 300, 300); }, 2},
  };
  for (const Cas& k : cas) {
    const std::size_t bips = s.bips().size();
    s.repond(REPONSE_NON, k.pendant);
    bouton(27);  // "F": its question stays open meanwhile
    EXPECT_EQ(s.bips().size(), bips + k.bips) << k.nom;
    for (std::size_t b = bips; b < s.bips().size(); b += 2)
      EXPECT_EQ(std::vector<Bip>(s.bips().begin() + static_cast<std::ptrdiff_t>(b), s.bips().begin() + static_cast<std::ptrdiff_t>(b + 2)),
                (std::vector<Bip>{{800, 5}, {1200, 5}})) << k.nom;
    EXPECT_EQ(jeu().grille.valeur(i), 0) << k.nom;
    EXPECT_EQ(jeu().grille.marques(i), 0) << k.nom;
    EXPECT_EQ(jeu().chiffre, v) << k.nom;
    EXPECT_EQ(jeu().jalons[0], 0) << k.nom;
    EXPECT_FALSE(jeu().bravo) << k.nom;
  }
  // The release of the press made under the box is refused too; nothing
  // pressed meanwhile acts once the box is gone; then play goes on.
  std::size_t bips = s.bips().size();
  s.envoie(f, {Msg::gauchehaut, 0, c.x, c.y});
  EXPECT_EQ(s.bips().size(), bips + 2);
  EXPECT_EQ(jeu().grille.valeur(i), 0);
  s.bouge(f, 300, 300);
  EXPECT_EQ(jeu().chiffre, v);
  bips = s.bips().size();
  clic(c);
  EXPECT_EQ(jeu().grille.valeur(i), v);
  EXPECT_EQ(s.bips().size(), bips);
}

TEST_F(Partie, ASecondGameInTheSameFolderBringsTheFirstForwardAndReadsNothing) {
  const std::string texte = "ver=3.6\r\ngri=3\r\nleft=200\r\n";
  fichier("TAVLO-demo117.TXT", texte);
  Verrou premier;  // the game already running here
  ASSERT_TRUE(premier.prends("TAVLO-demo117.lock"));
  EXPECT_FALSE(tavlo::demarre(0, nullptr, false));
  EXPECT_EQ(std::count(s.journal().begin(), s.journal().end(), "premierplan " + std::to_string(::getpid())), 1);
  EXPECT_EQ(s.principale(), 0) << "no window of its own";
  EXPECT_EQ(reglages().grillecour, 0) << "the settings file was not read";
  EXPECT_EQ(reglages().gauche, 60);
  std::ifstream lu("TAVLO-demo117.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()), texte);
  // A first game still starting shows no window yet: asked again a little later.
  remetjeu();
  s.effacejournal();
  s.fixepremierplan(false);
  EXPECT_FALSE(tavlo::demarre(0, nullptr, false));
  EXPECT_GT(std::count(s.journal().begin(), s.journal().end(), "dors 100"), 5);
  EXPECT_EQ(s.principale(), 0);
  // Once the first is gone, the game starts, and holds the folder in turn.
  remetjeu();
  premier.libere();
  demarre();
  EXPECT_EQ(reglages().grillecour, 3);
  Verrou second;
  EXPECT_FALSE(second.prends("TAVLO-demo117.lock"));
}

TEST_F(Partie, BoxButtonsSpeakTheGamesLanguageWhenTheBoxOpens) {
  demarre("ver=3.6\r\nlng=2\r\n");
  ASSERT_TRUE(reglages().anglais);
  s.repond(REPONSE_NON);
  bouton(29);
  bouton(36);  // to French: its own box already in French
  s.repond(REPONSE_NON);
  bouton(29);
  ASSERT_EQ(s.boites().size(), 3u);
  EXPECT_TRUE(s.boites()[0].anglais);
  EXPECT_FALSE(s.boites()[1].anglais);
  EXPECT_FALSE(s.boites()[2].anglais);
}

TEST_F(Partie, TheTitleWindowIsPaintedAsSoonAsItShows) {
  demarre();
  const Fen t = fentitre().fenetre;
  const int avant = s.fenetre(t)->peintures;
  // Shown before a grid load, while the game is busy loading: painted then,
  // not at the next turn of a loop.
  s.effacejournal();
  s.repond(REPONSE_OUI);
  EXPECT_TRUE(s.cliquebouton(f, 31));
  const auto& j = s.journal();
  const std::size_t peinte = ligne(j, "peint " + std::to_string(t));
  EXPECT_LT(peinte, ligne(j, "peint " + std::to_string(f))) << "before the main window's paint";
  EXPECT_LT(peinte, j.size());
  EXPECT_GT(s.fenetre(t)->peintures, avant);
  EXPECT_EQ(s.pixel(t, 5, 5), rvb(153, 153, 255));
  s.pompe();
  EXPECT_FALSE(s.fenetre(t)->visible);
}

TEST_F(Partie, HeldStopwatchesStayHeld) {
  // The pan advice holds it like any other box.
  s.fixeecran({1280, 1024});
  s.repond(REPONSE_OK, [&] { s.avance(10000); });
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\n");
  ASSERT_EQ(s.boites().size(), 1u);
  EXPECT_EQ(chronos()[5].secondes(), 0);
  // On the help pages a declined close question leaves it held.
  bouton(24);
  s.repond(REPONSE_NON);
  s.envoie(f, {Msg::ferme});
  s.avance(5000);
  EXPECT_EQ(chronos()[5].secondes(), 0);
  bouton(23);
  s.avance(2000);
  EXPECT_EQ(chronos()[5].secondes(), 2);
}

TEST_F(Partie, ACompletedGridsTimeIsOverEvenAfterTheHelpPages) {
  demarre();
  const std::vector<std::int16_t> sol = solution();
  const std::int16_t i = premierevide();
  place(i, sol[static_cast<std::size_t>(i)]);
  s.repond(REPONSE_OUI);
  bouton(29);  // a game in progress saved
  const std::int16_t derniere = presquefini(sol);
  clic(chiffrepalette(sol[static_cast<std::size_t>(derniere)]));
  s.repond(REPONSE_OK);
  s.repond(REPONSE_NON);  // the completed grid not saved
  clic(centrecase(derniere));
  ASSERT_TRUE(jeu().grille.toutrempli());
  bouton(24);
  bouton(23);
  ASSERT_TRUE(jeu().grille.toutrempli());
  const std::int32_t t = chronos()[1].secondes();
  s.avance(5000);
  EXPECT_FALSE(chronos()[1].enmarche());
  EXPECT_EQ(chronos()[1].secondes(), t);
}

TEST_F(Partie, AGridPannedFarLeftStaysDrawnAndClickable) {
  // On a narrow screen with the window far right, the lattice origin ends
  // up left of the window.
  s.fixeecran({1024, 768});
  demarre("ver=3.6\r\ngri=5\r\ntca=70\r\nleft=400\r\ntop=200\r\n");
  for (int n = 0; n < 60; ++n) {
    s.envoie(f, {Msg::commande, 3});
    s.envoie(f, {Msg::commande, 5});
    s.pompe();
  }
  const Cadrage& c = cadrage();
  EXPECT_LT(principale().grille.origx(), 0);
  int touchees = 0, jaunes = 0;
  for (int y = 10; y < c.T + c.B - c.OY; y += 7)
    for (int x = Cadrage::X0 + 5; x < Cadrage::X0 + c.L + c.R - c.OX; x += 7) {
      const Point g = engrille({x, y});
      if (jeu().grille.caseen(g.x, g.y) != 0) ++touchees;
      if (s.pixel(f, x, y) == coulcase) ++jaunes;
    }
  EXPECT_GT(touchees, 100);
  EXPECT_GT(jaunes, 100);
}

}  // namespace
}  // namespace shelltest
