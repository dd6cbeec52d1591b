// tavlo-pages: draws the nine help pictures and writes them as the table of
// bitmaps the game carries (run at build time; see src/shell/CMakeLists.txt).
//
//   tavlo-pages --header images/pages.h --source pages.cpp [--png DIR]
//
// --png also writes each page as composed (pageN.png) and as the game shows
// it, shrunk back from the stored picture (pageN-vue.png), for looking at.
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "drawing/bmp.h"
#include "encodage.h"
#include "planche.h"
#include "platform/dessin.h"

namespace {

using namespace tavlo;
using namespace tavlo::planches;

bool ecrit(const std::string& chemin, const std::string& contenu) {
  std::ofstream f(chemin, std::ios::binary);
  f << contenu;
  return static_cast<bool>(f);
}

bool png(const std::vector<Couleur>& pixels, std::int32_t l, std::int32_t h,
         const std::string& chemin) {
  const Objet b = creebitmappixels(l, h, pixels.data());
  const bool ok = ecrispng(b, chemin.c_str());
  detruitobjet(b);
  return ok;
}

int usage() {
  std::cerr << "usage: tavlo-pages --header FILE --source FILE [--png DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string entete, source, dossier;
  for (int k = 1; k < argc; ++k) {
    const bool suite = k + 1 < argc;
    if (std::strcmp(argv[k], "--header") == 0 && suite)
      entete = argv[++k];
    else if (std::strcmp(argv[k], "--source") == 0 && suite)
      source = argv[++k];
    else if (std::strcmp(argv[k], "--png") == 0 && suite)
      dossier = argv[++k];
    else
      return usage();
  }
  if (entete.empty() || source.empty()) return usage();

  std::vector<std::vector<std::uint8_t>> fichiers;
  for (int n = 1; n <= NBPLANCHES; ++n) {
    const std::vector<Couleur> pixels = dessine(n);
    const Indexee grand =
        agrandit(indexe(pixels, LARGEUR, HAUTEUR), LARGEURSTOCKEE, HAUTEURSTOCKEE);
    fichiers.push_back(encodebmp(grand));
    if (!dossier.empty()) {
      const std::string base = dossier + "/page" + std::to_string(n);
      PixelsBmp vue;
      if (!png(pixels, LARGEUR, HAUTEUR, base + ".png") ||
          !litbmpreduit(fichiers.back(), {LARGEUR, HAUTEUR}, vue) ||
          !png(vue.pixels, vue.largeur, vue.hauteur, base + "-vue.png")) {
        std::cerr << "tavlo-pages: cannot write " << base << ".png\n";
        return 1;
      }
    }
  }
  if (!ecrit(entete, planches::entete("pages", fichiers.size())) ||
      !ecrit(source, planches::source("pages", fichiers))) {
    std::cerr << "tavlo-pages: cannot write " << entete << " or " << source << "\n";
    return 1;
  }
  return 0;
}
