// Starting programs and the required program name, with small shell scripts
// standing in for the game in a folder of their own, which is the current
// directory during each test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/services.h"
#include "platform/essai/systeme.h"
#include "support/programme.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;

// The headless window system (assurenom sleeps through it), and the test
// folder as the current directory.
class Installe : public ::testing::Test {
protected:
  void SetUp() override { installesysteme(&s); }
  void TearDown() override { installesysteme(nullptr); }
  SystemeEssai s;
};

class Processus : public tavlotest::DossierTemporaire<Installe> {
protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    avant_ = fs::current_path();
    fs::current_path(dossier());
  }
  void TearDown() override {
    fs::current_path(avant_);
    DossierTemporaire::TearDown();
  }

  // An executable shell script.
  std::string script(const std::string& nom, const std::string& corps,
                     fs::perms droits = fs::perms(0755)) {
    const std::string c = fichier(nom, "#!/bin/sh\n" + corps + "\n");
    fs::permissions(c, droits);
    return c;
  }
  std::string lis(const std::string& nom) const {
    std::ifstream f(chemin(nom), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // What a program started without waiting wrote, once it has.
  std::string attends(const std::string& nom) const {
    for (int i = 0; i < 500 && !fs::exists(chemin(nom)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return lis(nom);
  }
  // This test folder's "prog" is the running program.
  void programme(const std::string& nom = "prog") {
    initsysteme("T", chemin(nom).c_str(), "");
  }

private:
  fs::path avant_;
};

TEST_F(Processus, LanceHandsTheCommandLineOverWhole) {
  const std::string p = script("p", "printf '%s|%s' \"$#\" \"$1\" > sortie.txt");
  const struct {
    const char* ligne;
    std::string recu;
  } cas[] = {{"killexe=TAVLO-demo116", "1|killexe=TAVLO-demo116"},
             {"deux  mots", "1|deux  mots"},
             {"", "0|"},
             {nullptr, "0|"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.recu);
    EXPECT_TRUE(lance(p.c_str(), true, c.ligne));
    EXPECT_EQ(lis("sortie.txt"), c.recu);
  }
  // A bare name is taken in the current directory.
  EXPECT_TRUE(lance("p", true, "ici"));
  EXPECT_EQ(lis("sortie.txt"), "1|ici");
}

TEST_F(Processus, LanceFailsOnWhatCannotRun) {
  fichier("texte", "pas un programme\n");
  script("sansdroit", "true", fs::perms(0644));
  script("interprete", "", fs::perms(0755));
  fichier("interprete", "#!/nulle/part/sh\n");
  for (const char* p : {"absent", "texte", "sansdroit", "interprete", "", "/"}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(lance(p, true, "x"));
  }
  EXPECT_FALSE(lance(nullptr, true, "x"));
}

TEST_F(Processus, LanceKeepsThisProcesssFilesToItself) {
  const std::string ouvert = chemin("ouvert.txt");
  std::FILE* f = std::fopen(ouvert.c_str(), "w");
  ASSERT_NE(f, nullptr);
  script("p", "for f in /proc/$$/fd/*; do readlink \"$f\"; done > fds.txt");
  EXPECT_TRUE(lance("p", true, ""));
  std::fclose(f);
  const std::string fds = lis("fds.txt");
  EXPECT_FALSE(fds.empty());
  EXPECT_EQ(fds.find("ouvert.txt"), std::string::npos) << fds;
}

TEST_F(Processus, LancepuisquitteEndsOnlyWhenTheProgramStarted) {
  script("p", "printf '%s' \"$1\" > sortie.txt");
  EXPECT_EXIT(lancepuisquitte("p", "bonjour"), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(attends("sortie.txt"), "bonjour");
  // Still here to tell.
  EXPECT_FALSE(lancepuisquitte("absent", "bonjour"));
}

TEST_F(Processus, KillexeRemovesOnlyAnEarlierCopyOfTheProgram) {
  const struct {
    const char* arguments;
    const char* vise;  // the file named, which must go or stay
    bool efface;
  } cas[] = {
      {"killexe=old", "old", true},  // a copy of the program
      {"  KILLEXE=  old", "old", true},
      {"killexe=", "old", false},
      {"killexe=old extra", "old", false},
      {"xkillexe=old", "old", false},
      {"killexe=sous/old", "sous/old", false},
      {"killexe=@/old", "old", false},  // @: the absolute path of the folder
      {"killexe=prog", "prog", false},   // the program that runs
      {"killexe=lien", "lien", false},   // another name of it
      {"killexe=sous", "sous", false},   // a folder
      {"killexe=autre", "autre", false},        // its size, other bytes
      {"killexe=court", "court", false},        // its bytes but the last
      {"killexe=symbole", "symbole", false},    // a link to a copy
      {"killexe=prog.TXT", "prog.TXT", false},  // the settings, even holding its bytes
      {"killexe=saves.txt", "saves.txt", false},
      {"killexe=tube", "tube", false},  // a FIFO: not even waited for
  };
  // A FIFO that blocked the check would hang the test; end it instead.
  ::alarm(60);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.arguments);
    for (const char* nom : {"old", "sous/old", "autre", "court", "symbole", "copie", "prog.TXT",
                            "saves.txt", "tube"})
      fs::remove(chemin(nom));
    const std::string corps = script("prog", "true # le programme");
    std::string octets = lis("prog");
    fs::create_directories(chemin("sous"));
    for (const char* nom : {"old", "sous/old", "copie", "prog.TXT"}) fichier(nom, octets);
    fichier("saves.txt", "gv1:A=12\r\n");
    fs::create_symlink("copie", chemin("symbole"));
    octets.back() = 'X';
    fichier("autre", octets);
    octets.pop_back();
    fichier("court", octets);
    ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
    fs::remove(chemin("lien"));
    fs::create_hard_link(chemin("prog"), chemin("lien"));
    std::string arguments = c.arguments;
    if (const auto a = arguments.find('@'); a != std::string::npos)
      arguments.replace(a, 1, dossier().string());
    initsysteme("T", corps.c_str(), arguments.c_str());
    s.effacejournal();

    EXPECT_TRUE(assurenom("prog", true));
    EXPECT_EQ(fs::exists(fs::symlink_status(chemin(c.vise))), !c.efface);
    EXPECT_EQ(s.journal(), c.efface ? std::vector<std::string>{"dors 300"}
                                    : std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(chemin("prog")));
    EXPECT_TRUE(fs::exists(chemin("copie")));
  }
  ::alarm(0);
}

TEST_F(Processus, UnderItsRequiredNameTheProgramTouchesNoFile) {
  script("TAVLO-demo117", "true");
  programme("TAVLO-demo117");
  const auto avant = fs::last_write_time(chemin("TAVLO-demo117"));
  EXPECT_TRUE(assurenom("TAVLO-demo117", true));
  EXPECT_TRUE(assurenom("tavlo-demo117", true));  // ignoring case
  EXPECT_EQ(fs::last_write_time(chemin("TAVLO-demo117")), avant);
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier()), fs::directory_iterator()), 1);
  EXPECT_TRUE(s.journal().empty());
  // No suffix is added where programs have none.
  EXPECT_STREQ(suffixeexecutable, "");
}

