// Test support of the platform's contract suites, shared by the cases every
// system runs and those of one system (posix/, windows/): the test's folder
// as the current directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/fichier.h"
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

}  // namespace tavlotest
