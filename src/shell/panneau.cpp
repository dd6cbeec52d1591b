// The panel: its controls, their states, the tooltip texts, the drawn labels.
#include "shell/panneau.h"

#include "drawing/porteur.h"
#include "rendering/affichage.h"
#include "settings/chargement.h"
#include "settings/reglages.h"
#include "shell/bulle.h"
#include "shell/fenetreprincipale.h"
#include "shell/jeu.h"
#include "shell/planpages.h"
#include "text/chaine.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

// Grid buttons in the order of the panel, with their command ids.
constexpr std::int16_t IDGRILLES[] = {0, 34, 31, 33, 32, 30};

// Tooltip texts (Windows-1252), a number appended when numero is above 0.
// The page controls 23, 25 and 26 have texts only while the pages are shown,
// the others only while they are not.
struct TexteBulle {
  std::int16_t id;
  const char* anglais;
  const char* francais;
  std::int16_t numero = 0;
};
constexpr TexteBulle TEXTESBULLES[] = {
    {8, "Undo", "D\xE9" "faire"},
    {9, "Re-do", "Refaire"},
    {10, "Bigger", "Agrandir"},
    {12, "Information...", "Informations..."},
    {13, "Erase", "Effacer"},
    {14, "Select number ", "S\xE9lec. chiffre ", 1},
    {15, "Select number ", "S\xE9lec. chiffre ", 2},
    {16, "Select number ", "S\xE9lec. chiffre ", 3},
    {17, "Select number ", "S\xE9lec. chiffre ", 4},
    {18, "Select number ", "S\xE9lec. chiffre ", 5},
    {19, "Select number ", "S\xE9lec. chiffre ", 6},
    {20, "Pause", "Pause"},
    {21, "Smaller", "Diminuer"},
    {22, "Exit", "Quitter"},
    {24, "Game rules", "R\xE8gle du jeu"},
    {27, "Return to fixed numbers", "Revenir aux valeurs fixes"},
    {29, "Save", "Enregistrer"},
    {30, "Select grid #", "S\xE9lec. grille ", 5},
    {31, "Select grid #", "S\xE9lec. grille ", 2},
    {32, "Select grid #", "S\xE9lec. grille ", 4},
    {33, "Select grid #", "S\xE9lec. grille ", 3},
    {34, "Select grid #", "S\xE9lec. grille ", 1},
    {36, "Language", "Langue"},
    {37, "New grid", "Nouvelle grille"},
    {38, "Hint", "Indice"},
    {23, "Return to the grid", "Retour \xE0 la grille"},
    {25, "Previous page", "Page pr\xE9" "c\xE9" "dente"},
    {26, "Next page", "Page suivante"},
};

struct Constructeur {
  Fen fenetre;
  bool possible;

  Fen bouton(std::int16_t id, const char* legende, std::int16_t x, std::int16_t y,
             std::int16_t l, std::int16_t h = Panneau::RANG) const {
    if (!possible) return 0;
    const Fen c = systeme().creecontrole(fenetre, GenreControle::bouton, id, legende, {x, y, l, h});
    bulle().zone(id, x, static_cast<std::int16_t>(x + l), y, static_cast<std::int16_t>(y + h), c);
    return c;
  }
  Fen etiquette(std::int16_t x, std::int16_t y, std::int16_t h) const {
    if (!possible) return 0;
    return systeme().creecontrole(fenetre, GenreControle::etiquette, 28, "", {x, y, 50, h});
  }
};

void montre(Fen c, bool oui) {
  if (c != 0) systeme().montre(c, oui ? Montrer::montre : Montrer::cache);
}

void active(Fen c, bool oui) {
  if (c != 0) systeme().active(c, oui);
}

}  // namespace

Panneau& panneau() {
  static Panneau p;
  return p;
}

