// Starting programs and the required name where Windows reads names its own
// way: no search and no suffix for a bare name, names equal whatever their
// case, and drive and stream colons, through the helper program started
// under the required name.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavlo
