// The nine help pictures. Each leaves the right-hand side to the two text
// frames (French above, English below), the top right corner to the page
// number, and the bottom left corner (x up to 64, y 486 to 564) to the
// buttons R and <, which the window puts over the page; the texts themselves
// are not in the pictures (data/pages).
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/regles.h"
#include "drawing/pointeurs.h"
#include "planche.h"
#include "rendering/passes.h"
#include "rendering/surcouches.h"
#include "settings/messages.h"

namespace tavlo::planches {

namespace {

// Two complete groups side by side, ten cells. Numbered by their names:
// 1 :AB, 2 :AF, 3 A:AB, 4 A:AF, 5 B:AF, 6 C:AF, 7 D:AB, 8 D:AF, 9 E:AB,
// 10 F:AB. A solution: 1 2 5 6 4 3 4 5 6 3; givens 3, 6, 7 and 9.
const std::vector<const char*> DEUXGROUPES = {"X",        "XA",       "AWTJ%120",
                                              "CVRJ%120", "DWSJ%120", "EWUJ%120"};
constexpr std::int16_t SOLUTION[11] = {0, 1, 2, 5, 6, 4, 3, 4, 5, 6, 3};

// A grid of the pictures' own, in no catalogue, so that the pages can show
// values without giving away a grid the player opens (tavlo-generateur
// --graine 3 --forme bloc --groupes 12 --serre 3 --saut 0 --lignes 5
// --essais 100); shown at level 2.
const std::vector<const char*> PROPRE = {
    "XCD",       "XC2",       "XDE",        "XB",        "XEF",       "XF",        "AVQJ%120",
    "C2VPJ%120", "C2DVTJ%120", "CDWUJ%120", "DVRJ%120",  "DE2VUJ%120", "EVSJ%120", "E3WTJ%120",
    "C2WSJ%100", "C2DWQJ%100", "D2WPJ%95",  "D2EVPJ%95", "DEWTJ%95",  "WSJ%90",    "VPJ%90",
    "E2VRJ%90",  "DWQJ%85",    "D2VUJ%85",  "DE2WSJ%85", "BWPJ%80",   "E2FWUJ%80", "FVRJ%80",
    "AWRJ%75",   "CDVSJ%75",   "DEVQJ%75",  "FWTJ%75"};

Vue propre() {
  Vue v;
  v.definition = PROPRE;
  v.niveau = 2;
  return v;
}

// One up triangle alone, and one complete group alone with its six values.
const std::vector<const char*> UNECASE = {":AB"};
const std::vector<const char*> UNGROUPE = {"X",        "WPJ%120",  "VUJ%120", "CVQJ%120",
                                           "DWTJ%120", "DVRJ%120", "EWSJ%120"};
// Four cells round one vertex: a partial group.
const std::vector<const char*> QUATRECASES = {"WQJ%120", "VTJ%120", "DWSJ%120", "CVPJ%120"};

void valeurs(Grille& g, std::initializer_list<std::pair<std::int16_t, std::int16_t>> v) {
  for (const auto& [i, n] : v) g.fixevaleur(i, n);
}

// The cell with twelve neighbours nearest the lattice origin.
std::int16_t casecentrale(Grille& g) {
  std::int16_t meilleure = 0;
  long distance = 0;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
    int n = 0;
    for (int k = 0; k < 12; ++k) n += g.voisin(i, k) != 0 ? 1 : 0;
    const long d = static_cast<long>(g.xdecase(i)) * g.xdecase(i) +
                   static_cast<long>(g.ydecase(i)) * g.ydecase(i);
    if (n == 12 && (meilleure == 0 || d < distance)) {
      meilleure = i;
      distance = d;
    }
  }
  return meilleure;
}

// Marker k of the grid on the lattice point nearest (x, y), grid pixels.
void jalon(AffichageGrille& a, int x, int y, Couleur couleur) {
  dessinejalon(a, a.grille.sommeten(x, y), couleur);
}

// A mouse seen from above, its right button pressed (red) when droit.
void souris(Contexte& c, Point o, bool droit) {
  polygone(c,
           {{o.x + 6, o.y},
            {o.x + 26, o.y},
            {o.x + 32, o.y + 8},
            {o.x + 32, o.y + 38},
            {o.x + 24, o.y + 46},
            {o.x + 8, o.y + 46},
            {o.x, o.y + 38},
            {o.x, o.y + 8}},
           BLANC, NOIR, 2);
  polygone(c,
           {{o.x + 17, o.y + 1},
            {o.x + 26, o.y + 1},
            {o.x + 31, o.y + 8},
            {o.x + 31, o.y + 17},
            {o.x + 17, o.y + 17}},
           droit ? ROUGE : BLANC, NOIR, 1);
  trait(c, {o.x + 16, o.y}, {o.x + 16, o.y + 17}, NOIR, 2);
  trait(c, {o.x, o.y + 17}, {o.x + 32, o.y + 17}, NOIR, 2);
}

// A tooltip twice its size: a grey popup holding a bordered label, its top
// left at o.
void bulle(Contexte& c, Point o, const char* t) {
  const std::int32_t l = 2 * (12 + 6 * static_cast<std::int32_t>(std::strlen(t)));
  rectangle(c, {o.x, o.y, o.x + l + 4, o.y + 40}, 0x999999, 0x999999);
  libelle(c, {o.x + 2, o.y + 2, o.x + l + 2, o.y + 38}, t, 2);
}

// The grid of page n is drawn at the game's sizes; these are the pieces.

void page1(Planche& p) {
  // A solved grid: one cell and the twelve it touches.
  Vue v = propre();
  v.tca = 60;
  v.joue = [](Grille& g) { remplit(g); };
  v.dessous = [](AffichageGrille& a, Canevas& c) {
    Grille& g = a.grille;
    const std::int16_t i = casecentrale(g);
    for (int k = 0; k < 12; ++k) teinte(a, c, g.voisin(i, k), VERTPALE);
    teinte(a, c, i, ORANGEPALE);
  };
  grille(p, v, {40, 20});
}

void page2(Planche& p) {
  // A built-in grid outside the catalogue, with a hole in its middle.
  Vue v{"1251-2"};
  v.joue = [](Grille& g) { remplit(g, [](std::int16_t i) { return i % 3 == 0; }); };
  v.dessus = [](AffichageGrille& a, Canevas&) {
    Grille& g = a.grille;
    // A complete group, and a partial one on the edge of the hole: the
    // partial group nearest the middle of the cells, which the hole is.
    jalon(a, g.xdegroupe(5), g.ydegroupe(5), ROUGE);
    long mx = 0, my = 0;
    for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
      mx += g.xdecase(i);
      my += g.ydecase(i);
    }
    mx /= g.nbcases();
    my /= g.nbcases();
    std::int16_t bord = 0;
    long distance = 0;
    for (std::int16_t n = g.nbhexas() + 1; n <= g.nbgroupes(); ++n) {
      const long dx = g.xdegroupe(n) - mx, dy = g.ydegroupe(n) - my;
      if (bord == 0 || dx * dx + dy * dy < distance) {
        bord = n;
        distance = dx * dx + dy * dy;
      }
    }
    jalon(a, g.xdegroupe(bord), g.ydegroupe(bord), ORANGE);
  };
  grille(p, v, {12, 40});

