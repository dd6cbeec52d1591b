// The pieces the help pictures are composed of: the page with its text
// frames, grids painted by the game's own passes, the panel and its buttons,
// keys, pointers, arrows.
#include "planche.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/solveur.h"
#include "drawing/pointeurs.h"
#include "geometry/repere.h"
#include "rendering/passes.h"
#include "rendering/peinture.h"
#include "rendering/tampons.h"
#include "settings/chargement.h"
#include "shell/palette.h"
#include "shell/planpages.h"
#include "text/listechaines.h"

namespace tavlo::planches {

namespace {

constexpr Couleur GRISBORD = 0x8E8A86;
constexpr Couleur GRISINACTIF = 0xA0A0A0;
constexpr Couleur BLEUPANNEAU = 0xFF0000;  // the panel's drawn labels

// The two text frames: French above, English below, each with a band for
// its title in the colour of its texts.
void cadres(Contexte& c) {
  // Index k pairs with CADRESPAGE[k]: 0 is the French frame in BLEUFR, 1 the English frame in
  // ROUGEEN.
  const Couleur couleurs[2] = {BLEUFR, ROUGEEN};
  // Filled, not stroked: the outline covers exactly the rectangle's edge.
  const std::int32_t e = CadrePage::BORD;
  for (int k = 0; k < 2; ++k) {
    const Rect r = CADRESPAGE[k].cadre;
    // The whole frame is first filled in its colour; the white inset drawn next leaves a border
    // BORD wide on the sides and bottom and the BANDEAU-high title band on top.
    rectangle(c, r, couleurs[k], couleurs[k], 1);
    rectangle(c, {r.gauche + e, r.haut + CadrePage::BANDEAU, r.droite - e, r.bas - e}, BLANC, BLANC, 1);
  }
}

}  // namespace

// page_ owns an image context of the shown size; the cyan fill must come before the frames, which
// are painted over it.
Planche::Planche() : page_(suivi(creecontexteimage(LARGEUR, HAUTEUR))) {
  rectangle(*page_, {0, 0, LARGEUR, HAUTEUR}, CYAN, CYAN);
  cadres(*page_);
}

// An echelle of 1 or more enlarges and a negative one divides: a 64 x 62 source at echelle 2 lands
// as 128 x 124, at echelle -2 as 32 x 31.
void Planche::colle(Contexte& c, Rect s, Point ou, int echelle) {
  const std::int32_t l = s.droite - s.gauche, h = s.bas - s.haut;
  const std::int32_t ld = echelle >= 1 ? l * echelle : l / -echelle;
  const std::int32_t hd = echelle >= 1 ? h * echelle : h / -echelle;
  // The page context's etire takes the destination rectangle first, then the source context and
  // its rectangle.
  page_->etire(ou.x, ou.y, ld, hd, c, s.gauche, s.haut, l, h);
}

void Planche::etire(Contexte& c, Rect s, Rect d) {
  page_->etire(d.gauche, d.haut, d.droite - d.gauche, d.bas - d.haut, c, s.gauche, s.haut,
               s.droite - s.gauche, s.bas - s.haut);
}

// Rows are read from the top and pixels left to right, the order main passes to indexe with
// LARGEUR and HAUTEUR.
std::vector<Couleur> Planche::pixels() const {
  std::vector<Couleur> v;
  v.reserve(static_cast<std::size_t>(LARGEUR) * HAUTEUR);
  const Objet b = bitmapde(*page_);
  for (std::int32_t y = 0; y < HAUTEUR; ++y)
    for (std::int32_t x = 0; x < LARGEUR; ++x) v.push_back(lispixel(b, x, y));
  return v;
}

// ---- Grids ----

namespace {

// A built-in id wins over definition lines; the level override in the last step applies to both
// paths.
void charge(const Vue& v, Grille& g) {
  if (v.id != nullptr) {
    // The loader keeps the grid it built last; this one is new.
    chargement().dernier.vide();
    metgrille(v.id, g);
  } else {
    ListeChaines lignes;
    for (const char* l : v.definition) lignes.ajoutefin(l);
    g.setfromgrivecdef(lignes);
    g.fixepourcent(100);
  }
  // A niveau of 0 keeps whatever level the loaded grid carries.
  if (v.niveau != 0) g.fixeniveau(v.niveau);
}

// Appended by prepare for each grid drawn, read through grillesdessinees and emptied only by
// oubliegrilles, so it grows across pages until cleared.
std::vector<GrilleDessinee> dessinees;

// The canvas of the game window: 96 dpi.
void prepare(const Vue& v, AffichageGrille& a, Canevas& c) {
  // Records whether a joue hook exists, not whether it changed anything.
  dessinees.push_back({v.id, static_cast<bool>(v.joue)});
  charge(v, a.grille);
  changetaille(a, v.tca);
  appliquestyle(a, AffichageGrille::STYLE);
  // The grid is built and its neighbours ensured before joue runs, and rebuilt after it, since the
  // hook changes values and marks.
  a.grille.construit();
  a.grille.assurevoisins();
  if (v.joue) {
    v.joue(a.grille);
    a.grille.construit();
  }
  // The dpi must be set before etendue, which converts the grid's extent for this canvas.
  c.setdpi(96, 96);
  etendue(a, c);
}

}  // namespace

const std::vector<GrilleDessinee>& grillesdessinees() { return dessinees; }
void oubliegrilles() { dessinees.clear(); }

// Sets the global display state and the current canvas for the passes, paints into a fresh image,
// then restores both, so one render does not leak into the next.
Rendu rend(const Vue& v) {
  Grille g;
  AffichageGrille a(g);
  Canevas c;
  prepare(v, a, c);
  // The extent's left edge is negative or zero, hence the absolute value; with the default origin
  // the extent's left and top edges fall on the client's left and top.
  const std::int32_t gauche = std::abs(c.mmpixx(etenduegrille.gauche));
  const std::int32_t haut = c.mmpixy(etenduegrille.haut);
  Rendu r;
  r.client = v.client;
  // A client size with either side zero or negative falls back to the grid's full extent.
  if (r.client.cx <= 0 || r.client.cy <= 0)
    r.client = {gauche + c.mmpixx(etenduegrille.droite),
                haut + std::abs(c.mmpixy(etenduegrille.bas))};
  const Point origine = v.origine.value_or(Point{gauche, haut});

  const EtatAffichage avant = etataffichage;
  etataffichage.modeaff = MODE_JEU;
  etataffichage.tca = v.tca;
  etataffichage.surbrillance = v.liens;
  etataffichage.fleches = v.fleches;

  r.fenetre = suivi(creecontexteimage(r.client.cx, r.client.cy));
  c.installe(*r.fenetre, "tavlo-pages");
  c.setcentre(origine.x, origine.y);
  canevascour = &c;
  Tampons t;
  t.faitfond(*r.fenetre, r.client);
  {
    ContexteSuivi fond = suivi(creecontextememoire(*r.fenetre));
    fond->selectionne(t.fond());
    c.hdc = fond.get();
    dessingrifond(a, c, false, 0, 0);
    if (v.dessous) v.dessous(a, c);
    c.hdc = r.fenetre.get();
  }
  // peintgrille composes the finished frame into the window; dessus runs last, over everything.
  peintgrille(t, *r.fenetre, r.client, a, c, false, [&](Canevas& k) {
    if (v.dessus) v.dessus(a, k);
  });
  r.origine = {c.origx(), c.origy()};
  // c is local to this call, so neither the canvas's device context nor canvascour may keep
  // pointing at it after return.
  c.hdc = nullptr;
  canevascour = nullptr;
  etataffichage = avant;
  return r;
}

// Copying only the interior drops the one-pixel frame while keeping client (0, 0) aligned on ou;
// the returned point is the lattice origin moved to page coordinates.
Point grille(Planche& p, const Vue& v, Point ou) {
  Rendu r = rend(v);
  const Rect i = r.interieur();
  p.colle(*r.fenetre, i, {ou.x + i.gauche, ou.y + i.haut});
  return {ou.x + r.origine.x, ou.y + r.origine.y};
}

void coinsdecase(Grille& g, std::int16_t i, Point coins[4]) {
  Repere r = g.grand();
  const bool haut = g.haut(i);
  // Corners are taken relative to the centre of the containing repere, up or down according to
  // g.haut(i).
  const std::int32_t x = g.xdecase(i) - r.xcentre(haut), y = g.ydecase(i) - r.ycentre(haut);
  const Repere::Direction& da = r.direction(0);
  const Repere::Direction& db = r.direction(haut ? 1 : 5);
  coins[0] = {x, y};
  coins[1] = {x + da.x, y + da.y};
  coins[2] = {x + db.x, y + db.y};
  // The fourth corner repeats the first so the four-point polygon closes the triangle.
  coins[3] = coins[0];
}

void teinte(AffichageGrille& a, Canevas& c, std::int16_t i, Couleur couleur) {
  Point coins[4];
  coinsdecase(a.grille, i, coins);
  c.brosse(couleur);
  // The pen uses the game's border width and colour for the grid's size, so the filled cell keeps
  // its usual outline.
  c.stylo(largeurbord(a.grille.taille()), coulbord);
  c.polygone(0, 0, coins, 4);
}

void remplit(Grille& g, const std::function<bool(std::int16_t)>& garde) {
  const Resolution r = resous(g);
  // An empty solution leaves the grid untouched; otherwise r.valeurs is indexed by cell number, 1
  // to nbcases.
  if (r.valeurs.empty()) return;
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (g.estvide(i) && (!garde || garde(i)))
      g.fixevaleur(i, r.valeurs[static_cast<std::size_t>(i)]);
}

// ---- Shapes and texts ----

void texte(Contexte& c, std::int32_t x, std::int32_t y, const char* t, std::int16_t hauteur,
           std::int16_t poids, Couleur couleur, bool centre, const char* face, bool italique) {
  Fonte& f = porteurfonte();
  f.cree(hauteur, 0, 0, italique, poids, face);
  f.selectionne(&c);
  f.aligne(centre);
  f.couleur(couleur);
  f.ecrit0(x, y, t);
}

namespace {

// Selects a pen and a brush (none when fond is the null brush's stand-in).
void outils(Contexte& c, Couleur fond, Couleur bord, std::int16_t epaisseur, bool plein = true) {
  // Both holders adopt new objects on every call; with plein false the stock null brush is chosen,
  // which is how trait draws an unfilled line.
  Porteur& s = porteurstylo();
  s.adopte(creestylo(epaisseur, bord));
  s.selectionne(&c);
  Porteur& b = porteurbrosse();
  b.adopte(plein ? creebrosse(fond) : objetstock(Stock::brossevide));
  b.selectionne(&c);
}

}  // namespace

void rectangle(Contexte& c, Rect r, Couleur fond, Couleur bord, std::int16_t epaisseur) {
  // The pen is centred on the edge pixels: keep it inside the rectangle.
  const std::int32_t d = epaisseur / 2;
  // Rect edges are exclusive. For {0, 0, 10, 10} with epaisseur 3, d is 1 and the corners are (1,
  // 1) to (8, 8); a 3-pixel pen centred there covers pixels 0 to 9.
  const Point p[4] = {{r.gauche + d, r.haut + d},
                      {r.droite - 1 - d, r.haut + d},
                      {r.droite - 1 - d, r.bas - 1 - d},
                      {r.gauche + d, r.bas - 1 - d}};
  outils(c, fond, bord, epaisseur);
  c.polygone(p, 4);
}

void polygone(Contexte& c, const std::vector<Point>& points, Couleur fond, Couleur bord,
              std::int16_t epaisseur) {
  outils(c, fond, bord, epaisseur);
  c.polygone(points.data(), static_cast<int>(points.size()));
}

void trait(Contexte& c, Point a, Point b, Couleur couleur, std::int16_t epaisseur) {
  outils(c, couleur, couleur, epaisseur, false);
  c.deplace(a.x, a.y);
  c.ligne(b.x, b.y);
}

void flechetrait(Contexte& c, Point a, Point b, Couleur couleur, std::int16_t epaisseur) {
  const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
  if (n < 1) return;
  // Head length is 4 x epaisseur + 6, so epaisseur 3 gives 18 pixels and a half-width of 9.9; the
  // shaft stops at the head's base so a thick line cannot poke past the tip.
  const double ux = dx / n, uy = dy / n, pointe = 4.0 * epaisseur + 6;
  const Point base{static_cast<std::int32_t>(std::lround(b.x - ux * pointe)),
                   static_cast<std::int32_t>(std::lround(b.y - uy * pointe))};
  trait(c, a, base, couleur, epaisseur);
  const double l = pointe * 0.55;
  polygone(c,
           {b,
            {static_cast<std::int32_t>(std::lround(base.x - uy * l)),
             static_cast<std::int32_t>(std::lround(base.y + ux * l))},
            {static_cast<std::int32_t>(std::lround(base.x + uy * l)),
             static_cast<std::int32_t>(std::lround(base.y - ux * l))}},
           couleur, couleur, 1);
}

// ---- Controls ----

void bouton(Contexte& c, Rect r, const char* libelle, int echelle, bool actif) {
  // Rounded by one pixel per scale step at each corner.
  const std::int32_t k = echelle;
  // An octagon whose corners are cut by echelle pixels, stroked with a pen echelle wide.
  polygone(c,
           {{r.gauche + k, r.haut},
            {r.droite - 1 - k, r.haut},
            {r.droite - 1, r.haut + k},
            {r.droite - 1, r.bas - 1 - k},
            {r.droite - 1 - k, r.bas - 1},
            {r.gauche + k, r.bas - 1},
            {r.gauche, r.bas - 1 - k},
            {r.gauche, r.haut + k}},
           coulfacebouton, GRISBORD, static_cast<std::int16_t>(echelle));
  const auto h = static_cast<std::int16_t>(12 * echelle);
  // With texte taking y as the top, starting h/2 above the middle centres the caption vertically.
  texte(c, (r.gauche + r.droite) / 2, (r.haut + r.bas) / 2 - h / 2, libelle, h, 400,
        actif ? NOIR : GRISINACTIF);
}

void libelle(Contexte& c, Rect r, const char* t, int echelle) {
  rectangle(c, r, coulfacebouton, NOIR, static_cast<std::int16_t>(echelle));
  const auto h = static_cast<std::int16_t>(11 * echelle);
  texte(c, r.gauche + 3 * echelle, (r.haut + r.bas) / 2 - h / 2, t, h, 400, NOIR, false);
}

void touche(Contexte& c, Rect r, const char* t) {
  // A grey slab 3 pixels lower than the cap shows beneath its bottom edge as the key's depth; the
  // cap drawn next is 3 pixels shorter.
  rectangle(c, {r.gauche, r.haut + 3, r.droite, r.bas}, 0xB4B4B4, 0xB4B4B4);
  polygone(c,
           {{r.gauche + 3, r.haut},
            {r.droite - 4, r.haut},
            {r.droite - 1, r.haut + 3},
            {r.droite - 1, r.bas - 6},
            {r.droite - 4, r.bas - 3},
            {r.gauche + 3, r.bas - 3},
            {r.gauche, r.bas - 6},
            {r.gauche, r.haut + 3}},
           0xF4F4F4, 0x707070, 1);
  // Centred on the cap, excluding the 3-pixel depth; 9 is half the 18-pixel text height.
  texte(c, (r.gauche + r.droite) / 2, (r.haut + r.bas - 3) / 2 - 9, t, 18, 600);
}

void pointeur(Contexte& c, int code, Point ou, int echelle) {
  // The system's arrow looks like ours without its digit, which starts at
  // column 16.
  const bool systeme = code == POINTEUR_FLECHE;
  const MasquePointeur* m = masquepointeur(systeme ? 1 : code);
  if (m == nullptr) return;
  const Objet noir = creebrosse(NOIR), blanc = creebrosse(BLANC);
  for (int y = 0; y < MasquePointeur::COTE; ++y)
    for (int x = 0; x < (systeme ? 16 : MasquePointeur::COTE); ++x) {
      // Mask pixels with bitet set are left untouched; the others are painted white or black by
      // bitou, each as an echelle-sided square placed so the hotspot (xpoint, ypoint) lands on ou.
      if (m->bitet(x, y)) continue;
      const std::int32_t gx = ou.x + (x - m->xpoint) * echelle,
                         gy = ou.y + (y - m->ypoint) * echelle;
      c.remplit({gx, gy, gx + echelle, gy + echelle}, m->bitou(x, y) ? blanc : noir);
    }
  detruitobjet(noir);
  detruitobjet(blanc);
}

// ---- The panel ----

namespace {

// The panel in its own client pixels, times e, shifted by o.
struct Traceur {
  Contexte& c;
  Point o;
  int e;

