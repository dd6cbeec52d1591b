// The grids of the catalogue built from their definitions: what loading one
// costs the game (and the definition fuzz target, twice per input) from the
// definition lines to the tables, positions, level, lines and neighbours.
// The stored texts are decoded and split into lines once, outside the timing.
//   build-bench/bench/catalogue_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/grille.h"
#include "settings/chargement.h"
#include "text/listechaines.h"

namespace {

using namespace tavlo;

// Definition lines and level of catalogue entry n, as metgrille reads them.
struct Definition {
  std::string id;
  std::int16_t niveau = 0;
  ListeChaines lignes;
};

void litdefinition(std::int16_t n, Definition& d) {
  Chaine id;
  entreecatalogue(n, id);
  d.id = id.texte();
  Chargement& c = chargement();
  c.brouillon.efface();
  if (!cherchegrille(id.texte())) return;
  d.niveau = c.niveauforce;
  for (const char* ligne : c.brouillon) ajoutedefinition(ligne, d.lignes);
  c.brouillon.efface();
}

void construit(const Definition& d, Grille& g) {
  g.setfromgrivecdef(d.lignes);
  g.fixeniveau(d.niveau);
  g.construit();
  g.assurevoisins();
}

// Catalogue entry range(0), 1..5.
void BM_GrilleDuCatalogue(benchmark::State& etat) {
  Definition d;
  litdefinition(static_cast<std::int16_t>(etat.range(0)), d);
  if (d.lignes.estvide()) {
    etat.SkipWithError("no such catalogue entry");
    return;
  }
  std::int64_t cases = 0, groupes = 0;
  for (auto _ : etat) {
    Grille g;
    construit(d, g);
    cases = g.nbcases();
    groupes = g.nbgroupes();
    benchmark::DoNotOptimize(g.voisin(1, 0));
  }
  etat.SetLabel(d.id);
  etat.counters["cells"] = static_cast<double>(cases);
  etat.counters["groups"] = static_cast<double>(groupes);
}
BENCHMARK(BM_GrilleDuCatalogue)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The five one after the other, in one Grille as the game reloads it.
void BM_CatalogueEntier(benchmark::State& etat) {
  Definition d[5];
  for (std::int16_t n = 1; n <= 5; ++n) litdefinition(n, d[n - 1]);
  Grille g;
  std::int64_t cases = 0;
  for (auto _ : etat) {
    cases = 0;
    for (const Definition& def : d) {
      construit(def, g);
      cases += g.nbcases();
    }
    benchmark::DoNotOptimize(g.voisin(1, 0));
  }
  etat.counters["cells"] = static_cast<double>(cases);
}
BENCHMARK(BM_CatalogueEntier)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
