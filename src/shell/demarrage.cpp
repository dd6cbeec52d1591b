// Start-up order and the message loop.
#include "shell/demarrage.h"

#include <memory>

#include "drawing/pointeurs.h"
#include "platform/services.h"
#include "platform/verrou.h"
#include "rendering/affichage.h"
#include "settings/crochets.h"
#include "settings/chargement.h"
#include "settings/messages.h"
#include "settings/reglages.h"
#include "shell/bulle.h"
#include "shell/cadrage.h"
#include "shell/choix.h"
#include "shell/clavier.h"
#include "shell/chronos.h"
#include "shell/commandes.h"
#include "shell/curseurs.h"
#include "shell/fenetreprincipale.h"
#include "shell/fenetretitre.h"
#include "shell/jeu.h"
#include "shell/panneau.h"
#include "shell/refus.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

// The stopwatches as the settings file reads and writes them.
class TempsChronos final : public TempsGrilles {
public:
  void remet(std::int16_t n, std::int32_t secondes) override {
    chronos()[n].raz();
    chronos()[n].ajoutesec(secondes);
  }
  std::int32_t secondes(std::int16_t n) override { return chronos()[n].secondes(); }
};

TempsChronos temps;

// Held while the game runs in its folder.
Verrou verrou;

// Boxes shown before the settings are read speak the desktop's language.
void enlanguedubureau(Reglages& r) {
  r.anglais = !bureaufrancais();
  systeme().langueboites(r.anglais);
}

// One game per data folder: two would each keep their own copy of the
// settings, and the last save would drop what the other saved. A second
// start brings the running game to the front instead (waiting a little for
// a game that is itself starting) and leaves the settings file alone; when
// that game shows no window here (on another display, say), the player is
// told where it runs rather than left with nothing. A lock file that is not
// the game's own is left alone, and the player told.
bool seuldansledossier(Reglages& r) {
  Chaine nom, t;
  nom.affecte2(r.titre.texte(), ".lock");
  for (int essai = 0; essai < 30; ++essai) {
    if (verrou.prends(nom.texte())) {
      if (verrou.etranger()) {
        enlanguedubureau(r);
        message(texteverrouetranger(t, nom.texte()).texte(), ICONE_EXCLAMATION);
      }
      return true;
    }
    if (systeme().premierplan(verrou.detenteur())) return false;
    systeme().dors(100);
  }
  enlanguedubureau(r);
  message(textedejalance(t, verrou.detenteur()).texte(), ICONE_INFORMATION);
  return false;
}

// What loading a grid and changing the cell size do to the window.
void branchecrochets() {
  Crochets& c = crochets();
  c.occupe = [] { occupe(); };
  c.desoccupe = [] { desoccupe(); };
  c.chronoactif = [](bool oui) { fixeactif(oui); };
  c.avantchargement = [] {
    etataffichage.modeaff = MODE_JEU;
    const Reglages& r = reglages();
    fentitre().place(static_cast<std::int16_t>(r.gauche + 180), static_cast<std::int16_t>(r.haut + 180));
    fentitre().montre(true);
    principale().tampons.liberetout();
  };
  c.etiquettechrono = [] { etiquettechrono(); };
  c.oubliedisposition = [] { jeu().dispositionok = false; };
  c.effacejalons = [] {
    for (std::int16_t& k : jeu().jalons) k = 0;
  };
  c.videhisto = [] { jeu().historique.videhisto(); };
  c.appliquestyle = [](Grille&, std::int16_t style) { appliquestyle(jeu().affichage, style); };
  // The passes read the cell size step from the display state: it follows
  // the size the grid takes.
  c.changetaille = [](Grille&, std::int16_t taille) {
    changetaille(jeu().affichage, taille);
    etataffichage.tca = taille;
  };
}

void echec(const char* texte) {
  systeme().boite(texte, "Error!", BOITE_OK | ICONE_EXCLAMATION | BOITE_SYSTEME);
}

