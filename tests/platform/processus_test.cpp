// Starting programs and the required program name on real files and
// processes, the same on every system. The helper program (aide.cpp) stands
// in for the game wherever a program really starts; plain files do where
// the program only has to be there. The test's folder is the current
// directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "outils.h"
#include "platform/services.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using tavlotest::chemin1252;
using tavlotest::placeaide;
using tavlotest::Processus;
using tavlotest::rapport;
using tavlotest::sfx;

TEST_F(Processus, LanceHandsTheLineOverWholeAndWaits) {
  // A name with a space and a Windows-1252 letter, by its full path and as a
  // bare name, which is taken in the current directory.
  const std::string nom = "aid\xE9 1" + sfx();
  placeaide(nom);
  const struct {
    const char* ligne;
    std::string recu;
  } cas[] = {{"dors  deux mots C:\\x", "dors  deux mots C:/x"},
             {"deux  mots", "deux  mots"},
             {"", ""},
             {nullptr, ""}};
  for (const std::string& programme : {plein(nom), nom}) {
    for (const auto& c : cas) {
      SCOPED_TRACE(programme + " " + c.recu);
      fs::remove("aide.txt");
      ASSERT_TRUE(lance(programme.c_str(), true, c.ligne));
      // Waited for: the report is there at once, though with "dors" the
      // helper slept first.
      const auto lignes = rapport(0);
      ASSERT_EQ(lignes.size(), 2u);
      EXPECT_TRUE(lignes[0].ends_with("/" + nom)) << lignes[0];
      EXPECT_EQ(lignes[1], c.recu);
    }
  }
}

TEST_F(Processus, LanceFailsOnWhatCannotRun) {
  fichier("texte" + sfx(), "pas un programme\n");
  for (const std::string& p : {"absent" + sfx(), std::string(), "texte" + sfx()}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(lance(p.c_str(), true, "x"));
    EXPECT_FALSE(lance(p.c_str(), true, ""));
  }
  EXPECT_FALSE(lance(nullptr, true, "x"));
  EXPECT_FALSE(lance(nullptr, true, ""));
  // Still here to tell.
  EXPECT_FALSE(lancepuisquitte(("absent" + sfx()).c_str(), "bonjour"));
}

TEST_F(Processus, KillexeRemovesOnlyAnEarlierCopyOfTheProgram) {
  verifiekillexe({
      {"killexe=old", "old", true},  // a copy of the program
      {"  KILLEXE=  old", "old", true},
      {"killexe=", "old", false},
      {"killexe=old extra", "old", false},
      {"xkillexe=old", "old", false},
      {"killexe=sous/old", "sous/old", false},
      {"killexe=@/old", "old", false},  // @: the absolute path of the folder
      {"killexe=prog" + sfx(), "prog" + sfx(), false},  // the program that runs
      {"killexe=lien", "lien", false},  // another name of it
      {"killexe=sous", "sous", false},  // a folder
      {"killexe=autre", "autre", false},  // its size, other bytes
      {"killexe=court", "court", false},  // its bytes but the last
      {"killexe=x", "x", false},  // a few bytes
      {"killexe=prog.TXT", "prog.TXT", false},  // the settings, even holding its bytes
      {"killexe=copie.txt", "copie.txt", false},
      {"killexe=saves.txt", "saves.txt", false},
  });
}

TEST_F(Processus, OnlyAnEarlierCopyOfTheProgramHereIsRemoved) {
  // Through the helper itself, started under the required name.
  const std::string victime = "victime" + sfx(), requis = "TAVLO-demo117" + sfx();
  verifieancien({
      {victime, true, "killexe=" + victime, true},
      // Another program, or a text file such as the settings, stays.
      {victime, false, "killexe=" + victime, false},
      {"victime.txt", true, "killexe=victime.txt", false},
      {requis, false, "killexe=" + requis, false},
  });
}

TEST_F(Processus, UnderItsRequiredNameTheProgramTouchesNoFile) {
  const std::string requis = "TAVLO-demo117" + sfx();
  fichier(requis, "le programme\n");
  programme(requis);
  const auto avant = fs::last_write_time(chemin(requis));
  EXPECT_TRUE(assurenom("TAVLO-demo117", true));
  EXPECT_TRUE(assurenom("tavlo-demo117", true));  // ignoring case
  EXPECT_EQ(fs::last_write_time(chemin(requis)), avant);
  EXPECT_EQ(noms(), std::vector<std::string>{requis});
  EXPECT_TRUE(s.journal().empty());
}

TEST_F(Processus, ARenamedProgramCopiesItselfStartsTheCopyAndEnds) {
  const std::string ancien = "ancien" + sfx(), requis = "TAVLO-demo117" + sfx();
  placeaide(ancien);
  // What lies under the required name is replaced, never started.
  fichier(requis, "pas un programme");
  tavlotest::Enfant aide(dossier() / ancien, "assure");
  ASSERT_TRUE(aide.demarre());
  EXPECT_EQ(aide.attends(), 0);
  // The copy reports, started with the old name to remove, which is gone.
  const auto lignes = rapport();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_TRUE(lignes[0].ends_with("/" + requis)) << lignes[0];
  EXPECT_EQ(lignes[1], "killexe=" + ancien);
  EXPECT_EQ(lignes[2], "requis");
  EXPECT_FALSE(fs::exists(ancien));
  EXPECT_EQ(lis(requis), lis(tavlotest::aide()));
  // No temporary copy is left beside it.
  EXPECT_EQ(noms(), (std::vector<std::string>{requis, "aide.txt"}));
}

TEST_F(Processus, ARequiredNameThatIsTheProgramItselfNeedsNothing) {
  // Another name of the running file: no copy, no start, and so no endless
  // chain of starts.
  placeaide("ancien" + sfx());
  fs::create_hard_link("ancien" + sfx(), "TAVLO-demo117" + sfx());
  verifiedejarequis();
}

TEST_F(Processus, WithoutACopyInPlaceTheProgramGoesOnUnderItsName) {
  const std::string prog = "prog" + sfx(), requis = "TAVLO-demo117" + sfx();
  fichier(prog, "le programme\n");
  programme(prog);
  // A folder under the required name stays, and nothing is started.
  fs::create_directories(chemin(requis));
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  EXPECT_TRUE(fs::is_directory(chemin(requis)));
  EXPECT_EQ(noms(), (std::vector<std::string>{requis, prog}));
  fs::remove(chemin(requis));

  // No permission to copy: nothing happens.
  EXPECT_FALSE(assurenom("TAVLO-demo117", false));
  EXPECT_FALSE(fs::exists(chemin(requis)));
}

TEST_F(Processus, OnlyTheRunningProgramIsEverCopied) {
  // The program runs from elsewhere; the current directory holds another
  // program of the same name, which must not be copied, let alone started.
  const std::string prog = "prog" + sfx();
  fs::create_directories(chemin("ailleurs"));
  fichier("ailleurs/" + prog, "le programme\n");
  placeaide(prog);
  programme("ailleurs/" + prog);
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  initsysteme("T", "", "");
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  EXPECT_FALSE(assurenom("", true));
  EXPECT_FALSE(fs::exists(chemin("TAVLO-demo117" + sfx())));
  EXPECT_FALSE(fs::exists(chemin("aide.txt")));
}

}  // namespace
}  // namespace tavlo
