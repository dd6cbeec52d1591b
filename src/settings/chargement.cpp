// The catalogue, the built-in grid table and metgrille.
#include "settings/chargement.h"

#include "core/code.h"
#include "core/etatjeu.h"
#include "core/regles.h"
#include "platform/services.h"
#include "settings/crochets.h"
#include "settings/messages.h"
#include "settings/reglages.h"
#include "settings/textesstockes.h"
#include "text/nombres.h"
#include "text/texte.h"
#include "textes/grilles.h"

namespace tavlo {

Chargement::Chargement() {
  // The catalogue file may list its identifiers on one line or several;
  // either way the program sees one comma text.
  ListeChaines lignes;
  ajoutelignes(cherchetexte(textes::grilles, "catalogue"), lignes);
  Chaine ligne;
  for (const char* l : lignes) {
    ligne.affecte(l);
    otespaces(ligne.texte());
    if (ligne.estvide()) continue;
    if (catalogue.nonvide()) catalogue.ajoute(",");
    catalogue.ajoute(ligne.texte());
  }
}

Chargement& chargement() {
  static Chargement c;
  return c;
}

Crochets& crochets() {
  static Crochets c;
  return c;
}

void ajoutedefinition(const char* ligne, ListeChaines& defs) {
  Chaine reste(ligne);
  Chaine jeton;
  Chaine suffixe;
  while (reste.nonvide()) {
    jeton.extraitchamp(reste.texte());
    const char c = jeton.texte()[0];
    if (c == '%')
      suffixe.affecte(jeton.egale("%0") ? "" : jeton.texte());
    else if (c != '#' && c != 0)
      defs.ajoutefin2(jeton.texte(), suffixe.texte());
  }
}

bool estintegree(const char* id) {
  for (const GrilleIntegree& g : grillesintegrees)
    if (egalemaj(g.id, id)) return true;
  return false;
}

bool cherchegrille(const char* id) {
  Chargement& c = chargement();
  c.numversion = 117;
  c.nbgrilles = 5;
  for (const GrilleIntegree& g : grillesintegrees) {
    if (!egalemaj(g.id, id)) continue;
    ajoutelignes(cherchetexte(textes::grilles, g.id), c.brouillon);
    c.niveauforce = g.niveau;
    return true;
  }
  return false;
}

namespace {

// What metgrille and metgeneree do once the definition is built: the level
// state and size applied again, the level, the tables, the candidates.
void appliqueapreschargement(Grille& g, std::int16_t niveau) {
  // The level state and the size survive a build; applying them again makes
  // the level unresolved, so the next apply resolves it for this grid.
  g.fixepourcent(g.pourcentchoisi());
  const std::int16_t taille = g.taille();
  g.fixetaille(taille);
  appelle(crochets().changetaille, g, taille);

  if (niveau > 0) g.fixeniveau(niveau);
  g.assurecases();
  g.assurevoisins();
  recalculepossibles(g);
}

// The grid of r in chargement().generee, made unless it is there already;
// a failure leaves the one there.
ErreurGeneration fabriquegeneree(const Recette& r) {
  Chargement& c = chargement();
  if (c.generee.code == encodecode(r)) return ErreurGeneration::aucune;
  GrilleGeneree gg;
  const ErreurGeneration e = genere(r, gg);
  if (e != ErreurGeneration::aucune) return e;
  c.generee = std::move(gg);
  c.dernier.vide();
  return e;
}

// The end of a load: grid n in play, the window told, its saved state read
// and the history emptied.
void metenjeu(std::int16_t n, Grille& g) {
  const Crochets& k = crochets();
  reglages().grillecour = n;
  appelle(k.etiquettechrono);
  appelle(k.oubliedisposition);
  appelle(k.effacejalons);
  litetatjeu(g, reglages().partie(n));
  appelle(k.videhisto);
}

}  // namespace

void metgrille(const char* id, Grille& g) {
  Chargement& c = chargement();
  c.brouillon.efface();
  c.niveauforce = 0;
  c.style = 6;
  if (!cherchegrille(id)) {
    c.brouillon.efface();
    return;
  }
  c.defs.efface();
  g.nom.affecte(id);
  for (const char* ligne : c.brouillon) ajoutedefinition(ligne, c.defs);

  Chaine cle;
  cle.affecte2(id, ",");
  if (!c.dernier.egale(cle.texte())) {
    c.dernier.affecte(cle.texte());
    g.setfromgrivecdef(c.defs);
  }
  appliqueapreschargement(g, c.niveauforce);
  c.brouillon.efface();
}

ErreurGeneration metgeneree(const Recette& r, std::int16_t niveau, Grille& g) {
  Chargement& c = chargement();
  const std::string code = encodecode(r);
  Chaine cle;
  cle.affecte2(code.c_str(), ",");
  if (const ErreurGeneration e = fabriquegeneree(r); e != ErreurGeneration::aucune) return e;
  if (!c.dernier.egale(cle.texte())) {
    c.defs.efface();
    for (const std::string& l : c.generee.lignes) c.defs.ajoutefin(l.c_str());
    c.dernier.affecte(cle.texte());
    g.setfromgrivecdef(c.defs);
  }
  c.niveauforce = 0;
  c.style = 6;
  g.nom.affecte(code.c_str());
  appliqueapreschargement(g, static_cast<std::int16_t>(borne(niveau, 1, 7)));
  return ErreurGeneration::aucune;
}

bool recettegardee(Recette& r) {
  return decodecode(reglages().code.texte(), r) == ErreurCode::aucune;
}

ErreurGeneration chargegeneree(const Recette& recette, std::int16_t niveau, bool neuve, Grille& g) {
  const Crochets& k = crochets();
  Reglages& r = reglages();
  appelle(k.occupe);
  // Made before anything changes, so that a failure leaves the game as it was.
  const ErreurGeneration e = fabriquegeneree(recette);
  if (e == ErreurGeneration::aucune) {
    const std::int16_t n = grillegeneree();
    appelle(k.avantchargement);
    metgeneree(recette, niveau, g);
    r.code.affecte(chargement().generee.code.c_str());
    r.niveaugen = static_cast<std::int16_t>(borne(niveau, 1, 7));
    if (neuve) {
      r.metpartie(n, "");
      r.indices[n] = 0;
    }
    metenjeu(n, g);
  }
  appelle(k.appliquestyle, g, chargement().style);
  appelle(k.desoccupe);
  return e;
}

void entreecatalogue(std::int16_t n, Chaine& cible) {
  Chaine reste(chargement().catalogue);
  otechamps(reste.texte(), static_cast<std::int16_t>(n > 1 ? n - 1 : 0));
  cible.extraitchamp(reste.texte());
}

bool chargegrille(std::int16_t n, const char* id, bool confirme, Grille& g) {
  const Crochets& k = crochets();
  Reglages& r = reglages();
  appelle(k.occupe);
  Chaine ident(id);
  const bool generee = n == grillegeneree();
  if (ident.estvide()) {
    if (generee) ident.affecte(r.code.texte());
    else entreecatalogue(n, ident);
  }
  Recette recette;
  bool oui = generee ? decodecode(ident.texte(), recette) == ErreurCode::aucune
                     : entre(n, 1, chargement().nbgrilles) && estintegree(ident.texte());
  if (oui && confirme) {
    appelle(k.chronoactif, false);
    Chaine q;
    textemessage(q, n == r.grillecour ? 5 : 4, generee ? ident.texte() : texteentier(n));
    oui = question(q.texte(), ICONE_QUESTION);
  }
  // A generated grid that cannot be made again loads nothing.
  if (oui && generee) oui = fabriquegeneree(recette) == ErreurGeneration::aucune;
  if (oui) {
    appelle(k.avantchargement);
    if (generee) metgeneree(recette, r.niveaugen, g);
    else metgrille(ident.texte(), g);
    metenjeu(n, g);
  }
  appelle(k.appliquestyle, g, chargement().style);
  appelle(k.chronoactif, true);
  appelle(k.desoccupe);
  return oui;
}

void appliquetca(std::int16_t taille, Grille& g) {
  g.fixetaille(taille);
  appelle(crochets().changetaille, g, taille);
  chargement().tailleappliquee = taille;
  appelle(crochets().oubliedisposition);
}

}  // namespace tavlo