  Vue complet;
  complet.definition = UNGROUPE;
  complet.tca = 50;
  complet.dessus = [](AffichageGrille& a, Canevas&) { jalon(a, 0, 0, ROUGE); };
  const Point o = grille(p, complet, {70, 420});
  pointeur(p.contexte(), POINTEUR_GROUPE, {o.x + 112, o.y}, 2);

  Vue partiel;
  partiel.definition = QUATRECASES;
  partiel.tca = 50;
  partiel.dessus = [](AffichageGrille& a, Canevas&) { jalon(a, 0, 0, ORANGE); };
  grille(p, partiel, {284, 420});
}

void page3(Planche& p) {
  EtatPanneau e;
  e.chiffre = 4;
  morceaupanneau(p, e, 244, 374, {-40, 30}, 2);

  Contexte& c = p.contexte();
  const char* chiffres[] = {"1", "2", "3", "4", "5", "6", "0"};
  for (int k = 0; k < 7; ++k) touche(c, {150 + 38 * k, 40, 184 + 38 * k, 78}, chiffres[k]);
  touche(c, {150, 110, 230, 148}, "Tab");
  // The keypad's digits.
  const char* pave[] = {"4", "5", "6", "1", "2", "3"};
  for (int k = 0; k < 6; ++k)
    touche(c, {300 + 38 * (k % 3), 110 + 38 * (k / 3), 334 + 38 * (k % 3), 148 + 38 * (k / 3)},
           pave[k]);
  touche(c, {300, 186, 372, 224}, "0");

  // The pointers: the number a click places, and the eraser, which the
  // "0" button selects.
  for (int k = 1; k <= 6; ++k) pointeur(c, k, {24 + 66 * (k - 1), 350}, 2);
  bouton(c, {90, 460, 150, 500}, "0", 2);
  flechetrait(c, {170, 480}, {230, 480}, NOIR, 3);
  pointeur(c, POINTEUR_GOMME, {280, 480}, 2);
}

