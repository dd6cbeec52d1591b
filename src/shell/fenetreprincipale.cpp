// The main window procedure and its paint pipeline.
#include "shell/fenetreprincipale.h"

#include <utility>

#include "drawing/pointeurs.h"
#include "drawing/porteur.h"
#include "platform/services.h"
#include "rendering/affichage.h"
#include "rendering/peinture.h"
#include "rendering/surcouches.h"
#include "settings/messages.h"
#include "settings/reglages.h"
#include "shell/actioncase.h"
#include "shell/bulle.h"
#include "shell/cadrage.h"
#include "shell/chronos.h"
#include "shell/commandes.h"
#include "shell/choix.h"
#include "shell/clavier.h"
#include "shell/curseurs.h"
#include "shell/fenetretitre.h"
#include "shell/indices.h"
#include "shell/nouvellegrille.h"
#include "shell/jeu.h"
#include "shell/pages.h"
#include "shell/panneau.h"
#include "shell/refus.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

constexpr std::int32_t MINUTERIE = 1;

// Work that follows a paint, run once the frame is on screen: the pan advice
// once per run, and the celebration of a completed grid.
void apreslapeinture() {
  Principale& p = principale();
  Jeu& j = jeu();
  const Fleches& f = etataffichage.fleches;
  if (p.conseilfleches && (f.actives[0] || f.actives[1] || f.actives[2] || f.actives[3])) {
    p.conseilfleches = false;
    EnCommande c;
    TenueChrono t;
    Chaine texte;
    message(textemessage(texte, 2).texte(), ICONE_INFORMATION);
  }
  if (j.bravo) {
    // Cleared first: paints keep coming while the boxes below are open.
    j.bravo = false;
    EnCommande c;
    systeme().bip(800, 80);
    systeme().bip(1200, 35);
    systeme().bip(1600, 35);
    const std::int16_t n = reglages().grillecour;
    chronos()[n].arrete();
    Chaine t, nom;
    message(textemessage(t, 6, nomgrillecour(nom).texte()).texte(), ICONE_INFORMATION);
    sauveavecquestion(12);
  }
}

void peint(Fen f, Contexte& ctx) {
  Principale& p = principale();
  Jeu& j = jeu();
  occupe();
  if (!p.canevasprets) {
    p.ecran.installe(ctx, "ecran");
    p.grille.installe(ctx, "grille");
    p.canevasprets = true;
    j.dispositionok = false;
  }
  p.ecran.hdc = &ctx;
  p.grille.hdc = &ctx;
  // The help pages draw at 100 dpi; the grid is laid out at the screen's,
  // or the window would come back from the pages a few pixels larger.
  if (etataffichage.modeaff != MODE_PAGES) p.grille.setdpi(p.ecran.dpix(), p.ecran.dpiy());
  Cadrage& c = cadrage();
  if (!j.dispositionok) {
    c.rafraichit(f, p.grille);
    ++c.placement;
    c.placefenetre();
    --c.placement;
  }
  p.grille.setzoom(1.0f);
  // The client rectangle as it is now: the layout above may have just
  // resized the window (at the first paint, from its creation size to the
  // grid's), and the buffers are made at that size, not at the paint
  // context's; the window system paints again at the new size.
  const Dimension client = systeme().client(f);
  if (p.tamponsafaire) {
    p.tampons.verifietaille(client);
    p.tamponsafaire = false;
  }
  j.affichage.canevas = &p.grille;
  j.affichage.numero = 0;

  if (p.pret) {
    peintgrille(p.tampons, ctx, client, j.affichage, p.grille, true, [&](Canevas& g) {
      if (etataffichage.modeaff != MODE_JEU) return;
      static const Couleur couleurs[3] = {rvb(255, 0, 0), rvb(0, 255, 0), rvb(255, 165, 0)};
      for (int k = 2; k >= 0; --k) dessinejalon(j.affichage, j.jalons[k], couleurs[k]);
      if (const Indice* h = indicemontre())
        dessineindice(j.affichage, g, h->cellule, h->raison.data(), h->raison.size(), h->groupe);
      if (refus().cellule != 0) dessinerefus(j.affichage, g, refus().cellule, refus().chiffre);
      if (const std::int16_t k = casecurseur(); k != 0) dessinecurseur(j.affichage, g, k);
    });
    if (etataffichage.modeaff != MODE_PAGES) c.appliqueforme(f);
    fentitre().montrecentre(false);
    systeme().montre(f, Montrer::montre);
  }
  panneau().etatspanneau();
  if (etataffichage.modeaff == MODE_PAGES) {
    p.grille.hdc = &ctx;
    dessinepage(j.page, p.grille);
  }
  if (etataffichage.modeaff == MODE_JEU) panneau().decore(ctx);
  if (p.visible) systeme().montre(f, Montrer::montre);
  desoccupe();
  // The paint context is the window system's: nothing may keep it.
  oubliecontexte(&ctx);
  p.ecran.hdc = nullptr;
  p.grille.hdc = nullptr;
  systeme().apres(apreslapeinture);
}

void survole(Fen, Point pos) {
  choisitpointeur();
  if (etataffichage.modeaff == MODE_PAGES) return;
  Principale& p = principale();
  Jeu& j = jeu();
  entrees().souris = pos;
  const Point g = engrille(pos);
  const std::int16_t cellule = j.grille.caseen(g.x, g.y);
  Chaine texte;
  if (cellule != 0) j.grille.libellecase(cellule, texte);
  if (!texte.egale(p.survol.texte()) || texte.longueur() != p.survol.longueur()) {
    systeme().ecrittexte(panneau().survol, texte.texte());
    p.survol.affecte(texte.texte());
  }
  pointeurs().etat.surgroupe = cellule == 0 && j.grille.groupeen(g.x, g.y) != 0;
  choisitpointeur();
}

}  // namespace