void Panneau::creepanneau(Fen f, Montrer m) {
  const Principale& pr = principale();
  const Constructeur k{f, pr.controlesok};
  const std::int16_t nbgrilles = chargement().nbgrilles;
  std::int16_t y = PREMIERE;

  yversion = static_cast<std::int16_t>(y - 10);
  langue = k.bouton(36, "FR/EN", CENTRE - 25, y, 50);
  y += RANG;
  if (nbgrilles > 1) {
    ypremieregrille = y;
    static const char* const legendes[] = {"", "Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
    for (std::int16_t n = 1; n <= 5 && n <= nbgrilles; ++n) {
      grilles[n] = k.bouton(IDGRILLES[n], legendes[n], 40, y, 30);
      y += RANG;
    }
  }
  yniveau = static_cast<std::int16_t>(y + 10);
  y += 20;
  moins = k.bouton(21, "-", CENTRE - 15, y, 15);
  plus = k.bouton(10, "+", CENTRE, y, 15);
  y += RANG;
  aide = k.bouton(24, "?", 45, y, 20);
  y += RANG;
  info = k.bouton(12, "I", 45, y, 20);
  y += RANG;
  y += 5;
  survol = k.etiquette(CENTRE - 25, static_cast<std::int16_t>(y + 5), RANG - 5);
  y += RANG + 5;
  annule = k.bouton(8, "<", CENTRE - 15, y, 15);
  refait = k.bouton(9, ">", CENTRE, y, 15);
  y += RANG;
  ychiffre = static_cast<std::int16_t>(y + 12);
  y += 20;
  hautpalette = y;
  y += 2 * DEMI;
  efface = k.bouton(13, "0", 40, y, 30);
  y += 20 + 5;
  if (reglages().chro) {
    chrono = k.etiquette(CENTRE - 25, y, 15);
    y += 15;
  }
  y += 5;
  fixes = k.bouton(27, "F", 45, y, 20);
  y += RANG;
  pause = k.bouton(20, "P", 45, y, 20);
  y += RANG;
  sauve = k.bouton(29, "S", 45, y, 20);
  y += RANG;
  y += 10;
  quitte = k.bouton(22, "X", 45, y, 20);
  y += RANG;
  // Added below the last control, so that none of the others moves.
  y += 10;
  ynouvelle = y;
  nouvelle = k.bouton(37, "N", 40, y, 30);
  y += RANG;
  indice = k.bouton(38, "H", 45, y, 20);
  y += RANG;
  bas = y;
  // The page buttons, over the help pages where the pictures leave room.
  const auto surpage = [&k](std::int16_t id, const char* legende, const Rect& r) {
    const auto e = [](std::int32_t v) { return static_cast<std::int16_t>(v); };
    return k.bouton(id, legende, e(r.gauche), e(r.haut), e(r.droite - r.gauche), e(r.bas - r.haut));
  };
  pageprec = surpage(25, "<", BOUTONPAGEPREC);
  pagesuiv = surpage(26, ">", BOUTONPAGESUIV);
  retour = surpage(23, "R", BOUTONRETOUR);

  if (pr.visible) {
    montrepanneau(m);
    etatspanneau();
  }
}

void Panneau::montrepanneau(Montrer m) {
  const bool oui = m != Montrer::cache;
  for (Fen c : {langue, chrono, survol, plus, moins, annule, refait, efface, aide, info, fixes,
                pause, sauve, quitte, nouvelle, indice})
    montre(c, oui);
  for (std::int16_t n = 1; n <= 5; ++n) montre(grilles[n], oui);
  for (Fen c : {pageprec, pagesuiv, retour}) montre(c, false);
  bulle().verifie();
}

void Panneau::etatspanneau() {
  const std::uint16_t mode = etataffichage.modeaff;
  const bool np = mode != MODE_PAGES;
  const bool jeuencours = mode == MODE_JEU;
  const std::int16_t p = jeu().page;
  if (!regle || np != notpages || jeuencours != enjeu || p != page || rafraichir) {
    regle = true;
    notpages = np;
    enjeu = jeuencours;
    page = p;
    rafraichir = false;
    for (Fen c : {chrono, survol, langue, nouvelle}) active(c, np);
    for (std::int16_t n = 1; n <= 5; ++n) active(grilles[n], np);
    active(aide, true);
    active(retour, true);
    const std::int16_t tca = reglages().tca;
    active(plus, np && tca < 70);
    active(moins, np && tca > 40);
    for (Fen c : {efface, info, fixes, pause, sauve, indice}) active(c, jeuencours);
    const bool pages = mode == MODE_PAGES;
    montre(pagesuiv, pages && p < 9);
    montre(pageprec, pages && p > 1);
    montre(retour, pages);
    bulle().verifie();
  }
  active(annule, jeuencours && jeu().historique.peutannuler());
  active(refait, jeuencours && jeu().historique.peutrefaire());
}

void Panneau::textesbulles() {
  Bulle& b = bulle();
  b.cache();
  b.oublie();
  b.basepalette = 13;
  const bool pages = etataffichage.modeaff == MODE_PAGES;
  const bool anglais = reglages().anglais;
  Chaine texte;
  for (const TexteBulle& t : TEXTESBULLES) {
    const bool depage = t.id == 23 || t.id == 25 || t.id == 26;
    if (depage != pages) continue;
    texte.affecte(anglais ? t.anglais : t.francais);
    if (t.numero > 0) texte.ajoute(texteentier(t.numero));
    b.textebulle(t.id, texte.texte());
  }
}

void Panneau::decore(Contexte& c) {
  const std::int16_t bas10 = static_cast<std::int16_t>(bas + 10);
  Objet cyan = creebrosse(rvb(0, 255, 255));
  const Objet stylo = c.selectionne(objetstock(Stock::stylonoir));
  const Objet brosse = c.selectionne(cyan);
  c.rectangle(30, 0, 80, bas10);
  c.selectionne(brosse);
  c.selectionne(stylo);
  detruitobjet(cyan);

  Fonte& f = porteurfonte();
  f.fonterot(16, 5, 0, false, 600, "Arial");
  f.selectionne(&c);
  f.couleur(rvb(0, 0, 255));
  f.aligne(true);
  Chaine t;
  t.affecte("V.");
  t.ajoute3(texteentier(vermaj), ".", texteentier(vermin));
  f.ecritdec(CENTRE, yversion, t.texte());
  const std::int16_t grille = reglages().grillecour;
  if (grille == grillegeneree())
    f.ecritdec(75, ynouvelle + RANG - RANG * 4 / 10, "*");
  else
    f.ecritdec(75, ypremieregrille + grille * RANG - RANG * 4 / 10, "*");
  Chaine niveau;
  jeu().grille.libelleniveau(niveau);
  t.affecte2("Niv.", niveau.texte());
  f.ecritdec(CENTRE, yniveau, t.texte());
  f.fonterot(24, 8, 0, false, 600, "Arial");
  f.selectionne(&c);
  f.couleur(rvb(0, 0, 255));
  f.aligne(true);
  f.ecritdec(CENTRE, ychiffre, texteentier(jeu().chiffre));
  f.remet();
  dessinepalette(c);
}

void dessinepalette(Contexte& c) {
  Panneau& p = panneau();
  if (!p.pal.disposee) p.pal.dispose(Panneau::CENTRE, p.hautpalette);
  dessinepalette(c, p.pal, jeu().chiffre);
}

std::int16_t palette(Point p) { return palette(panneau().pal, p); }

}  // namespace tavlo
