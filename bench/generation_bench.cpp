// How long a new grid takes to make, per size and shape family, from the
// recipe to the definition lines and the grade of every level (what the
// game waits for once the player says OK); and a hint on the largest size,
// at the start of level 7 and halfway through.
//   build/bench/generation_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/generation.h"
#include "core/indice.h"

namespace {

using namespace tavlo;

void BM_Genere(benchmark::State& etat) {
  const auto taille = static_cast<Taille>(etat.range(0));
  const auto famille = static_cast<Famille>(etat.range(1));
  std::uint32_t graine = 1;
  int cases = 0;
  for (auto _ : etat) {
    GrilleGeneree gg;
    if (genere({taille, famille, graine++}, gg) != ErreurGeneration::aucune) {
      etat.SkipWithError("no grid");
      return;
    }
    cases = gg.cases;
    benchmark::DoNotOptimize(gg.lignes.data());
  }
  etat.SetLabel(std::string(nomtaille(taille, true)) + " " + nomfamille(famille, true));
  etat.counters["cells"] = cases;
}
BENCHMARK(BM_Genere)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}})
    ->ArgNames({"size", "shape"})
    ->Unit(benchmark::kMillisecond);

// A band grid at level 7, optionally with its first half of cells filled
// from the solution.
struct Partie {
  std::unique_ptr<Grille> g = std::make_unique<Grille>();
  GrilleGeneree gg;
  explicit Partie(bool moitie) {
    genere({Taille::bande, Famille::bloc, 1}, gg);
    ListeChaines l;
    for (const std::string& d : gg.lignes) l.ajoutefin(d.c_str());
    g->setfromgrivecdef(l);
    g->fixeniveau(7);
    g->construit();
    if (moitie)
      for (std::int16_t i = 1; i <= gg.cases / 2; ++i) g->fixevaleur(i, gg.solution[static_cast<std::size_t>(i)]);
  }
};

void BM_IndiceBande(benchmark::State& etat) {
  Partie p(etat.range(0) != 0);
  for (auto _ : etat) benchmark::DoNotOptimize(indice(*p.g, p.gg.solution).cellule);
  etat.counters["cells"] = p.gg.cases;
}
BENCHMARK(BM_IndiceBande)->Arg(0)->Arg(1)->ArgName("half")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
