// File access where POSIX systems have more than files: FIFOs, devices and
// symbolic links are never read or written through, permission bits come
// along with a copy or a save, and a save killed at any moment leaves a
// whole file and nothing that the next save trips over (what a save killed
// before its rename leaves is in the shared suite).
#include "platform/fichier.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../outils.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using tavlotest::Fichiers;
using tavlotest::items;
using Replacement = Fichiers;

TEST_F(Fichiers, OnlyARegularFileIsRead) {
  // A read that never ended would hang the test: end it instead.
  ::alarm(60);
  // A FIFO whose writer never writes, devices that never end.
  ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
  const int ecrivain = ::open(chemin("tube").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(ecrivain, 0);
  fs::create_symlink("/dev/urandom", chemin("aleatoire"));
  fs::create_symlink("/dev/zero", chemin("zeros"));
  for (const char* nom : {"tube", "aleatoire", "zeros"}) {
    SCOPED_TRACE(nom);
    Fichier f;
    bool fin = true;
    EXPECT_FALSE(ouvrelecture(chemin(nom).c_str(), f, fin));
    ListeChaines l;
    EXPECT_FALSE(charge(l, chemin(nom).c_str()));
    EXPECT_TRUE(l.estvide());
    EXPECT_FALSE(existe(chemin(nom).c_str()));
  }
  ::close(ecrivain);

  // A file reads also through a link.
  fichier("petit.txt", "a\r\nb\r\n");
  fs::create_symlink("petit.txt", chemin("lien"));
  ListeChaines l;
  EXPECT_TRUE(charge(l, chemin("lien").c_str()));
  EXPECT_EQ(items(l), (std::vector<std::string>{"a", "b"}));
  ::alarm(0);
}

TEST_F(Fichiers, WritersNeverWriteThroughALink) {
  ::alarm(60);
  fs::create_directory(chemin("ailleurs"));
  fichier("ailleurs/cible", "precieux\r\n");
  fs::create_symlink("ailleurs/cible", chemin("lien"));
  fs::create_symlink("ailleurs/absent", chemin("pendant"));
  ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
  for (const char* nom : {"lien", "pendant", "tube"}) {
    SCOPED_TRACE(nom);
    Fichier f;
    EXPECT_FALSE(ouvreecriture(chemin(nom).c_str(), f));
    EXPECT_FALSE(ouvreajout(chemin(nom).c_str(), f));
  }
  EXPECT_EQ(lis("ailleurs/cible"), "precieux\r\n");
  EXPECT_FALSE(fs::exists(chemin("ailleurs/absent")));

  // A copy and a save replace the link itself.
  fichier("source", "neuf\r\n");
  copiefichier(chemin("source").c_str(), chemin("lien").c_str());
  ListeChaines l;
  l.ajoutefin("neuf");
  EXPECT_TRUE(sauve(l, chemin("pendant").c_str()));
  for (const char* nom : {"lien", "pendant"}) {
    EXPECT_FALSE(fs::is_symlink(chemin(nom)));
    EXPECT_EQ(lis(nom), "neuf\r\n");
  }
  EXPECT_EQ(lis("ailleurs/cible"), "precieux\r\n");
  EXPECT_FALSE(fs::exists(chemin("ailleurs/absent")));
  ::alarm(0);
}

TEST_F(Fichiers, CopiefichierKeepsThePermissionBits) {
  // A copied program stays a program: the bits come along, also over a file
  // that had others.
  fichier("source.txt", "neuf\r\n");
  fichier("dest.txt", "un contenu plus long\r\n");
  fs::permissions(chemin("source.txt"), fs::perms(0751));
  fs::permissions(chemin("dest.txt"), fs::perms(0600));
  copiefichier(chemin("source.txt").c_str(), chemin("dest.txt").c_str());
  EXPECT_EQ(lis("dest.txt"), "neuf\r\n");
  EXPECT_EQ(fs::status(chemin("dest.txt")).permissions(), fs::perms(0751));
  copiefichier(chemin("source.txt").c_str(), chemin("neuf.txt").c_str());
  EXPECT_EQ(fs::status(chemin("neuf.txt")).permissions(), fs::perms(0751));
}

TEST_F(Replacement, SauveKeepsThePermissionBits) {
  fichier("liste.txt", "ancien\r\n");
  fs::permissions(chemin("liste.txt"), fs::perms(0640));
  ListeChaines liste;
  liste.ajoutefin("neuf");
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  EXPECT_EQ(lis("liste.txt"), "neuf\r\n");
  EXPECT_EQ(fs::status(chemin("liste.txt")).permissions(), fs::perms(0640));

  // A new file gets what the process's file mask lets through.
  const mode_t masque = ::umask(022);
  EXPECT_TRUE(sauve(liste, chemin("nouveau.txt").c_str()));
  ::umask(masque);
  EXPECT_EQ(fs::status(chemin("nouveau.txt")).permissions(), fs::perms(0644));

  // A mask that takes the owner's own bits still leaves a file its program
  // reads back and writes again.
  const mode_t tout = ::umask(0777);
  EXPECT_TRUE(sauve(liste, chemin("prive.txt").c_str()));
  ::umask(tout);
  EXPECT_EQ(fs::status(chemin("prive.txt")).permissions(), fs::perms(0600));
}

TEST_F(Replacement, ASaveRemovesOnlyTheRemainsOfKilledSaves) {
  ListeChaines liste;
  liste.ajoutefin("neuf");
  // Left by a killed save; the player's own files, a link, a name of
  // another shape, a leftover of another file's saves.
  fichier("liste.txt.sauve~a1B2c3", "reste\r\n");
  fichier("liste.txt.backup", "a moi\r\n");
  fichier("liste.txt.sauve~abcdefg", "a moi\r\n");
  fichier("liste.txt.sauve~ab-def", "a moi\r\n");
  fichier("autre.txt.sauve~a1B2c3", "a moi\r\n");
  fichier("cible", "a moi\r\n");
  fs::create_symlink("cible", chemin("liste.txt.sauve~LIEN00"));
  // One that a save still running holds.
  fichier("liste.txt.sauve~EnCour", "en cours\r\n");
  const int tenu = ::open(chemin("liste.txt.sauve~EnCour").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  const std::vector<std::string> gardes = {
      "autre.txt.sauve~a1B2c3", "cible", "liste.txt", "liste.txt.backup",
      "liste.txt.sauve~EnCour", "liste.txt.sauve~LIEN00", "liste.txt.sauve~ab-def",
      "liste.txt.sauve~abcdefg"};
  EXPECT_EQ(noms(), gardes);
  EXPECT_EQ(lis("cible"), "a moi\r\n");
  // Once that save is over (here: its process gone), the next one takes it.
  ::close(tenu);
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  std::vector<std::string> restants = gardes;
  restants.erase(std::find(restants.begin(), restants.end(), "liste.txt.sauve~EnCour"));
  EXPECT_EQ(noms(), restants);
}

TEST_F(Replacement, ASaveKilledAtRandomLeavesAWholeFile) {
  // Two large lists that differ everywhere; a child saves them in turn
  // until it is killed at a random moment.
  ListeChaines listes[2];
  std::string octets[2];
  for (int n = 0; n < 2; ++n) {
    for (int i = 0; i < 3000; ++i) {
      const std::string ligne = "cle" + std::to_string(i) + "=" + std::string(90, "ab"[n]);
      listes[n].ajoutefin(ligne.c_str());
      octets[n] += ligne + "\r\n";
    }
  }
  const std::string destination = chemin("liste.txt");
  ASSERT_TRUE(sauve(listes[0], destination.c_str()));
  std::mt19937 hasard(20261212);
  std::uniform_int_distribution<int> attente(0, 20000);  // microseconds
  for (int fois = 0; fois < 200; ++fois) {
    SCOPED_TRACE(fois);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
      for (int n = 1;; n ^= 1) sauve(listes[n], destination.c_str());
    }
    ASSERT_GT(enfant, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(attente(hasard)));
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    const std::string lu = lis("liste.txt");
    ASSERT_TRUE(lu == octets[0] || lu == octets[1]) << lu.size() << " bytes";
    // At most the new file of the save that was killed.
    ASSERT_LE(noms().size(), 2u);
  }
  EXPECT_TRUE(sauve(listes[0], destination.c_str()));
  EXPECT_EQ(noms(), std::vector<std::string>{"liste.txt"});
  EXPECT_EQ(lis("liste.txt"), octets[0]);
}

}  // namespace
}  // namespace tavlo
