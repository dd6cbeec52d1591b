// How long a settings file far beyond what a list can hold takes to read,
// sort and query: 50 000 key=value lines, of which the list keeps 32 767.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/fichier.h"
#include "text/listechaines.h"

namespace {

using namespace tavlo;

// Keys in random order, with a few repeated in another case, as a file
// edited by hand might hold them. Written once, removed at exit.
struct FichierLong {
  FichierLong() {
    std::ofstream f(chemin, std::ios::binary);
    std::mt19937 hasard(7);
    for (int i = 0; i < 50000; ++i) {
      const unsigned k = hasard() % 40000;
      f << (k % 7 == 0 ? "GV" : "gv") << k << "=" << hasard() << ",12,3\r\n";
    }
  }
  ~FichierLong() {
    std::error_code ec;
    std::filesystem::remove(chemin, ec);
  }
  const std::string chemin = (std::filesystem::temp_directory_path() /
                              ("tavlo-listes-bench-" + std::to_string(::getpid()) + ".txt"))
                                 .string();
};

std::string fichierlong() {
  static const FichierLong f;
  return f.chemin;
}

void BM_ChargeLong(benchmark::State& etat) {
  const std::string chemin = fichierlong();
  for (auto _ : etat) {
    ListeChaines l;
    charge(l, chemin.c_str());
    benchmark::DoNotOptimize(l.nombre());
  }
}
BENCHMARK(BM_ChargeLong)->Unit(benchmark::kMillisecond);

void BM_TrieLong(benchmark::State& etat) {
  const std::string chemin = fichierlong();
  ListeChaines source;
  charge(source, chemin.c_str());
  for (auto _ : etat) {
    etat.PauseTiming();
    ListeChaines l;
    l.ajouteliste(source);
    etat.ResumeTiming();
    l.trie();
    benchmark::DoNotOptimize(l.element(1));
  }
}
BENCHMARK(BM_TrieLong)->Unit(benchmark::kMillisecond);

// What start-up does with the file: read it, sort it, look up a handful of
// keys (one of them absent, which walks the whole list).
void BM_ChargeTrieLitcle(benchmark::State& etat) {
  const std::string chemin = fichierlong();
  for (auto _ : etat) {
    ListeChaines l;
    charge(l, chemin.c_str());
    l.trie();
    Chaine valeur;
    for (const char* cle : {"gv1", "gv39999", "tca", "anglais", "chro", "absente"})
      benchmark::DoNotOptimize(l.litcle(cle, valeur));
  }
}
BENCHMARK(BM_ChargeTrieLitcle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
