// Starting programs and the required name where POSIX systems have more to
// get wrong: the line as one argument, scripts and permission bits, open
// descriptors, links and pipes under a name, a running program under the
// required name. Small shell scripts stand in for the game here; the test's
// folder is the current directory.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../outils.h"
#include "platform/services.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using tavlotest::placeaide;
using tavlotest::Processus;
using tavlotest::rapport;

// An executable shell script under nom in the current directory; its full path.
std::string script(const std::string& nom, const std::string& corps,
                   fs::perms droits = fs::perms(0755)) {
  std::ofstream(nom, std::ios::binary) << "#!/bin/sh\n" + corps + "\n";
  fs::permissions(nom, droits);
  return fs::absolute(nom).string();
}

// What a program started without waiting wrote in the current directory,
// once it has.
std::string attends(const std::string& nom) {
  for (int i = 0; i < 500 && !fs::exists(nom); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream f(nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST_F(Processus, LanceGivesTheLineAsOneArgument) {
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

TEST_F(Processus, LanceFailsOnAScriptThatCannotRun) {
  script("sansdroit", "true", fs::perms(0644));
  script("interprete", "", fs::perms(0755));
  fichier("interprete", "#!/nulle/part/sh\n");
  for (const char* p : {"sansdroit", "interprete", "/"}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(lance(p, true, "x"));
  }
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

TEST_F(Processus, LancepuisquitteEndsOnceTheProgramStarted) {
  script("p", "printf '%s' \"$1\" > sortie.txt");
  EXPECT_EXIT(lancepuisquitte("p", "bonjour"), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(attends("sortie.txt"), "bonjour");
}

TEST_F(Processus, KillexeRemovesNoLinkAndWaitsOnNoPipe) {
  // A FIFO that blocked the check would hang the test; end it instead.
  ::alarm(60);
  verifiekillexe({{"killexe=symbole", "symbole", false},  // a link to a copy
                  {"killexe=tube", "tube", false}},       // a FIFO: not even waited for
                 [this] {
                   fs::create_symlink("copie", chemin("symbole"));
                   ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
                 });
  ::alarm(0);
}

TEST_F(Processus, ProgramFilesHaveNoSuffix) { EXPECT_STREQ(suffixeexecutable, ""); }

TEST_F(Processus, TheCopyKeepsThePermissionBits) {
  placeaide("ancien");
  fs::permissions("ancien", fs::perms(0750));
  ASSERT_TRUE(lance("ancien", true, "assure"));
  const auto lignes = rapport();
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[1], "killexe=ancien");
  EXPECT_EQ(fs::status("TAVLO-demo117").permissions(), fs::perms(0750));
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
  programme("prog");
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
    programme("prog");
    EXPECT_EXIT(assurenom("TAVLO-demo117", true), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(attends("relance.txt"), "killexe=prog");
    EXPECT_FALSE(fs::is_symlink(chemin("TAVLO-demo117")));
    EXPECT_EQ(lis("TAVLO-demo117"), lis("prog"));
    EXPECT_EQ(lis("ailleurs/victime"), "precieux\n");
    EXPECT_EQ(fs::status(chemin("ailleurs/victime")).permissions(), fs::perms(0600));
    EXPECT_FALSE(fs::exists(chemin("ailleurs/absent")));
  }
}

TEST_F(Processus, ARequiredNameThatIsALinkToTheProgramNeedsNothing) {
  placeaide("ancien");
  fs::create_symlink("ancien", "TAVLO-demo117");
  verifiedejarequis();
}

TEST_F(Processus, WithoutARunnableCopyTheProgramGoesOnUnderItsName) {
  // A copy that cannot start: the interpreter it names is missing.
  fichier("prog", "#!/nulle/part/sh\n");
  fs::permissions(chemin("prog"), fs::perms(0755));
  programme("prog");
  EXPECT_FALSE(assurenom("TAVLO-demo117", true));
  EXPECT_TRUE(fs::exists(chemin("prog")));
  EXPECT_EQ(fs::status(chemin("TAVLO-demo117")).permissions(), fs::perms(0755));
  // Nothing of the attempt is left beside it.
  EXPECT_EQ(noms(), (std::vector<std::string>{"TAVLO-demo117", "prog"}));
}

// What starts killed while copying the program under its required name
// left beside it goes at the next start, and only that: plain files of this
// user, of exactly that name's shape, that no start still copying holds.
TEST_F(Processus, AStartRemovesOnlyTheCopiesThatKilledStartsLeft) {
  fichier("TAVLO-demo117", "le programme\n");
  programme("TAVLO-demo117");
  fichier("TAVLO-demo117.copie~a1B2c3", std::string(100000, 'p'));
  std::vector<std::string> gardes = {"TAVLO-demo117",
                                     "TAVLO-demo117.copie~EnCour",
                                     "TAVLO-demo117.copie~ab-def",
                                     "TAVLO-demo117.copie~abcdefg",
                                     "TAVLO-demo117.backup",
                                     "autre.copie~a1B2c3",
                                     "cible"};
  for (std::size_t k = 1; k < gardes.size(); ++k) fichier(gardes[k], "a moi\n");
  fs::create_symlink("cible", chemin("TAVLO-demo117.copie~LIEN00"));
  gardes.push_back("TAVLO-demo117.copie~LIEN00");
  if (::geteuid() == 0) {
    fichier("TAVLO-demo117.copie~Autre0", "a un autre\n");
    ASSERT_EQ(::chown(chemin("TAVLO-demo117.copie~Autre0").c_str(), 65534, 65534), 0);
    gardes.push_back("TAVLO-demo117.copie~Autre0");
  }
  std::sort(gardes.begin(), gardes.end());
  // One that a start still copying holds.
  const int tenu = ::open(chemin("TAVLO-demo117.copie~EnCour").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
  EXPECT_TRUE(assurenom("TAVLO-demo117", true));
  EXPECT_EQ(noms(), gardes);
  EXPECT_EQ(lis("cible"), "a moi\n");
  // Once that start is over, the next start takes it.
  ::close(tenu);
  EXPECT_TRUE(assurenom("TAVLO-demo117", true));
  gardes.erase(std::find(gardes.begin(), gardes.end(), "TAVLO-demo117.copie~EnCour"));
  EXPECT_EQ(noms(), gardes);
  EXPECT_TRUE(s.journal().empty());
}

}  // namespace
}  // namespace tavlo