// A scene of page 4: the grid before and after, an arrow between.
void scene(Planche& p, std::int32_t y, const std::function<void(Grille&)>& avant,
           const std::function<void(Grille&)>& apres,
           const std::function<void(Contexte&, Point)>& sur,
           const std::function<void(Contexte&, Point)>& surapres, std::int16_t rouge = 0,
           const std::function<void(AffichageGrille&, Canevas&)>& dessusapres = {}) {
  Vue v;
  v.definition = DEUXGROUPES;
  v.joue = avant;
  const Point a = grille(p, v, {52, y});
  v.joue = apres;
  if (rouge != 0)
    v.dessous = [rouge](AffichageGrille& g, Canevas& c) { teinte(g, c, rouge, ROUGEPALE); };
  v.dessus = dessusapres;
  const Point b = grille(p, v, {266, y});
  flechetrait(p.contexte(), {212, y + 62}, {260, y + 62}, NOIR, 3);
  if (sur) sur(p.contexte(), a);
  if (surapres) surapres(p.contexte(), b);
}

void page4(Planche& p) {
  // The centre of cell i on the page, for a grid whose origin is at o
  // (tca 40, the positions of DEUXGROUPES).
  static constexpr Point CENTRES[11] = {{0, 0},     {20, 11}, {20, -11}, {60, 11},
                                        {60, -11},  {40, 24}, {0, 24},   {-20, 11},
                                        {-20, -11}, {0, -24}, {40, -24}};
  const auto en = [](Point o, int i) { return Point{o.x + CENTRES[i].x, o.y - CENTRES[i].y}; };
  // Place 1 in cell 1.
  scene(
      p, 40, {},
      [](Grille& g) {
        valeurs(g, {{1, 1}});
      },
      [&](Contexte& c, Point o) { pointeur(c, 1, en(o, 1), 1); }, {});
  // 6 refused in cell 10: cell 9, touching it by a corner, holds 6. After,
  // the game's own red mark of a refusal.
  scene(
      p, 175, {}, {}, [&](Contexte& c, Point o) { pointeur(c, 6, en(o, 10), 1); }, {}, 9,
      [](AffichageGrille& a, Canevas& c) { dessinerefus(a, c, 10, 6); });
  // Erasing the player's 2, clicked off its digit.
  const auto gomme = [&](Point o) { return Point{en(o, 2).x + 9, en(o, 2).y + 6}; };
  scene(
      p, 310,
      [](Grille& g) {
        valeurs(g, {{1, 1}, {2, 2}});
      },
      [](Grille& g) {
        valeurs(g, {{1, 1}});
      },
      [&](Contexte& c, Point o) { pointeur(c, POINTEUR_GOMME, gomme(o), 1); },
      [&](Contexte& c, Point o) { pointeur(c, POINTEUR_ECLAT, gomme(o), 1); });
  // A click on the given 5 selects 5.
  scene(
      p, 445, {}, {}, [&](Contexte& c, Point o) { pointeur(c, 1, en(o, 3), 1); },
      [&](Contexte& c, Point o) { pointeur(c, 5, en(o, 3), 1); });
}

