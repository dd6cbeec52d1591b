// Starting programs and the required program name, with small shell scripts
// standing in for the game in a folder of their own, which is the current
// directory during each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/services.h"
#include "platform/systeme_essai.h"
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

TEST_F(Processus, KillexeRemovesOnlyABareNameThatIsNotTheProgram) {
  const struct {
    const char* arguments;
    const char* vise;  // the file named, which must go or stay
    bool efface;
  } cas[] = {
      {"killexe=old", "old", true},
      {"  KILLEXE=  old", "old", true},
      {"killexe=", "old", false},
      {"killexe=old extra", "old", false},
      {"xkillexe=old", "old", false},
      {"killexe=sous/old", "sous/old", false},
      {"killexe=@/old", "old", false},  // @: the absolute path of the folder
      {"killexe=prog", "prog", false},   // the program that runs
      {"killexe=lien", "lien", false},   // another name of it
      {"killexe=sous", "sous", false},   // a folder
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.arguments);
    script("prog", "true");
    fichier("old", "x");
    fs::create_directories(chemin("sous"));
    fichier("sous/old", "x");
    fs::remove(chemin("lien"));
    fs::create_hard_link(chemin("prog"), chemin("lien"));
    std::string arguments = c.arguments;
    if (const auto a = arguments.find('@'); a != std::string::npos)
      arguments.replace(a, 1, dossier().string());
    initsysteme("T", chemin("prog").c_str(), arguments.c_str());
    s.effacejournal();

    EXPECT_TRUE(assurenom("prog", true));
    EXPECT_EQ(fs::exists(chemin(c.vise)), !c.efface);
    EXPECT_EQ(s.journal(), c.efface ? std::vector<std::string>{"dors 300"}
                                    : std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(chemin("prog")));
  }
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

TEST_F(Processus, WithoutARunnableCopyTheProgramGoesOnUnderItsName) {
  // A copy that cannot start: the interpreter it names is missing.
  fichier("prog", "#!/nulle/part/sh\n");
  fs::permissions(chemin("prog"), fs::perms(0755));
  programme();
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  EXPECT_TRUE(fs::exists(chemin("prog")));
  EXPECT_EQ(fs::status(chemin("TAVLO-demo117")).permissions(), fs::perms(0755));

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
