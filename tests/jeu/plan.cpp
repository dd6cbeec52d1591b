// The game's start-up on the headless window system, read back as a plan of
// the window the player sees.
#include "plan.h"

#include <unistd.h>

#include "core/regles.h"
#include "core/solveur.h"
#include "platform/gtk/systeme.h"
#include "platform/essai/systeme.h"
#include "shell/clavier.h"
#include "shell/demarrage.h"
#include "shell/fenetreprincipale.h"
#include "shell/jeu.h"
#include "shell/panneau.h"

namespace jeutest {

using namespace tavlo;

namespace {

// Snapshots window f on the test system: its outer frame, optional outline, the client origin's
// offset inside the frame, every visible control's frame, the centre of the first visible button
// for each command id, and the client pixels.
Vue vue(const SystemeEssai& s, Fen f) {
  Vue v;
  const SystemeEssai::Fenetre* w = s.fenetre(f);
  v.cadre = w->cadre;
  v.formee = w->forme.has_value();
  v.forme = w->forme.value_or(Region());
  const Point o = s.origineclient(f);
  // Storing the offset from the frame lets Vue::ecran turn a client point into a screen pixel by
  // adding the frame position back.
  v.bx = o.x - w->cadre.x;
  v.by = o.y - w->cadre.y;
  // Only command ids 1 to 38 are scanned.
  for (std::int16_t id = 1; id <= 38; ++id)
    for (const SystemeEssai::Controle* k : s.controles(f, id)) {
      if (!k->visible) continue;
      v.controles.push_back(k->cadre);
      if (k->genre == GenreControle::bouton && !v.boutons.contains(id))
        v.boutons[id] = {k->cadre.x + k->cadre.largeur / 2, k->cadre.y + k->cadre.hauteur / 2};
    }
  v.client = s.client(f);
  for (int y = 0; y < v.client.cy; ++y)
    for (int x = 0; x < v.client.cx; ++x) {
      const Couleur c = s.pixel(f, x, y);  // red in the low byte
      // Swaps the low and high bytes so red lands on top: 0x00332211 becomes 0x00112233.
      v.image.push_back(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    }
  return v;
}

void grille(Plan& p) {
  Grille& g = jeu().grille;
  const Canevas& c = principale().grille;
  // One extra slot so that cell i sits at index i and index 0 stays unused.
  const auto n = static_cast<std::size_t>(g.nbcases()) + 1;
  p.centres.assign(n, {});
  p.valeurs.assign(n, 0);
  p.fixes.assign(n, false);
  p.permis.assign(n, 0);
  std::vector<std::int16_t> donnees(n, 0);
  // Recomputes the possible values first, so estpermis below reflects the current givens.
  recalculepossibles(g);
  for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Client y grows downward while grid y is subtracted from the canvas origin, so the grid's y
    // axis points up.
    p.centres[k] = {c.origx() + g.xdecase(i), c.origy() - g.ydecase(i)};
    p.valeurs[k] = g.valeur(i);
    p.fixes[k] = g.estfixe(i);
    // Only givens reach the solver; every other cell stays 0.
    if (g.estfixe(i)) donnees[k] = g.valeur(i);
    for (std::int16_t v = 1; v <= 6; ++v)
      if (estpermis(g, i, v)) p.permis[k] |= 1u << (v - 1);
  }
  p.solution = Plateau(g).resous(donnees).valeurs;
  p.centrale = casecentrale(g);
  p.fleches.assign(n, {});
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    for (int k = 0; k < 4; ++k)
      p.fleches[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
          deplacecurseur(g, i, TOUCHE_GAUCHE + k);
  for (std::int16_t k = 1; k <= g.nbpoints(); ++k) {
    const char* nom = g.points().element(k);
    Repere r = g.grand();
    const Point q{r.xde(nom), r.yde(nom)};
    // Keeps a lattice point only if no cell covers it and the vertex found there is point k
    // itself.
    if (g.caseen(q.x, q.y) == 0 && g.sommeten(q.x, q.y) == k) p.sommets.push_back({c.origx() + q.x, c.origy() - q.y});
  }
  const Palette& pal = panneau().pal;
  for (int i = 0; i < Palette::NBTRIANGLES; ++i) p.palette[Palette::chiffrede(i)] = pal.interieurs[i];
}

}  // namespace

Plan planjeu(const std::filesystem::path& dossier) {
  namespace fs = std::filesystem;
  const fs::path avant = fs::current_path();
  // In a copy of the folder's settings: the game may be running in the
  // folder itself, which it holds, and a second game there never starts.
  const fs::path copie = fs::temp_directory_path() / ("tavlo-plan-copie-" + std::to_string(::getpid()));
  // Clears any copy left by an earlier run under the same process id.
  fs::remove_all(copie);
  fs::create_directories(copie);
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().extension() == ".TXT") fs::copy_file(e.path(), copie / e.path().filename());
  fs::current_path(copie);
  Plan p;
  {
    SystemeEssai s;
    s.fixeecran({1280, 1024});
    s.fixebordures(SystemeGtk::bord, SystemeGtk::bord + SystemeGtk::bandeau);
    installesysteme(&s);
    remetjeu();
    // If start-up fails, p keeps its default views and empty tables.
    if (tavlo::demarre(0, nullptr, false)) {
      const Fen f = principale().fen;
      // Pumping events lets the first paint finish before the snapshot.
      s.pompe();
      p.debut = vue(s, f);
      grille(p);
      s.cliquebouton(f, 24);  // "?"
      s.pompe();
      p.pages = vue(s, f);
      s.cliquebouton(f, 23);  // "R"
      s.pompe();
      p.retour = vue(s, f);
    }
    // Resets the game and uninstalls s while s still exists, so nothing keeps pointing at it after
    // the block.
    remetjeu();
    installesysteme(nullptr);
  }
  // Leaves the copy before deleting it.
  fs::current_path(avant);
  fs::remove_all(copie);
  return p;
}

}  // namespace jeutest
