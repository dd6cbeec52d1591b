// The single-game lock: held by one holder at a time, naming it, gone with
// its process however it ends, and letting the game run where there is
// nothing to lock with.
#include "platform/verrou.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "outils.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using Locking = tavlotest::DansDossier<>;

TEST_F(Locking, OneHolderAtATimeNamedInTheFile) {
  const std::string nom = chemin("jeu.lock");
  Verrou a, b;
  ASSERT_TRUE(a.prends(nom.c_str()));
  EXPECT_TRUE(a.tenu());
  EXPECT_EQ(lis("jeu.lock"), std::to_string(::getpid()) + "\n");
  // Another holder (another open of the file, as another process has) is refused and told who.
  EXPECT_FALSE(b.prends(nom.c_str()));
  EXPECT_FALSE(b.tenu());
  EXPECT_EQ(b.detenteur(), ::getpid());
  a.libere();
  EXPECT_TRUE(b.prends(nom.c_str()));
  EXPECT_EQ(b.detenteur(), 0);
}

TEST_F(Locking, GoesWithItsProcessWhenItIsKilled) {
  // The helper takes the lock on "jeu.lock" of its current folder, this one,
  // and waits to be killed, still holding it.
  tavlotest::Enfant aide(tavlotest::aide(), "verrou");
  ASSERT_TRUE(aide.demarre());
  const auto rapport = tavlotest::rapport();
  Verrou v;
  const bool libre = v.prends("jeu.lock");
  const std::int64_t detenteur = v.detenteur();
  aide.tue();
  ASSERT_EQ(rapport.size(), 3u);
  EXPECT_EQ(rapport[2], "tenu");
  EXPECT_FALSE(libre);
  EXPECT_EQ(detenteur, aide.numero());
  EXPECT_TRUE(v.prends("jeu.lock"));
  EXPECT_TRUE(v.tenu());
}

TEST_F(Locking, WithNothingToLockWithTheGameRunsUnguarded) {
  // A folder under the name, a folder where nothing can be made, no name.
  fs::create_directory(chemin("dossier.lock"));
  for (const std::string& nom : {chemin("dossier.lock"), chemin("absent/jeu.lock"), std::string()}) {
    SCOPED_TRACE(nom);
    Verrou v;
    EXPECT_TRUE(v.prends(nom.c_str()));
    EXPECT_FALSE(v.tenu());
  }
  EXPECT_TRUE(fs::is_directory(chemin("dossier.lock")));
}

TEST_F(Locking, GarbageInTheHoldersFileNamesNoOne) {
  const std::string nom = fichier("jeu.lock", "x12\n");
  Verrou a, b;
  ASSERT_TRUE(a.prends(nom.c_str()));
  std::ofstream(nom, std::ios::binary) << "x12\n";
  EXPECT_FALSE(b.prends(nom.c_str()));
  EXPECT_EQ(b.detenteur(), 0);
}

// A lock file that is another name of the player's own file is not the
// game's: neither written, nor truncated, nor locked; the game runs
// unguarded and is told so. Once the link is gone, the game makes its own.
TEST_F(Locking, AFileWithAnotherNameIsNeitherWrittenNorLocked) {
  const std::string notes = fichier("notes.txt", "mes notes\n");
  fs::create_hard_link(notes, chemin("jeu.lock"));
  Verrou a, b;
  EXPECT_TRUE(a.prends("jeu.lock"));
  EXPECT_FALSE(a.tenu());
  EXPECT_TRUE(a.etranger());
  EXPECT_EQ(lis(notes), "mes notes\n");
  EXPECT_TRUE(b.prends("jeu.lock"));
  EXPECT_TRUE(b.etranger());
  EXPECT_EQ(lis(notes), "mes notes\n");
  ASSERT_TRUE(fs::remove(chemin("jeu.lock")));
  EXPECT_TRUE(a.prends("jeu.lock"));
  EXPECT_TRUE(a.tenu());
  EXPECT_FALSE(a.etranger());
  EXPECT_EQ(lis(notes), "mes notes\n");
}

}  // namespace
}  // namespace tavlo