void page5(Planche& p) {
  Vue v;
  v.definition = DEUXGROUPES;
  v.tca = 70;
  v.joue = [](Grille& g) {
    valeurs(g, {{1, 1}});
    recalculepossibles(g);
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      if (g.estvide(i)) g.fixemarques(i, g.possibles(i));
    g.fixemarques(2, Grille::TOUTES);
  };
  grille(p, v, {60, 40});

  // Style 1: six marks at once, then one taken away; style 2: one at a time.
  Vue seule;
  seule.definition = UNECASE;
  seule.tca = 70;
  seule.client = {76, 66};
  seule.origine = Point{3, 63};
  const auto rangee = [&](std::int32_t y, std::int16_t m1, std::int16_t m2) {
    const std::int16_t marques[3] = {0, m1, m2};
    for (int k = 0; k < 3; ++k) {
      seule.joue = [&, k](Grille& g) { g.fixemarques(1, marques[k]); };
      grille(p, seule, {20 + 140 * k, y});
      if (k < 2) {
        flechetrait(p.contexte(), {102 + 140 * k, y + 40}, {152 + 140 * k, y + 40}, NOIR, 3);
        souris(p.contexte(), {111 + 140 * k, y - 12}, true);
      }
    }
  };
  rangee(290, Grille::TOUTES, Grille::TOUTES & ~(1 << 3));
  rangee(405, 1 << 1, (1 << 1) | (1 << 4));
}

void page6(Planche& p) {
  EtatPanneau e;
  panneau(p, e, {40, 40});
  Contexte& c = p.contexte();
  bouton(c, {150, 50, 195, 110}, "<", 3);
  bouton(c, {205, 50, 250, 110}, ">", 3);
  bouton(c, {150, 140, 210, 200}, "F", 3);
  bouton(c, {150, 230, 210, 290}, "S", 3);

  Vue v = propre();
  v.joue = [](Grille& g) { remplit(g, [](std::int16_t i) { return i % 4 == 1; }); };
  grille(p, v, {192, 300});
}

void page7(Planche& p) {
  struct Vignette {
    const char* id;
    const char* bouton;
    const char* niveau;
    Rect ou;  // where the grid goes, shrunk
  } const vignettes[] = {
      {"1251-1", "Gr1", "Niv.2", {20, 54, 114, 160}},
      {"1443-22", "Gr2", "Niv.2", {230, 54, 388, 200}},
      {"2037-1", "Gr3", "Niv.3", {20, 224, 195, 414}},
      {"1920-5", "Gr4", "Niv.5", {250, 248, 393, 482}},
      {"1932-34", "Gr5", "Niv.6", {75, 494, 353, 589}},
  };
  for (const Vignette& k : vignettes) {
    Vue v{k.id};
    Rendu r = rend(v);
    p.etire(*r.fenetre, r.interieur(), k.ou);
    bouton(p.contexte(), {k.ou.gauche, k.ou.haut - 34, k.ou.gauche + 45, k.ou.haut - 4}, k.bouton,
           1);
    texte(p.contexte(), k.ou.gauche + 52, k.ou.haut - 30, k.niveau, 20, 600, 0xFF0000, false);
  }
}

