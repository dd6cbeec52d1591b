// Starting programs and the required name on Windows, under Wine, with the
// helper program (aide.cpp) standing in for the game in a folder of its own,
// which is the current directory during each test.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dossier.h"
#include "platform/services.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;

class Processus : public tavlotest::DossierCourant {
protected:
  // The helper under this name in the test folder.
  static void place(const fs::path& nom) {
    fs::copy_file(tavlotest::dossierdutest() / "tavlo_aide.exe", nom,
                  fs::copy_options::overwrite_existing);
  }
  // The lines the helper wrote, once it wrote them (up to 20 s).
  static std::vector<std::string> rapport(int attente_ms = 20000) {
    for (int t = 0; t <= attente_ms; t += 100) {
      std::ifstream f("aide.txt", std::ios::binary);
      std::vector<std::string> lignes;
      for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lignes.push_back(l);
      }
      if (!lignes.empty()) return lignes;
      Sleep(100);
    }
    return {};
  }
};

TEST_F(Processus, TheLineReachesTheProgramWholeAndWaitingWaits) {
  // A name with a space and a Windows-1252 letter, in the current directory.
  place(L"aid\u00E9 1.exe");
  ASSERT_TRUE(lance("aid\xE9 1.exe", true, "dors  deux mots C:\\x"));
  // Waited for: the report is there at once, though the helper slept first.
  const auto lignes = rapport(0);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_TRUE(lignes[0].ends_with("/aid\xE9 1.exe")) << lignes[0];
  EXPECT_EQ(lignes[1], "dors  deux mots C:/x");
}

TEST_F(Processus, OnlyAProgramThatIsThereStarts) {
  EXPECT_FALSE(lance("absent.exe", true, ""));
  EXPECT_FALSE(lance("", true, ""));
  EXPECT_FALSE(lance(nullptr, true, ""));
  // A bare name is taken in the current directory, never searched for.
  EXPECT_FALSE(lance("cmd.exe", true, "/c exit"));
  EXPECT_FALSE(lance("aide", true, ""));  // no suffix added either
}

TEST_F(Processus, ARenamedProgramCopiesItselfToTheRequiredNameAndRemovesTheOld) {
  place("ancien.exe");
  // What lay under the required name is replaced, never started.
  std::ofstream("TAVLO-demo117.exe") << "pas un programme";
  ASSERT_TRUE(lance("ancien.exe", true, "assure"));
  const auto lignes = rapport();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_TRUE(lignes[0].ends_with("/TAVLO-demo117.exe")) << lignes[0];
  EXPECT_EQ(lignes[1], "killexe=ancien.exe");
  EXPECT_EQ(lignes[2], "requis");
  EXPECT_FALSE(fs::exists("ancien.exe"));
  EXPECT_EQ(fs::file_size("TAVLO-demo117.exe"),
            fs::file_size(tavlotest::dossierdutest() / "tavlo_aide.exe"));
  // No temporary copy is left beside it.
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << e.path();
}

TEST_F(Processus, ARequiredNameThatIsAlreadyThisProgramIsEnough) {
  place("ancien.exe");
  fs::create_hard_link("ancien.exe", "TAVLO-demo117.exe");
  ASSERT_TRUE(lance("ancien.exe", true, "assure"));
  const auto lignes = rapport();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_TRUE(lignes[0].ends_with("/ancien.exe")) << lignes[0];
  EXPECT_EQ(lignes[2], "requis");
  EXPECT_TRUE(fs::exists("ancien.exe"));
}

TEST_F(Processus, OnlyAnEarlierCopyOfTheProgramHereIsRemoved) {
  place("TAVLO-demo117.exe");
  const struct {
    const char* fichier;  // made before the start: a copy of the program, or a few bytes
    bool copie;
    const char* argument;
    bool efface;
  } cas[] = {
      {"victime.exe", true, "killexe=victime.exe", true},
      {"victime.exe", true, "killexe=VICTIME.EXE", true},
      // Another program, or a text file such as the settings, stays.
      {"victime.exe", false, "killexe=victime.exe", false},
      {"victime.txt", true, "killexe=victime.txt", false},
      // A drive-relative name is the same file when the current folder is on
      // that drive; a stream name reaches inside a file; a path, elsewhere.
      {"victime.exe", true, "killexe=C:victime.exe", false},
      {"victime.exe", true, "killexe=victime.exe:flux", false},
      {"victime.exe", true, "killexe=.\\victime.exe", false},
      {"TAVLO-demo117.exe", false, "killexe=TAVLO-demo117.exe", false},
  };
  for (const auto& c : cas) {
    fs::remove("victime.exe");
    fs::remove("victime.txt");
    if (c.copie)
      fs::copy_file("TAVLO-demo117.exe", c.fichier);
    else if (std::string(c.fichier) != "TAVLO-demo117.exe")
      std::ofstream(c.fichier) << "x";
    fs::remove("aide.txt");
    ASSERT_TRUE(lance("TAVLO-demo117.exe", true, c.argument)) << c.argument;
    const auto lignes = rapport();
    ASSERT_EQ(lignes.size(), 3u) << c.argument;
    EXPECT_EQ(lignes[2], "requis");
    EXPECT_EQ(!fs::exists(c.fichier), c.efface) << c.argument;
    EXPECT_TRUE(fs::exists("TAVLO-demo117.exe"));
  }
}

}  // namespace
}  // namespace tavlo
