// What the help pages cost. First, memory: the peak resident size of the
// process after the first paint of the grid (grid 1 at cell size 40, as the
// game starts), then after each of the nine pages has been shown once as the
// window shows it (an 800 x 600 paint in the page mode, then the page); the
// growth is the pages' share. Then time: turning to a page that has been
// shown before, the page alone and with the paint it comes in.
//
//   build/bench/pages_bench
//
// The memory figures are read from /proc/self/status (VmHWM, in MB) and are
// only meaningful in a build without sanitizers and when this runs first.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/grille.h"
#include "drawing/porteur.h"
#include "platform/dessin.h"
#include "rendering/affichage.h"
#include "rendering/canevas.h"
#include "rendering/peinture.h"
#include "rendering/tampons.h"
#include "settings/chargement.h"
#include "settings/crochets.h"
#include "shell/pages.h"

namespace {

using namespace tavlo;

double picmo() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::atof(ligne.c_str() + 6) / 1024.0;
  return 0;
}

// The game window: the grid, its canvas, its buffers and its client area.
struct Fenetre {
  Grille g;
  AffichageGrille a{g};
  Canevas c;
  Tampons t;
  ContexteSuivi ecran;
  Dimension client;

  Fenetre() {
    Chaine id;
    entreecatalogue(1, id);
    crochets().changetaille = [this](Grille&, std::int16_t taille) { changetaille(a, taille); };
    metgrille(id.texte(), g);
    changetaille(a, 40);
    appliquestyle(a, AffichageGrille::STYLE);
    g.construit();
    etataffichage.tca = 40;
    etataffichage.modeaff = MODE_JEU;
    std::int16_t gauche = 0, droite = 0, dessus = 0, dessous = 0;
    g.boite(gauche, droite, dessus, dessous);
    // The window's client area: the panel and the grid to its right.
    client = {80 + droite - gauche, std::max<std::int32_t>(500, dessus - dessous)};
    ecran = suivi(creecontexteimage(client.cx, client.cy));
    c.installe(*ecran, "ecran");
    c.setcentre(80 - gauche, dessus);
    peintgrille(t, *ecran, client, a, c, true);
  }

  // The page mode: the window at the page size, a paint, then the page.
  void page(std::int16_t n) {
    if (client.cx != LARGEURPAGE || client.cy != HAUTEURPAGE) {
      etataffichage.modeaff = MODE_PAGES;
      client = {LARGEURPAGE, HAUTEURPAGE};
      c.hdc = nullptr;
      ecran = suivi(creecontexteimage(client.cx, client.cy));
    }
    peintgrille(t, *ecran, client, a, c, true);
    c.hdc = ecran.get();
    dessinepage(n, c);
  }
};

Fenetre& fenetre() {
  static Fenetre f;
  return f;
}

void BM_MemoireDesNeufPages(benchmark::State& etat) {
  double grille = 0, pages = 0;
  for (auto _ : etat) {
    fenetre();
    grille = picmo();
    for (std::int16_t n = PREMIEREPAGE; n <= DERNIEREPAGE; ++n) fenetre().page(n);
    pages = picmo();
  }
  etat.counters["peak_grid_MB"] = grille;
  etat.counters["peak_pages_MB"] = pages;
  etat.counters["pages_MB"] = pages - grille;
}
BENCHMARK(BM_MemoireDesNeufPages)->Iterations(1)->Unit(benchmark::kMillisecond);

// The page drawn over the frame already on the window.
void BM_DessinePage(benchmark::State& etat) {
  Fenetre& f = fenetre();
  f.page(1);
  std::int16_t n = 1;
  for (auto _ : etat) {
    n = static_cast<std::int16_t>(n % DERNIEREPAGE + 1);
    dessinepage(n, f.c);
  }
}
BENCHMARK(BM_DessinePage)->Unit(benchmark::kMillisecond);

// The whole paint of a page turn: the frame from the buffers, then the page.
void BM_TourneLaPage(benchmark::State& etat) {
  Fenetre& f = fenetre();
  std::int16_t n = 1;
  for (auto _ : etat) {
    n = static_cast<std::int16_t>(n % DERNIEREPAGE + 1);
    f.page(n);
  }
}
BENCHMARK(BM_TourneLaPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