  Rect r(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) const {
    // With o (40, 40) and e 2, r(30, 0, 50, 545) gives {100, 40, 200, 1130}.
    return {o.x + x * e, o.y + y * e, o.x + (x + l) * e, o.y + (y + h) * e};
  }
  void b(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h, const char* t) const {
    bouton(c, r(x, y, l, h), t, e);
  }
  // A drawn label of the panel: Arial, blue, centred on its point.
  void dessine(std::int32_t x, std::int32_t y, const char* t, std::int16_t h,
               std::int16_t l) const {
    Fonte& f = porteurfonte();
    f.cree(static_cast<std::int16_t>(h * e), static_cast<std::int16_t>(l * e), 0, false, 600,
           "Arial");
    f.selectionne(&c);
    f.aligne(true);
    f.couleur(BLEUPANNEAU);
    f.ecrit0(o.x + x * e, o.y + y * e - h * e / 2, t);
  }
};

}  // namespace

void panneau(Planche& p, const EtatPanneau& e, Point ou, int echelle) {
  Contexte& c = p.contexte();
  const Traceur t{c, ou, echelle};
  rectangle(c, t.r(30, 0, 50, 545), CYAN, NOIR, static_cast<std::int16_t>(echelle));
  t.dessine(55, 10, "V.3.6", 16, 5);
  t.b(30, 20, 50, 20, "FR/EN");
  const char* grilles[] = {"Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
  for (int k = 0; k < 5; ++k) t.b(40, 40 + 20 * k, 30, 20, grilles[k]);
  // For grille 1 the star is centred at y 52, beside the Gr1 button spanning 40 to 60.
  t.dessine(75, 40 + e.grille * 20 - 8, "*", 16, 5);
  char niveau[16];
  std::snprintf(niveau, sizeof niveau, "Niv.%d", e.niveau);
  t.dessine(55, 150, niveau, 16, 5);
  t.b(40, 160, 15, 20, "-");
  t.b(55, 160, 15, 20, "+");
  t.b(45, 180, 20, 20, "?");
  t.b(45, 200, 20, 20, "I");
  libelle(c, t.r(30, 230, 50, 15), e.survol, echelle);
  t.b(40, 250, 15, 20, "<");
  t.b(55, 250, 15, 20, ">");
  // One digit and a terminator: e.chiffre 4 gives "4".
  const char chiffre[2] = {static_cast<char>('0' + e.chiffre), 0};
  t.dessine(55, 282, chiffre, 24, 8);
  // The palette is drawn at the game's size, then widened.
  Palette pal;
  // At echelle 2 the palette is drawn at (32, 1) in the small image, which is copied to panel (23,
  // 289), so its centre lands at panel (55, 290), the same point as in the echelle 1 path.
  if (echelle == 1) {
    pal.dispose(static_cast<std::int16_t>(ou.x + 55), static_cast<std::int16_t>(ou.y + 290));
    dessinepalette(c, pal, e.chiffre);
  } else {
    // The hexagon overhangs the panel by 5 pixels on each side.
    ContexteSuivi petit = suivi(creecontexteimage(64, 62));
    rectangle(*petit, {0, 0, 64, 62}, CYAN, CYAN);
    pal.dispose(32, 1);
    dessinepalette(*petit, pal, e.chiffre);
    p.colle(*petit, {0, 0, 64, 62}, {ou.x + 23 * echelle, ou.y + 289 * echelle}, echelle);
  }
  t.b(40, 350, 30, 20, "0");
  libelle(c, t.r(30, 375, 50, 15), e.chrono, echelle);
  t.b(45, 395, 20, 20, "F");
  t.b(45, 415, 20, 20, "P");
  t.b(45, 435, 20, 20, "S");
  t.b(45, 465, 20, 20, "X");
  t.b(40, 495, 30, 20, "N");
  t.b(45, 515, 20, 20, "H");
}

void morceaupanneau(Planche& p, const EtatPanneau& e, std::int32_t haut, std::int32_t bas, Point ou,
                    int echelle) {
  // Drawn whole on a page of its own, then the rows wanted copied.
  Planche entier;
  // Shifting the whole panel up by haut rows puts panel row haut on page row 0. For page 3, haut
  // 244, bas 374 and echelle 2 shift it up 488 pixels and copy 260 rows.
  panneau(entier, e, {0, -haut * echelle}, echelle);
  // Columns 25 to 85 of the panel, plus one pixel, cover its 30 to 80 width and the palette's
  // 5-pixel overhang on each side.
  p.colle(entier.contexte(), {25 * echelle, 0, 85 * echelle + 1, (bas - haut) * echelle},
          {ou.x + 25 * echelle, ou.y}, 1);
}

}  // namespace tavlo::planches