TEST_F(Processus, ARenamedProgramCopiesItselfStartsTheCopyAndEnds) {
  script("prog", "printf '%s' \"$1\" > relance.txt", fs::perms(0750));
  programme();
  EXPECT_EXIT(assurenom("TAVLO-demo117", true), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(attends("relance.txt"), "killexe=prog");
  EXPECT_EQ(lis("TAVLO-demo117"), lis("prog"));
  EXPECT_EQ(fs::status(chemin("TAVLO-demo117")).permissions(), fs::perms(0750));
}

TEST_F(Processus, AProgramPlantedUnderTheRequiredNameNeverRuns) {
  // Someone else's program lies under the required name, and runs, so that
  // it cannot be opened for writing: the copy takes its name all the same,
  // and only the copy starts.
  fs::copy_file("/bin/sleep", chemin("TAVLO-demo117"));
  const pid_t etranger = ::fork();
  if (etranger == 0) {
    ::execl(chemin("TAVLO-demo117").c_str(), "TAVLO-demo117", "30", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(etranger, 0);
  // Running once its process bears the program's name.
  const std::string nomprocessus = "/proc/" + std::to_string(etranger) + "/comm";
  for (int i = 0; i < 500 && lis(nomprocessus).rfind("TAVLO", 0) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  script("prog", "printf '%s' \"$1\" > relance.txt");
  programme();
  EXPECT_EXIT(assurenom("TAVLO-demo117", true), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(attends("relance.txt"), "killexe=prog");
  EXPECT_EQ(lis("TAVLO-demo117"), lis("prog"));
  ::kill(etranger, SIGKILL);
  ::waitpid(etranger, nullptr, 0);
}

TEST_F(Processus, ALinkUnderTheRequiredNameIsReplacedNeverWrittenThrough) {
  // To a file elsewhere, and to a name elsewhere that does not exist yet.
  for (const char* vise : {"ailleurs/victime", "ailleurs/absent"}) {
    SCOPED_TRACE(vise);
    fs::remove_all(chemin("ailleurs"));
    fs::create_directories(chemin("ailleurs"));
    fichier("ailleurs/victime", "precieux\n");
    fs::permissions(chemin("ailleurs/victime"), fs::perms(0600));
    fs::remove(chemin("TAVLO-demo117"));
    fs::remove(chemin("relance.txt"));
    fs::create_symlink(vise, chemin("TAVLO-demo117"));
    script("prog", "printf '%s' \"$1\" > relance.txt");
    programme();
    EXPECT_EXIT(assurenom("TAVLO-demo117", true), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(attends("relance.txt"), "killexe=prog");
    EXPECT_FALSE(fs::is_symlink(chemin("TAVLO-demo117")));
    EXPECT_EQ(lis("TAVLO-demo117"), lis("prog"));
    EXPECT_EQ(lis("ailleurs/victime"), "precieux\n");
    EXPECT_EQ(fs::status(chemin("ailleurs/victime")).permissions(), fs::perms(0600));
    EXPECT_FALSE(fs::exists(chemin("ailleurs/absent")));
  }
}

TEST_F(Processus, ARequiredNameThatIsTheProgramItselfNeedsNothing) {
  // A link or another name of the running file: no copy, no start, and so
  // no endless chain of starts.
  for (const bool symbolique : {true, false}) {
    SCOPED_TRACE(symbolique);
    fs::remove(chemin("TAVLO-demo117"));
    script("prog", "printf '%s' \"$1\" > relance.txt");
    if (symbolique)
      fs::create_symlink("prog", chemin("TAVLO-demo117"));
    else
      fs::create_hard_link(chemin("prog"), chemin("TAVLO-demo117"));
    programme();
    EXPECT_EXIT(std::_Exit(assurenom("TAVLO-demo117", true) ? 7 : 8),
                ::testing::ExitedWithCode(7), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(chemin("relance.txt")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier()), fs::directory_iterator()), 2);
  }
}

TEST_F(Processus, WithoutARunnableCopyTheProgramGoesOnUnderItsName) {
  // A copy that cannot start: the interpreter it names is missing.
  fichier("prog", "#!/nulle/part/sh\n");
  fs::permissions(chemin("prog"), fs::perms(0755));
  programme();
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  EXPECT_TRUE(fs::exists(chemin("prog")));
  EXPECT_EQ(fs::status(chemin("TAVLO-demo117")).permissions(), fs::perms(0755));
  // Nothing of the attempt is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier()), fs::directory_iterator()), 2);

  // A folder under the required name stays, and nothing is started.
  fs::remove(chemin("TAVLO-demo117"));
  fs::create_directories(chemin("TAVLO-demo117"));
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  EXPECT_TRUE(fs::is_directory(chemin("TAVLO-demo117")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier()), fs::directory_iterator()), 2);
  fs::remove(chemin("TAVLO-demo117"));

  // No permission to copy: nothing happens.
  fs::remove(chemin("TAVLO-demo117"));
  EXPECT_FALSE(assurenom("TAVLO-demo117", false));
  EXPECT_FALSE(fs::exists(chemin("TAVLO-demo117")));
}

TEST_F(Processus, OnlyTheRunningProgramIsEverCopied) {
  // The program runs from elsewhere; the current directory holds another
  // file of the same name, which must not be copied, let alone started.
  fs::create_directories(chemin("ailleurs"));
  script("ailleurs/prog", "true");
  script("prog", "printf 'lance' > relance.txt");
  initsysteme("T", chemin("ailleurs/prog").c_str(), "");
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  initsysteme("T", "", "");
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  EXPECT_FALSE(assurenom("", true));
  EXPECT_FALSE(fs::exists(chemin("TAVLO-demo117")));
  EXPECT_FALSE(fs::exists(chemin("relance.txt")));
}

}  // namespace
}  // namespace tavlo
