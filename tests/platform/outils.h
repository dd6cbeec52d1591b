// Test support of the platform's contract suites, shared by the cases every
// system runs and those of one system (posix/, windows/): the test's folder
// as the current directory, and the helper program (aide.cpp) that stands in
// for the game wherever a program is started.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/essai/systeme.h"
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

  // The full path of nom, a Windows-1252 name, as the program under test
  // writes it.
  std::string plein(const std::string& nom) const {
    return texte1252(this->dossier() / chemin1252(nom));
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

// The headless window system: assurenom sleeps through it, and boxes are
// answered by it.
class AvecSysteme : public ::testing::Test {
protected:
  void SetUp() override { tavlo::installesysteme(&s); }
  void TearDown() override { tavlo::installesysteme(nullptr); }
  tavlo::SystemeEssai s;
};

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

// Starting programs and the required name: the test folder as the current
// directory, the headless window system installed.
class Processus : public DansDossier<AvecSysteme> {
protected:
  // This test folder's file nom is the running program.
  void programme(const std::string& nom) { tavlo::initsysteme("T", chemin(nom).c_str(), ""); }

  // Arguments after "killexe=", each with the file they name and whether
  // it must go.
  struct Killexe {
    std::string arguments;  // "@" stands for the folder's full path
    std::string vise;
    bool efface;
  };
  // For each case, a folder that holds the running program "prog" (with
  // the system's suffix) and, around it, files that are or are not earlier
  // copies of it (autres adds its own); then assurenom("prog") in this
  // process, with the case's arguments, must remove the file aimed at after
  // its wait, and only when the case says so.
  void verifiekillexe(const std::vector<Killexe>& cas, const std::function<void()>& autres = {}) {
    namespace fs = std::filesystem;
    const std::string prog = "prog" + sfx();
    for (const Killexe& c : cas) {
      SCOPED_TRACE(c.arguments);
      for (const std::string& nom : noms()) fs::remove_all(chemin(nom));
      std::string octets = "le programme\n" + std::string(100000, 'p');
      fichier(prog, octets);
      fs::create_directories(chemin("sous"));
      // Copies of it, under other names: one elsewhere, settings-like names.
      for (const char* nom : {"old", "sous/old", "copie", "prog.TXT", "copie.txt"}) fichier(nom, octets);
      fichier("saves.txt", "gv1:A=12\r\n");
      fichier("x", "x");
      octets.back() = 'X';
      fichier("autre", octets);  // its size, other bytes
      octets.pop_back();
      fichier("court", octets);  // its bytes but the last
      fs::create_hard_link(chemin(prog), chemin("lien"));  // another name of it
      if (autres) autres();
      std::string arguments = c.arguments;
      if (const auto a = arguments.find('@'); a != std::string::npos)
        arguments.replace(a, 1, dossier().string());
      tavlo::initsysteme("T", chemin(prog).c_str(), arguments.c_str());
      s.effacejournal();

      EXPECT_TRUE(tavlo::assurenom("prog", true));
      EXPECT_EQ(fs::exists(fs::symlink_status(chemin(c.vise))), !c.efface);
      EXPECT_EQ(s.journal(), c.efface ? std::vector<std::string>{"dors 300"}
                                      : std::vector<std::string>{});
      EXPECT_TRUE(fs::exists(chemin(prog)));
      EXPECT_TRUE(fs::exists(chemin("copie")));
    }
  }

  // The helper lies as "ancien" (with the system's suffix) and the required
  // name already names its file: started to take that name, it says it runs
  // under it, and neither copies nor starts anything.
  void verifiedejarequis() {
    const std::string ancien = "ancien" + sfx(), requis = "TAVLO-demo117" + sfx();
    ASSERT_TRUE(tavlo::lance(ancien.c_str(), true, "assure"));
    const auto lignes = rapport();
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_TRUE(lignes[0].ends_with("/" + ancien)) << lignes[0];
    EXPECT_EQ(lignes[1], "assure");
    EXPECT_EQ(lignes[2], "requis");
    EXPECT_EQ(noms(), (std::vector<std::string>{requis, "aide.txt", ancien}));
  }

  // A file made before the helper starts under the required name with an
  // argument, and whether the helper's start removes it.
  struct Ancien {
    std::string fichier;
    bool copie;  // a copy of the program, or a few bytes
    std::string argument;
    bool efface;
  };
  // The same rule through real programs: the helper, under the required
  // name, started with "killexe=" and a name, removes only an earlier copy
  // of itself from the current folder.
  void verifieancien(const std::vector<Ancien>& cas) {
    namespace fs = std::filesystem;
    const std::string requis = "TAVLO-demo117" + sfx();
    placeaide(requis);
    for (const Ancien& c : cas) {
      SCOPED_TRACE(c.argument);
      for (const char* nom : {"aide.txt", "victime.txt"}) fs::remove(nom);
      fs::remove(chemin1252("victime" + sfx()));
      if (c.copie)
        fs::copy_file(requis, chemin1252(c.fichier));
      else if (c.fichier != requis)
        std::ofstream(chemin1252(c.fichier)) << "x";
      ASSERT_TRUE(tavlo::lance(requis.c_str(), true, c.argument.c_str()));
      const auto lignes = rapport();
      ASSERT_EQ(lignes.size(), 3u);
      EXPECT_EQ(lignes[2], "requis");
      EXPECT_EQ(!fs::exists(chemin1252(c.fichier)), c.efface);
      EXPECT_TRUE(fs::exists(requis));
    }
  }
};

}  // namespace tavlotest
