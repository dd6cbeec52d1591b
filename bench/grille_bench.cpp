// How long a large grid takes from its definition lines to the first
// candidate computation: the work a grid load does before the first paint.
#include <benchmark/benchmark.h>

#include <string>

#include "core/grille.h"
#include "core/regles.h"
#include "text/listechaines.h"

namespace {

using namespace tavlo;

// Thirty complete groups in a zigzag, each one step from the last (A, then B,
// then A...), so that each shares two cells with its predecessor only: the
// most cells thirty overlapping groups can cover, with partial groups all
// along both sides.
void zigzag(ListeChaines& lignes, int groupes) {
  std::string chemin;
  for (int i = 0; i < groupes; ++i) {
    lignes.ajoutefin(("X" + chemin).c_str());
    chemin += (i % 2 == 0) ? "A" : "B";
  }
}

void BM_ChargeGrandeGrille(benchmark::State& etat) {
  ListeChaines lignes;
  zigzag(lignes, 30);
  std::int64_t cases = 0;
  for (auto _ : etat) {
    Grille g;
    g.setfromgrivecdef(lignes);
    g.construit();
    g.assurevoisins();
    recalculepossibles(g);
    cases = g.nbcases();
    benchmark::DoNotOptimize(g.possibles(1));
  }
  etat.counters["cells"] = static_cast<double>(cases);
}
BENCHMARK(BM_ChargeGrandeGrille)->Unit(benchmark::kMillisecond);

// n complete groups that touch no other, on a square of centres three steps
// apart (A and B): every group has its own ring of empty triangles (all of
// them outside, reached through the gaps), its own outline and lines, and
// the names grow as long as n groups can make them.
//   build-bench/bench/grille_bench --benchmark_filter=GroupesIsoles
void isoles(ListeChaines& lignes, int groupes) {
  int cote = 1;
  while (cote * cote < groupes) ++cote;
  for (int i = 0; i < groupes; ++i) {
    const std::string a(static_cast<std::size_t>(3 * (i % cote)), 'A');
    const std::string b(static_cast<std::size_t>(3 * (i / cote)), 'B');
    lignes.ajoutefin(("X" + a + b).c_str());
  }
}

// From the definition to everything the first paint draws: lists, tables,
// positions, lines, holes and exterior.
void BM_GroupesIsoles(benchmark::State& etat) {
  ListeChaines lignes;
  isoles(lignes, static_cast<int>(etat.range(0)));
  std::int64_t cases = 0, trous = 0;
  for (auto _ : etat) {
    Grille g;
    g.setfromgrivecdef(lignes);
    g.construit();
    g.assuretrous();
    cases = g.nbcases();
    trous = g.trous().nombre();
    benchmark::DoNotOptimize(g.exterieur().nombre());
  }
  etat.counters["cells"] = static_cast<double>(cases);
  etat.counters["holes"] = static_cast<double>(trous);
}
BENCHMARK(BM_GroupesIsoles)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
