// What finding the changed tiles of a window's image costs after a paint:
// a frame of the largest grid's window at the largest cell size where one
// cell changed, as after a click.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gtk/internal/tuiles.h"

namespace {

void BM_TuilesChangees(benchmark::State& state) {
  const int largeur = 980, hauteur = 820, stride = 4 * largeur;
  std::vector<unsigned char> image(static_cast<std::size_t>(stride) * hauteur);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned char>(i * 7 / 5);
  tavlo::internal::Tuiles e;
  e.changes(image.data(), stride, largeur, hauteur);
  unsigned char n = 0;
  for (auto _ : state) {
    image[static_cast<std::size_t>(400) * stride + 4 * 500] = ++n;
    benchmark::DoNotOptimize(e.changes(image.data(), stride, largeur, hauteur));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(BM_TuilesChangees);

}  // namespace

BENCHMARK_MAIN();
