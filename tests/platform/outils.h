// Test support of the platform's contract suites, shared by the cases every
// system runs and those of one system (posix/, windows/): the test's folder
// as the current directory, and the helper program (aide.cpp) that stands in
// for the game wherever a program is started.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/fichier.h"
#include "platform/services.h"
#include "support/processus.h"
#include "support/programme.h"

namespace tavlotest {

// A fresh folder that is the current directory during the test; a save
// hook a test set goes with it.
template <class Base = ::testing::Test>
class DansDossier : public DossierTemporaire<Base> {
protected:
  void SetUp() override {
    DossierTemporaire<Base>::SetUp();
    this->rendcourant();
  }
  void TearDown() override {
    tavlo::avantremplacement = nullptr;
    DossierTemporaire<Base>::TearDown();
  }
};

// Files in the test's folder.
class Fichiers : public DansDossier<> {
protected:
  // A path whose folder does not exist: nothing can be created there.
  std::string impossible() const { return chemin("absent/f.txt"); }

  // Every line up to and including the one that sets the end flag, with the
  // flag as returned.
  std::vector<std::pair<std::string, bool>> toutesleslignes(const std::string& nom) const {
    std::vector<std::pair<std::string, bool>> lignes;
    tavlo::Fichier f;
    bool fin = true;
    EXPECT_TRUE(tavlo::ouvrelecture(chemin(nom).c_str(), f, fin));
    EXPECT_FALSE(fin);
    tavlo::Chaine ligne("avant");
    while (!fin && lignes.size() < 100) {
      tavlo::lireligne(f, ligne, fin);
      lignes.emplace_back(ligne.texte(), fin);
    }
    return lignes;
  }
};

inline std::vector<std::string> items(const tavlo::ListeChaines& liste) {
  std::vector<std::string> v;
  for (const char* s : liste) v.emplace_back(s);
  return v;
}

// Program files end with this here.
inline std::string sfx() { return tavlo::suffixeexecutable; }

// The helper program, built beside the test program.
inline std::filesystem::path aide() { return dossierduprogramme() / ("tavlo_aide" + sfx()); }

// Copies the helper under nom (Windows-1252) into the current folder.
inline void placeaide(const std::string& nom) {
  std::filesystem::copy_file(aide(), chemin1252(nom),
                             std::filesystem::copy_options::overwrite_existing);
}

// The lines the helper wrote in "aide.txt" of the current folder, once it
// wrote them (waiting up to attente_ms); none when it did not.
inline std::vector<std::string> rapport(int attente_ms = 20000) {
  for (int t = 0;; t += 100) {
    std::ifstream f("aide.txt", std::ios::binary);
    std::vector<std::string> lignes;
    for (std::string l; std::getline(f, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lignes.push_back(l);
    }
    if (!lignes.empty() || t >= attente_ms) return lignes;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace tavlotest
