// What the program learns at start on Windows where Windows-1252 falls
// short: a path it cannot write is no path at all.
#include <gtest/gtest.h>

#include "../outils.h"

namespace tavlo {
namespace {

using Depart = tavlotest::DansDossier<>;

TEST_F(Depart, APathWindows1252CannotWriteIsUnknown) {
  // A wrong path would make assurenom copy or compare another file.
  std::filesystem::copy_file(tavlotest::aide(), L"\u03B1.exe");
  tavlotest::Enfant aide(dossier() / L"\u03B1.exe");
  ASSERT_TRUE(aide.demarre());
  EXPECT_EQ(aide.attends(), 0);
  const auto lignes = tavlotest::rapport(0);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], "");
}

}  // namespace
}  // namespace tavlo
