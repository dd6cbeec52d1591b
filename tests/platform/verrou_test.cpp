// The single-game lock: held by one holder at a time, naming it, gone with
// its process however it ends, and never fooled into writing through a link
// or waiting on a pipe planted under its name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/verrou.h"
#include "support/programme.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using Locking = tavlotest::DossierTemporaire<>;

std::string contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST_F(Locking, OneHolderAtATimeNamedInTheFile) {
  const std::string nom = chemin("jeu.lock");
  Verrou a, b;
  ASSERT_TRUE(a.prends(nom.c_str()));
  EXPECT_TRUE(a.tenu());
  EXPECT_EQ(contenu(nom), std::to_string(::getpid()) + "\n");
  // Another holder (another open of the file, as another process has) is refused and told who.
  EXPECT_FALSE(b.prends(nom.c_str()));
  EXPECT_FALSE(b.tenu());
  EXPECT_EQ(b.detenteur(), ::getpid());
  a.libere();
  EXPECT_TRUE(b.prends(nom.c_str()));
  EXPECT_EQ(b.detenteur(), 0);
}

TEST_F(Locking, GoesWithItsProcessEvenWhenItDiesWithoutLettingGo) {
  const std::string nom = chemin("jeu.lock");
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    Verrou v;
    const char ok = v.prends(nom.c_str()) ? '1' : '0';
    if (::write(tube[1], &ok, 1) != 1) ::_exit(2);
    ::pause();  // killed below, still holding it
    ::_exit(0);
  }
  ::close(tube[1]);
  char ok = 0;
  ASSERT_EQ(::read(tube[0], &ok, 1), 1);
  ::close(tube[0]);
  ASSERT_EQ(ok, '1');
  Verrou v;
  EXPECT_FALSE(v.prends(nom.c_str()));
  EXPECT_EQ(v.detenteur(), enfant);
  ::kill(enfant, SIGKILL);
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  EXPECT_TRUE(v.prends(nom.c_str()));
}

TEST_F(Locking, PlantedNamesAreNeitherFollowedNorWaitedOn) {
  // A link to another file: that file is left as it was; the game runs unguarded.
  const std::string cible = fichier("precieux.txt", "ne pas toucher\n");
  const std::string lien = chemin("lien.lock");
  fs::create_symlink(cible, lien);
  Verrou v;
  EXPECT_TRUE(v.prends(lien.c_str()));
  EXPECT_FALSE(v.tenu());
  EXPECT_EQ(contenu(cible), "ne pas toucher\n");
  // A pipe: not waited on.
  const std::string tube = chemin("tube.lock");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  EXPECT_TRUE(v.prends(tube.c_str()));
  EXPECT_FALSE(v.tenu());
  // A folder where nothing can be made, and no name at all.
  EXPECT_TRUE(v.prends(chemin("absent/jeu.lock").c_str()));
  EXPECT_FALSE(v.tenu());
  EXPECT_TRUE(v.prends(""));
  // Garbage in the file of a holder reads as no one named.
  const std::string nom = fichier("jeu.lock", "x12\n");
  Verrou a, b;
  ASSERT_TRUE(a.prends(nom.c_str()));
  std::ofstream(nom, std::ios::binary) << "x12\n";
  EXPECT_FALSE(b.prends(nom.c_str()));
  EXPECT_EQ(b.detenteur(), 0);
}

}  // namespace
}  // namespace tavlo