template <class T>
void renouvelle(T& objet) {
  std::destroy_at(&objet);
  std::construct_at(&objet);
}

}  // namespace

void remetjeu() {
  renouvelle(jeu());
  renouvelle(principale());
  renouvelle(panneau());
  renouvelle(bulle());
  renouvelle(cadrage());
  renouvelle(entrees());
  renouvelle(fentitre());
  renouvelle(chronos());
  renouvelle(reglages());
  etataffichage = EtatAffichage{};
  renouvelle(pointeurs());
  chargement().dernier.vide();
  remetchoix();
  renouvelle(curseurclavier());
  refus() = {};
  verrou.libere();
}

bool demarre(int argc, char** argv, bool renomme) {
  Principale& p = principale();
  Cadrage& c = cadrage();
  Jeu& j = jeu();
  Reglages& r = reglages();
  c.placement = 0;

  branchecrochets();
  metgrille("X", j.grille);  // nothing loaded: sets the edition and the grid count
  if (argc > 0 && argv != nullptr)
    initsysteme(r.titre.texte());
  else
    initsysteme(r.titre.texte(), "", "");
  if (renomme) {
    Chaine nom;
    nom.numerote("TAVLO-demo#", chargement().numversion);
    assurenom(nom.texte(), true);
  }
  if (!seuldansledossier(r)) return false;

  FenTitre& t = fentitre();
  t.prepare();
  t.edition = chargement().numversion;
  t.dimensions(400, 150, rvb(153, 153, 255));
  if (!t.cree()) return false;

  for (bool& a : etataffichage.fleches.actives) a = false;
  p.conseilfleches = true;
  j.casecour = 1;
  appliquetca(r.tca, j.grille);
  p.tamponsafaire = true;
  etataffichage.modeaff = MODE_VIDE;
  j.chiffre = 1;
  r.temps = &temps;
  litreglages(j.grille);
  systeme().langueboites(r.anglais);
  pointeurs().etat.chiffre = j.chiffre;

  t.place(static_cast<std::int16_t>(r.gauche + 180), static_cast<std::int16_t>(r.haut + 180));
  t.montre(true);

  if (!systeme().enregistreclasse("DemoTAVLO")) {
    echec("Window Registration Failed!");
    return false;
  }
  Bulle& b = bulle();
  if (!b.enregistre()) return false;
  b.decalage = {25, 0};

  const Cadre cadre = c.rectangle();
  p.marqueur = 2;
  const Fen f = systeme().creefenetre(GenreFenetre::principale, r.titre.texte(), cadre, procedure);
  if (f != 0) systeme().active(f, true);
  p.fen = f;
  t.proprietaire = f;
  panneau().textesbulles();
  creecurseurs();
  if (f != 0) systeme().montre(f, Montrer::cache);
  if (f == 0) {
    echec("Window Creation Failed!");
    return false;
  }
  c.decalages(f);
  ++c.placement;
  c.placefenetre();
  --c.placement;

  // A generated grid that cannot be made again (it always can, from a code
  // the settings reader accepted) gives way to the first grid.
  if (!chargegrille(r.grillecour, "", false, j.grille)) chargegrille(1, "", false, j.grille);
  appliquetca(r.tca, j.grille);
  const Region vide;
  systeme().forme(f, &vide);
  c.appliquee = vide;
  c.formee = true;
  j.dispositionok = true;

  p.controlesok = true;
  p.visible = true;
  c.placefenetre();
  panneau().creepanneau(f, Montrer::montre);
  creecurseurs();
  p.pret = true;
  // The stopwatch label shows the time from the first frame on, not only
  // from the timer's first tick.
  etiquettechrono();
  return true;
}

int lancejeu(int argc, char** argv) {
  if (!demarre(argc, argv, true)) return 0;
  return systeme().boucle();
}

}  // namespace tavlo
