// Starting programs and the required name where Windows reads names its own
// way: no search and no suffix for a bare name, names equal whatever their
// case, and drive and stream colons, through the helper program started
// under the required name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../outils.h"
#include "platform/services.h"

namespace tavlo {
namespace {

using tavlotest::Processus;

TEST_F(Processus, ProgramFilesEndWithExe) { EXPECT_STREQ(suffixeexecutable, ".exe"); }

TEST_F(Processus, ABareNameIsNeitherSearchedForNorGivenASuffix) {
  tavlotest::placeaide("aide.exe");
  // cmd.exe is on the search path, not in the current directory.
  EXPECT_FALSE(lance("cmd.exe", true, "/c exit"));
  EXPECT_FALSE(lance("aide", true, ""));
  EXPECT_TRUE(lance("aide.exe", true, ""));
}

TEST_F(Processus, KillexeNamesAreReadAsWindowsReadsThem) {
  verifieancien({
      {"victime.exe", true, "killexe=VICTIME.EXE", true},
      // A drive-relative name is the same file when the current folder is on
      // that drive; a stream name reaches inside a file; a path, elsewhere.
      {"victime.exe", true, "killexe=C:victime.exe", false},
      {"victime.exe", true, "killexe=victime.exe:flux", false},
      {"victime.exe", true, "killexe=.\\victime.exe", false},
  });
}

// Windows opens a name without the dots and spaces that end it: such a
// name is judged as the file it opens, so that the settings are never
// taken for an old copy of the program.
TEST_F(Processus, KillexeNamesAreJudgedAsTheFilesWindowsOpens) {
  verifiekillexe({
      {"killexe=prog.TXT.", "prog.TXT", false},
      {"killexe=prog.TXT. .", "prog.TXT", false},
      {"killexe=copie.txt...", "copie.txt", false},
      {"killexe=prog.exe.", "prog.exe", false},
      {"killexe=...", "old", false},
      {"killexe=old..", "old", true},
  });
}

// What starts killed while copying the program under its required name
// left beside it goes at the next start, and only that: names of that
// shape, not one that a start still copying has open.
TEST_F(Processus, AStartRemovesOnlyTheCopiesThatKilledStartsLeft) {
  const std::string requis = "TAVLO-demo117.exe";
  fichier(requis, "le programme\n");
  programme(requis);
  fichier(requis + ".~0a1b2c3d", std::string(100000, 'p'));
  const std::vector<std::string> gardes = {requis, requis + ".~00c0ffee", requis + ".~0a1b2c3",
                                           requis + ".~0a1b2c3g", "autre.exe.~0a1b2c3d"};
  for (std::size_t k = 1; k < gardes.size(); ++k) fichier(gardes[k], "a moi\n");
  HANDLE tenu = CreateFileW(L"TAVLO-demo117.exe.~00c0ffee", GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(tenu, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(assurenom("TAVLO-demo117", true));
  EXPECT_EQ(noms(), gardes);
  CloseHandle(tenu);
  EXPECT_TRUE(assurenom("TAVLO-demo117", true));
  EXPECT_EQ(noms(), (std::vector<std::string>{requis, requis + ".~0a1b2c3", requis + ".~0a1b2c3g",
                                              "autre.exe.~0a1b2c3d"}));
}

}  // namespace
}  // namespace tavlo
