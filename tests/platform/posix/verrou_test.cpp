// The single-game lock never fooled by what POSIX systems let a name be: a
// link planted under it is not followed, a pipe is not waited on, another
// user's file is not taken for the game's own.
#include "platform/verrou.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
  EXPECT_TRUE(v.etranger());
  EXPECT_EQ(lis(cible), "ne pas toucher\n");
  // A pipe: not waited on.
  const std::string tube = chemin("tube.lock");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  EXPECT_TRUE(v.prends(tube.c_str()));
  EXPECT_FALSE(v.tenu());
  EXPECT_FALSE(v.etranger());
}

// Another user's lock file in a shared folder, even one its owner's game
// holds, neither keeps this user's game out nor is written by it.
TEST_F(Locking, AnotherUsersFileIsIgnoredEvenWhileHeld) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const std::string nom = fichier("jeu.lock", "4242\n");
  ASSERT_EQ(::chown(nom.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(nom.c_str(), 0666), 0);
  const int tenu = ::open(nom.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(tenu, 0);
  ASSERT_EQ(::flock(tenu, LOCK_EX | LOCK_NB), 0);
  Verrou v;
  EXPECT_TRUE(v.prends(nom.c_str()));
  EXPECT_FALSE(v.tenu());
  EXPECT_TRUE(v.etranger());
  EXPECT_EQ(v.detenteur(), 0);
  ::close(tenu);
  EXPECT_EQ(lis(nom), "4242\n");
}

}  // namespace
}  // namespace tavlo