void etiquettechrono() {
  Principale& p = principale();
  if (!p.pret) {
    p.textechrono.vide();
    return;
  }
  if (!reglages().chro) return;
  Chaine t;
  chronos()[reglages().grillecour].textechrono(t);
  const int blancs = 4 - t.longueur() / 2;
  if (blancs > 0) {
    Chaine b;
    b.repete(static_cast<std::int16_t>(blancs), " ");
    b.ajoute(t.texte());
    t.affecte(b.texte());
  }
  if (t.egale(p.textechrono.texte()) && t.longueur() == p.textechrono.longueur()) return;
  systeme().ecrittexte(panneau().chrono, t.texte());
  p.textechrono.affecte(t.texte());
}

namespace {

// No play behind a box: while one is open (a command's, the close
// question, those that follow a paint), a click on the window, left or
// right, is refused as a second command is, with two short beeps. A click
// whose press came while a box was open is refused at its release too.
bool sousboite() { return entrees().encommande >= 1; }

std::int32_t traite(Fen f, const Message& m) {
  Principale& p = principale();
  Entrees& e = entrees();
  switch (m.msg) {
    case Msg::cree:
      if (p.marqueur == 2) {
        p.client = systeme().client(f);
        p.centre = {p.client.cx / 2, p.client.cy / 2};
        p.canevasprets = false;
        if (reglages().chro) systeme().minuterie(f, MINUTERIE, 200);
      }
      p.marqueur = 0;
      return 1;
    case Msg::detruit:
      if (p.genre != 2) return 0;
      systeme().arreteminuterie(f, MINUTERIE);
      liberecurseurs();
      systeme().quitte(0);
      return 0;
    case Msg::taille:
      if (m.param == TAILLE_ICONE) fixeiconique(true);
      else fixeiconique(false);
      return 0;
    case Msg::peint:
      if (p.genre == 2 && m.contexte != nullptr) peint(f, *m.contexte);
      return 1;
    case Msg::ferme: {
      if (p.genre != 2) return 0;
      // Save, Don't save or Cancel, from X, Ctrl+Q and the window's close
      // button alike. A save that fails has said so and keeps the game open:
      // nothing is lost.
      bool ferme;
      {
        EnCommande c;
        TenueChrono t;
        Chaine texte;
        const std::int32_t r = enregistreravant(textemessage(texte, 9).texte());
        ferme = r == REPONSE_NON || (r == REPONSE_OUI && enregistre());
      }
      if (ferme) systeme().detruitfenetre(f);
      return 0;
    }
    case Msg::effacefond: return 0;
    case Msg::curseur:
      e.souris = {m.x, m.y};
      // Behind an open box nothing changes: no tooltip, no cell label.
      if (sousboite()) bulle().cache();
      else bulle().suit(f, e.souris);
      return 1;
    case Msg::commande:
      commande(static_cast<std::int16_t>(m.param));
      if (!systeme().afocus(p.fen)) systeme().donnefocus(p.fen);
      return 0;
    case Msg::minuterie:
      if (m.param == MINUTERIE) etiquettechrono();
      if (m.param == MINUTERIEREFUS) finrefus();
      return 0;
    case Msg::mouvement: {
      const Point o = systeme().origineclient(f);
      sourisbouge({o.x + m.x, o.y + m.y});
      if (!sousboite()) {
        survole(f, {m.x, m.y});
        glissegauche({m.x, m.y});
      }
      return 0;
    }
    case Msg::gauchebas:
      bulle().cache();
      cachecurseur();
      appuigauche({m.x, m.y});
      p.gaucherefuse = sousboite();
      if (p.gaucherefuse) e.glissement = false;
      return 1;
    case Msg::gauchehaut:
      if (std::exchange(p.gaucherefuse, false) || sousboite()) bipsrefus();
      else clicgauche({m.x, m.y});
      return 1;
    case Msg::droitebas:
      cachecurseur();
      e.souris = {m.x, m.y};
      p.droitrefuse = sousboite();
      return 1;
    case Msg::droitehaut:
      if (std::exchange(p.droitrefuse, false) || sousboite()) bipsrefus();
      else clicdroit();
      return 0;
    case Msg::deplacement: cadrage().bouge(f); return 1;
    case Msg::touche: toucheclavier(m); return 0;
    case Msg::sortie: bulle().sort(); return 0;
  }
  return 0;
}

}  // namespace

Principale& principale() {
  static Principale p;
  return p;
}

std::int32_t procedure(Fen f, const Message& m) {
  Principale& p = principale();
  p.genre = static_cast<std::int16_t>(f == 0 ? 5 : (f == p.fen ? 2 : 0));
  const std::int32_t r = traite(f, m);

  Jeu& j = jeu();
  const auto invalide = [&] {
    if (j.aredessiner && p.genre == 2 && cadrage().placement == 0) {
      j.aredessiner = false;
      if (p.visible) systeme().invalide(p.fen);
    }
  };
  invalide();
  const bool icone = systeme().iconique(p.fen);
  if (icone != chronos().iconique()) fixeiconique(icone);
  touches();
  // A digit typed at the keyboard cursor plays once the poll chose it.
  if (curseurclavier().ajouer >= 0) {
    joueaucurseur();
    invalide();
  }
  return r;
}

}  // namespace tavlo
