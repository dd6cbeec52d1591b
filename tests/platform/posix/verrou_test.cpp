// The single-game lock never fooled by what POSIX systems let a name be: a
// link planted under it is not followed, a pipe is not waited on.
#include "platform/verrou.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "../outils.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using Locking = tavlotest::DansDossier<>;

TEST_F(Locking, PlantedNamesAreNeitherFollowedNorWaitedOn) {
  // A link to another file: that file is left as it was; the game runs unguarded.
  const std::string cible = fichier("precieux.txt", "ne pas toucher\n");
  const std::string lien = chemin("lien.lock");
  fs::create_symlink(cible, lien);
  Verrou v;
  EXPECT_TRUE(v.prends(lien.c_str()));
  EXPECT_FALSE(v.tenu());
  EXPECT_EQ(lis(cible), "ne pas toucher\n");
  // A pipe: not waited on.
  const std::string tube = chemin("tube.lock");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  EXPECT_TRUE(v.prends(tube.c_str()));
  EXPECT_FALSE(v.tenu());
}

}  // namespace
}  // namespace tavlo
