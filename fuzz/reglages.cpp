// Fuzz target: the settings file, loaded as at start-up, written back and
// read again. What the second reading gives is what the first gave (the
// times only while the stopwatch option keeps them), and a second save
// writes the same bytes: nothing a file holds is lost or changed by a save.
//
// The generated grid (its code, level, state, time and hints) is kept only
// with a code that reads, and is then written back as it was read.
//
// The file lives in a folder of its own, in memory when the system has one.
// The target itself writes and reads it with plain system calls into
// buffers kept from run to run: the settings' own reading and saving, which
// are what is fuzzed, are the dear part of a run.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/code.h"
#include "core/grille.h"
#include "propriete.h"
#include "settings/chargement.h"
#include "settings/reglages.h"

using tavlofuzz::verifie;

namespace {

class Temps : public tavlo::TempsGrilles {
public:
  std::map<int, std::int32_t> s;
  void remet(std::int16_t n, std::int32_t secondes) override { s[n] = secondes; }
  std::int32_t secondes(std::int16_t n) override { return s.count(n) ? s[n] : 0; }
};

struct Lu {
  std::int16_t grillecour, tca, gauche, haut;
  bool anglais, chro, cviz;
  std::vector<std::string> parties;
  std::map<int, std::int32_t> temps;
  std::string code;
  std::int16_t niveaugen;
  std::vector<std::int32_t> indices;
  bool operator==(const Lu&) const = default;
};

const std::string& fichier() {
  static const std::string chemin = [] {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : P_tmpdir;
    std::string modele = std::string(base) + "/tavlo-fuzz-XXXXXX";
    if (mkdtemp(modele.data()) == nullptr) std::abort();
    static const std::string dossier = modele;
    std::atexit([] { std::filesystem::remove_all(dossier); });
    return modele + "/TAVLO-demo117.TXT";
  }();
  return chemin;
}

// The whole file into cible (emptied first).
void contenu(std::string& cible) {
  cible.clear();
  const int fd = ::open(fichier().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char tampon[8192];
  for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) != 0;) {
    if (n < 0) std::abort();
    cible.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(fd);
}

void ecritentree(const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(fichier().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  for (std::size_t fait = 0; fait < size;) {
    const ssize_t n = ::write(fd, data + fait, size - fait);
    if (n <= 0) std::abort();
    fait += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

Lu lit(Temps& temps) {
  tavlo::Reglages& r = tavlo::reglages();
  r.remetdefauts();
  temps.s.clear();
  // Only the cell size is applied to it: one grid serves every reading.
  static tavlo::Grille g;
  tavlo::litreglages(g);
  Lu l{r.grillecour, r.tca,  r.gauche, r.haut, r.anglais, r.chro,
       r.cviz,       {},     temps.s,  r.code.texte(), r.niveaugen, {}};
  // Items past the grids are neither read nor kept; a missing item is empty.
  for (std::int16_t n = 1; n <= tavlo::grillegeneree(); ++n) {
    l.parties.emplace_back(r.partie(n));
    l.indices.push_back(r.indices[n]);
  }
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Temps temps;
  tavlo::reglages().temps = &temps;
  tavlo::reglages().nomfichier.affecte(fichier().c_str());
  ecritentree(data, size);

  const Lu premier = lit(temps);
  const std::int16_t generee = tavlo::grillegeneree();
  verifie(premier.grillecour >= 1 && premier.grillecour <= generee, "a grid is chosen");
  tavlo::Recette recette;
  const bool avecgrille = tavlo::decodecode(premier.code.c_str(), recette) == tavlo::ErreurCode::aucune;
  verifie(avecgrille || premier.code.empty(), "a code is kept only when it reads");
  verifie(avecgrille || premier.grillecour < generee, "the generated grid is played only with its code");
  verifie(avecgrille || (premier.parties.back().empty() && premier.indices.back() == 0),
          "no state or hints of a generated grid without its code");
  verifie(premier.niveaugen >= 1 && premier.niveaugen <= 7, "a level of a generated grid");
  for (const std::int32_t h : premier.indices)
    verifie(h >= 0 && h <= tavlo::INDICESMAX, "a count of hints in range");
  verifie(premier.tca == 40 || premier.tca == 50 || premier.tca == 60 || premier.tca == 70, "a known cell size");
  verifie(tavlo::ecritreglages(), "the settings are written");
  static std::string ecrit, reecrit;
  contenu(ecrit);

  const Lu second = lit(temps);
  // Every grid's time reads back, 0 for none; with the option off none is saved.
  Lu attendu = premier;
  attendu.temps.clear();
  for (std::int16_t n = 1; n <= generee; ++n) {
    const auto t = premier.temps.find(n);
    attendu.temps[n] = premier.chro && t != premier.temps.end() ? t->second : 0;
  }
  verifie(second == attendu, "a saved file reads back as it was read");
  verifie(tavlo::ecritreglages(), "the settings are written again");
  contenu(reecrit);
  verifie(reecrit == ecrit, "a second save writes the same file");
  return 0;
}