void page8(Planche& p) {
  Contexte& c = p.contexte();
  bouton(c, {20, 20, 50, 60}, "-", 2);
  bouton(c, {50, 20, 80, 60}, "+", 2);

  // The widest grid in a window too narrow for it: arrows at its ends, and
  // a drag from a vertex.
  Vue v{"1932-34"};
  v.client = {400, 264};
  Fleches& f = v.fleches;
  const std::int32_t s = 24, q = 6, cy = 132;
  f.actives[Fleches::DROITE] = true;
  const std::int32_t xd = 400 - 14, xg = 14;
  f.contours[Fleches::DROITE][0] = {xd - q, cy - s};
  f.contours[Fleches::DROITE][1] = {xd - q, cy + s};
  f.contours[Fleches::DROITE][2] = {xd + q, cy};
  f.contours[Fleches::DROITE][3] = {xd - q, cy - s};
  f.contours[Fleches::GAUCHE][0] = {xg + q, cy - s};
  f.contours[Fleches::GAUCHE][1] = {xg + q, cy + s};
  f.contours[Fleches::GAUCHE][2] = {xg - q, cy};
  f.contours[Fleches::GAUCHE][3] = {xg + q, cy - s};
  v.dessus = [](AffichageGrille& a, Canevas& k) {
    // From the centre of a group in the middle of the window, to the left.
    Grille& g = a.grille;
    for (std::int16_t n = 1; n <= g.nbhexas(); ++n) {
      const Point d = k.appareil(g.xdegroupe(n), g.ydegroupe(n));
      if (d.x < 280 || d.x > 320 || d.y < 60) continue;
      flechetrait(*k.hdc, d, {d.x - 130, d.y}, NOIR, 3);
      pointeur(*k.hdc, 4, d, 1);  // the pointer of the number selected
      break;
    }
  };
  grille(p, v, {10, 80});

  // The three markers: the oldest orange, then green, the latest red.
  Vue j = propre();
  j.dessus = [](AffichageGrille& a, Canevas&) {
    Grille& g = a.grille;
    jalon(a, g.xdegroupe(2), g.ydegroupe(2), ORANGE);
    jalon(a, g.xdegroupe(7), g.ydegroupe(7), VERT);
    jalon(a, g.xdegroupe(11), g.ydegroupe(11), ROUGE);
  };
  grille(p, j, {110, 332});
}

void page9(Planche& p) {
  EtatPanneau e;
  morceaupanneau(p, e, 0, 59, {-40, 20}, 2);
  morceaupanneau(p, e, 181, 248, {-40, 170}, 2);
  morceaupanneau(p, e, 370, 490, {30, 330}, 2);

  // The title window, at three quarters of its size.
  Contexte& c = p.contexte();
  const Rect t{140, 40, 410, 152};
  rectangle(c, t, 0xFF9999, NOIR, 1);
  texte(c, (t.gauche + t.droite) / 2, t.haut + 22, "TAVLO 117", 30, 600, NOIR, true,
        "Times New Roman", true);
  Chaine version;
  texte(c, (t.gauche + t.droite) / 2, t.haut + 62, ligneversion(version).texte(), 20, 600, NOIR,
        true, "Times New Roman", true);
  // The page buttons.
  bouton(c, {150, 190, 210, 250}, "<", 2);
  bouton(c, {230, 190, 290, 250}, ">", 2);
  bouton(c, {310, 190, 370, 250}, "R", 2);
  // The tooltip of "FR/EN", in either language.
  pointeur(c, POINTEUR_FLECHE, {200, 290}, 2);
  bulle(c, {250, 290}, "Langue");
  bulle(c, {250, 340}, "Language");
}

}  // namespace

void compose(int n, Planche& p) {
  switch (n) {
    case 1:
      page1(p);
      break;
    case 2:
      page2(p);
      break;
    case 3:
      page3(p);
      break;
    case 4:
      page4(p);
      break;
    case 5:
      page5(p);
      break;
    case 6:
      page6(p);
      break;
    case 7:
      page7(p);
      break;
    case 8:
      page8(p);
      break;
    case 9:
      page9(p);
      break;
    default:
      break;
  }
}

std::vector<Couleur> dessine(int n) {
  Planche p;
  compose(n, p);
  return p.pixels();
}

}  // namespace tavlo::planches
