// File access on real files in a scratch folder: line ends, writers, removal,
// copying, and loading and saving string lists.
#include "platform/fichier.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test gets its own folder, removed afterwards.
class Fichiers : public ::testing::Test {
protected:
  void SetUp() override {
    const char* base = std::getenv("TAVLO_TEST_TMP");
    const fs::path racine = base != nullptr && *base != 0 ? fs::path(base)
                                                          : fs::temp_directory_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier_ = racine / ("platform-" + std::string(info->name()) + "-" +
                         std::to_string(::getpid()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dossier_, ec);
  }

  std::string chemin(const std::string& nom) const { return (dossier_ / nom).string(); }
  // A path whose folder does not exist: nothing can be created there.
  std::string impossible() const { return chemin("absent/f.txt"); }

  void ecris(const std::string& nom, const std::string& octets) const {
    std::ofstream(chemin(nom), std::ios::binary) << octets;
  }
  std::string lis(const std::string& nom) const {
    std::ifstream f(chemin(nom), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

  // Every line up to and including the one that sets the end flag, with the
  // flag as returned.
  std::vector<std::pair<std::string, bool>> toutesleslignes(const std::string& nom) const {
    std::vector<std::pair<std::string, bool>> lignes;
    Fichier f;
    bool fin = true;
    EXPECT_TRUE(ouvrelecture(chemin(nom).c_str(), f, fin));
    EXPECT_FALSE(fin);
    Chaine ligne("avant");
    while (!fin && lignes.size() < 100) {
      lireligne(f, ligne, fin);
      lignes.emplace_back(ligne.texte(), fin);
    }
    return lignes;
  }

  fs::path dossier_;
};

std::vector<std::string> items(const ListeChaines& liste) {
  std::vector<std::string> v;
  for (const char* s : liste) v.emplace_back(s);
  return v;
}

struct CasLignes {
  const char* nom;
  std::string octets;
  // The lines in order; only the last one comes with the end flag set.
  std::vector<std::string> lignes;
};

TEST_F(Fichiers, LireligneSplitsAtEveryLineEnd) {
  const CasLignes cas[] = {
      {"CR LF", "a\r\nb", {"a", "b", ""}},
      {"LF CR", "a\n\rb", {"a", "b", ""}},
      {"CR", "a\rb", {"a", "b", ""}},
      {"LF", "a\nb", {"a", "b", ""}},
      {"CR CR", "a\r\rb", {"a", "", "b", ""}},
      {"LF LF", "a\n\nb", {"a", "", "b", ""}},
      {"CR LF CR LF", "a\r\n\r\nb", {"a", "", "b", ""}},
      {"LF CR LF CR", "a\n\r\n\rb", {"a", "", "b", ""}},
      {"CR LF LF", "a\r\n\nb", {"a", "", "b", ""}},
      {"LF CR CR", "a\n\r\rb", {"a", "", "b", ""}},
      {"final CR LF", "a\r\n", {"a", ""}},
      {"final CR", "a\r", {"a", ""}},
      {"final CR LF CR", "a\r\n\r", {"a", "", ""}},
      {"no final end", "ab", {"ab", ""}},
      {"empty file", "", {""}},
      {"line end only", "\r\n", {"", ""}},
      {"trailing spaces", "x   \r\ny \n", {"x", "y", ""}},
      {"spaces only, no end", "   ", {"", ""}},
      {"leading spaces kept", "  a\n", {"  a", ""}},
      {"tabs, byte 26, bytes above 127", "\t\xE9t\xE9\x1A\xFF \t  \r\n",
       {"\t\xE9t\xE9\x1A\xFF \t", ""}},
      // A zero byte ends what a Chaine can hold; spaces before it still go.
      {"zero byte", "ab \0cd\nz"s, {"ab", "z", ""}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ecris("lignes.txt", c.octets);
    std::vector<std::pair<std::string, bool>> attendu;
    for (std::size_t i = 0; i < c.lignes.size(); ++i)
      attendu.emplace_back(c.lignes[i], i + 1 == c.lignes.size());
    EXPECT_EQ(toutesleslignes("lignes.txt"), attendu);
  }
}

TEST_F(Fichiers, LireligneHasNoLengthLimit) {
  std::string longue(100000, ' ');
  for (std::size_t i = 0; i < longue.size(); ++i) longue[i] = static_cast<char>('a' + i % 26);
  ecris("longue.txt", longue + "   \r\n" + longue);
  const std::vector<std::pair<std::string, bool>> attendu = {
      {longue, false}, {longue, false}, {"", true}};
  EXPECT_EQ(toutesleslignes("longue.txt"), attendu);
}

TEST_F(Fichiers, AnUnreadableFileReadsNothing) {
  Fichier f;
  bool fin = true;
  EXPECT_FALSE(ouvrelecture(chemin("absent.txt").c_str(), f, fin));
  EXPECT_FALSE(fin);
  EXPECT_FALSE(f.ouvert());
  // A loop that ignores the failed open still ends at once.
  Chaine ligne("avant");
  lireligne(f, ligne, fin);
  EXPECT_STREQ(ligne.texte(), "");
  EXPECT_TRUE(fin);

  // On Linux a folder would open and read as empty; it is not a file.
  EXPECT_FALSE(ouvrelecture(dossier_.c_str(), f, fin));
  EXPECT_FALSE(existe(dossier_.c_str()));
}

TEST_F(Fichiers, OnlyARegularFileOfBoundedSizeIsRead) {
  // A read that never ended would hang the test: end it instead.
  ::alarm(60);
  // A FIFO whose writer never writes, devices that never end, a file larger
  // than any the game writes (sparse: it takes no room), a folder.
  ASSERT_EQ(::mkfifo(chemin("tube").c_str(), 0600), 0);
  const int ecrivain = ::open(chemin("tube").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(ecrivain, 0);
  fs::create_symlink("/dev/urandom", chemin("aleatoire"));
  fs::create_symlink("/dev/zero", chemin("zeros"));
  ecris("grand", "");
  fs::resize_file(chemin("grand"), TAILLELECTUREMAX + 1);
  fs::create_directory(chemin("dossier"));
  for (const char* nom : {"tube", "aleatoire", "zeros", "grand", "dossier"}) {
    SCOPED_TRACE(nom);
    Fichier f;
    bool fin = true;
    EXPECT_FALSE(ouvrelecture(chemin(nom).c_str(), f, fin));
    ListeChaines l;
    EXPECT_FALSE(charge(l, chemin(nom).c_str()));
    EXPECT_TRUE(l.estvide());
    // A file too large to read is still a file.
    EXPECT_EQ(existe(chemin(nom).c_str()), std::string(nom) == "grand");
  }
  ::close(ecrivain);

  // Up to the bound a file reads, also through a link.
  fs::resize_file(chemin("grand"), TAILLELECTUREMAX);
  EXPECT_TRUE(existe(chemin("grand").c_str()));
  ecris("petit.txt", "a\r\nb\r\n");
  fs::create_symlink("petit.txt", chemin("lien"));
  ListeChaines l;
  EXPECT_TRUE(charge(l, chemin("lien").c_str()));
  EXPECT_EQ(items(l), (std::vector<std::string>{"a", "b"}));
  ::alarm(0);
}

TEST_F(Fichiers, AReadStopsAtTheFilesLimit) {
  // A file that grows while it is read ends all the same, at its limit.
  ecris("f.txt", "abc\r\ndefgh\r\n");
  for (const auto& [limite, lignes] : std::vector<std::pair<int, std::vector<std::string>>>{
           {5, {"abc", ""}}, {4, {"abc", ""}}, {7, {"abc", "de", ""}}, {0, {""}}}) {
    SCOPED_TRACE(limite);
    Fichier f(std::fopen(chemin("f.txt").c_str(), "rb"), limite);
    std::vector<std::string> lues;
    bool fin = false;
    Chaine ligne;
    while (!fin && lues.size() < 10) {
      lireligne(f, ligne, fin);
      lues.emplace_back(ligne.texte());
    }
    EXPECT_EQ(lues, lignes);
  }
}

TEST_F(Fichiers, WritersNeverWriteThroughALink) {
  ::alarm(60);
  fs::create_directory(chemin("ailleurs"));
  ecris("ailleurs/cible", "precieux\r\n");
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
  ecris("source", "neuf\r\n");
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

TEST_F(Fichiers, WriteThenAppend) {
  ecris("f.txt", "ancien contenu\r\n");
  Fichier f;
  ASSERT_TRUE(ouvreecriture(chemin("f.txt").c_str(), f));
  ecrisligne(f, "a");
  ecrisligne(f, "");
  ecrisligne(f, "b \xE9\t");
  f.ferme();
  f.ferme();
  EXPECT_EQ(lis("f.txt"), "a\r\n\r\nb \xE9\t\r\n");

  ASSERT_TRUE(ouvreajout(chemin("f.txt").c_str(), f));
  ecrisligne(f, "c");
  f.ferme();
  EXPECT_EQ(lis("f.txt"), "a\r\n\r\nb \xE9\t\r\nc\r\n");

  ASSERT_TRUE(ouvreajout(chemin("nouveau.txt").c_str(), f));
  ecrisligne(f, "d");
  f.ferme();
  EXPECT_EQ(lis("nouveau.txt"), "d\r\n");

  ASSERT_TRUE(ouvreecriture(chemin("f.txt").c_str(), f));
  f.ferme();
  EXPECT_EQ(fs::file_size(chemin("f.txt")), 0u);
}

TEST_F(Fichiers, AFileIsClosedWhenItChangesHandsOrFiles) {
  {
    Fichier f;
    ASSERT_TRUE(ouvreecriture(chemin("un.txt").c_str(), f));
    ecrisligne(f, "1");
    // Reopening closes, and so flushes, the first file.
    ASSERT_TRUE(ouvreecriture(chemin("deux.txt").c_str(), f));
    EXPECT_EQ(lis("un.txt"), "1\r\n");

    Fichier g(std::move(f));
    EXPECT_FALSE(f.ouvert());
    ecrisligne(f, "perdu");
    ecrisligne(g, "2");
  }
  EXPECT_EQ(lis("deux.txt"), "2\r\n");
}

TEST_F(Fichiers, AnUnwritableFileWritesNothing) {
  Fichier f;
  EXPECT_FALSE(ouvreecriture(impossible().c_str(), f));
  ecrisligne(f, "x");
  EXPECT_FALSE(ouvreajout(impossible().c_str(), f));
  ecrisligne(f, "x");
  EXPECT_FALSE(f.ouvert());
  EXPECT_FALSE(fs::exists(fs::path(impossible()).parent_path()));
}

TEST_F(Fichiers, ExisteAndSupprimefichier) {
  ecris("f.txt", "x");
  EXPECT_TRUE(existe(chemin("f.txt").c_str()));
  EXPECT_TRUE(supprimefichier(chemin("f.txt").c_str()));
  EXPECT_FALSE(existe(chemin("f.txt").c_str()));
  EXPECT_FALSE(supprimefichier(chemin("f.txt").c_str()));

  // remove() would take an empty folder with it on Linux.
  fs::create_directory(chemin("vide"));
  EXPECT_FALSE(supprimefichier(chemin("vide").c_str()));
  EXPECT_TRUE(effaceapres(chemin("vide").c_str(), 0));
  EXPECT_TRUE(fs::is_directory(chemin("vide")));
}

TEST_F(Fichiers, CopiefichierReplacesTheDestination) {
  ecris("source.txt", "neuf\r\n");
  ecris("dest.txt", "un contenu plus long\r\n");
  copiefichier(chemin("source.txt").c_str(), chemin("dest.txt").c_str());
  EXPECT_EQ(lis("dest.txt"), "neuf\r\n");
  EXPECT_EQ(lis("source.txt"), "neuf\r\n");

  // A copied program stays a program: the bits come along, also over a file
  // that had others.
  fs::permissions(chemin("source.txt"), fs::perms(0751));
  fs::permissions(chemin("dest.txt"), fs::perms(0600));
  copiefichier(chemin("source.txt").c_str(), chemin("dest.txt").c_str());
  EXPECT_EQ(fs::status(chemin("dest.txt")).permissions(), fs::perms(0751));
  copiefichier(chemin("source.txt").c_str(), chemin("neuf.txt").c_str());
  EXPECT_EQ(fs::status(chemin("neuf.txt")).permissions(), fs::perms(0751));

  // Failures go unreported and leave no destination.
  copiefichier(chemin("absent.txt").c_str(), chemin("autre.txt").c_str());
  EXPECT_FALSE(existe(chemin("autre.txt").c_str()));
  copiefichier(chemin("source.txt").c_str(), impossible().c_str());
  EXPECT_FALSE(existe(impossible().c_str()));
}

TEST_F(Fichiers, EffaceapresWaitsThenRemoves) {
  using horloge = std::chrono::steady_clock;

  auto debut = horloge::now();
  EXPECT_TRUE(effaceapres(chemin("absent.txt").c_str(), 3000));
  EXPECT_LT(horloge::now() - debut, std::chrono::milliseconds(1000));

  ecris("vieux.exe", "x");
  debut = horloge::now();
  EXPECT_TRUE(effaceapres(chemin("vieux.exe").c_str(), 100));
  EXPECT_GE(horloge::now() - debut, std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(chemin("vieux.exe")));

  for (const std::int16_t delai : {std::int16_t{0}, std::int16_t{-5}}) {
    ecris("vieux.exe", "x");
    EXPECT_TRUE(effaceapres(chemin("vieux.exe").c_str(), delai));
    EXPECT_FALSE(fs::exists(chemin("vieux.exe")));
  }
}

TEST_F(Fichiers, ChargeAppendsTheLinesThatAreNotEmpty) {
  for (const char* fin : {"\r\n", "\n\r", "\r", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(fin)));
    const std::string f(fin);
    ecris("liste.txt", "a" + f + "  " + f + f + "b" + f);
    ListeChaines liste;
    liste.ajoutefin("x");
    EXPECT_TRUE(charge(liste, chemin("liste.txt").c_str()));
    EXPECT_EQ(items(liste), (std::vector<std::string>{"x", "a", "b"}));
  }

  ListeChaines liste;
  liste.ajoutefin("x");
  EXPECT_FALSE(charge(liste, chemin("absent.txt").c_str()));
  EXPECT_EQ(items(liste), std::vector<std::string>{"x"});
}

TEST_F(Fichiers, SauveThenCharge) {
  ListeChaines liste;
  for (const char* s : {"x", "  devant", "derriere   ", "", "   ", "\xE9t\xE9", "a=b"})
    liste.ajoutefin(s);
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  EXPECT_EQ(lis("liste.txt"), "x\r\n  devant\r\nderriere   \r\n\r\n   \r\n\xE9t\xE9\r\na=b\r\n");
  EXPECT_EQ(liste.nombre(), 7);

  ListeChaines relue;
  ASSERT_TRUE(charge(relue, chemin("liste.txt").c_str()));
  EXPECT_EQ(items(relue),
            (std::vector<std::string>{"x", "  devant", "derriere", "\xE9t\xE9", "a=b"}));

  // An empty list empties the file.
  ListeChaines vide;
  EXPECT_TRUE(sauve(vide, chemin("liste.txt").c_str()));
  EXPECT_EQ(lis("liste.txt"), "");
}

// A list holds at most 32767 items: a longer file is read up to there, and
// what is read is saved whole.
TEST_F(Fichiers, ChargeStopsWhenTheListIsFull) {
  std::string texte;
  for (int i = 1; i <= 40000; ++i) texte += "ligne" + std::to_string(i) + "\r\n";
  ecris("long.txt", texte);

  ListeChaines liste;
  liste.ajoutefin("deja");
  ASSERT_TRUE(charge(liste, chemin("long.txt").c_str()));
  ASSERT_EQ(liste.nombre(), ListeChaines::MAXITEMS);
  EXPECT_STREQ(liste.element(1), "deja");
  EXPECT_STREQ(liste.element(ListeChaines::MAXITEMS), "ligne32766");
  EXPECT_TRUE(charge(liste, chemin("long.txt").c_str()));  // full: nothing more
  EXPECT_EQ(liste.nombre(), ListeChaines::MAXITEMS);

  sauve(liste, chemin("copie.txt").c_str());
  const std::string copie = lis("copie.txt");
  EXPECT_EQ(copie, "deja\r\n" + texte.substr(0, copie.size() - 6));
  ListeChaines relue;
  ASSERT_TRUE(charge(relue, chemin("copie.txt").c_str()));
  EXPECT_EQ(items(relue), items(liste));
}

TEST_F(Fichiers, AFailedSauveWritesNothing) {
  ListeChaines liste;
  liste.ajoutefin("x");
  EXPECT_FALSE(sauve(liste, impossible().c_str()));
  EXPECT_FALSE(fs::exists(fs::path(impossible()).parent_path()));
  EXPECT_EQ(items(liste), std::vector<std::string>{"x"});
  // A folder in the way stays a folder.
  fs::create_directory(chemin("dossier"));
  EXPECT_FALSE(sauve(liste, chemin("dossier").c_str()));
  EXPECT_TRUE(fs::is_directory(chemin("dossier")));
  EXPECT_FALSE(sauve(liste, ""));
  EXPECT_FALSE(sauve(liste, nullptr));
}

// The files of the test folder, by name.
std::vector<std::string> contenudossier(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename());
  std::sort(noms.begin(), noms.end());
  return noms;
}

class Replacement : public Fichiers {
protected:
  void TearDown() override {
    avantremplacement = nullptr;
    Fichiers::TearDown();
  }
};

TEST_F(Replacement, SauveReplacesTheWholeFileAndKeepsItsPermissions) {
  ecris("liste.txt", "ancien\r\n");
  fs::permissions(chemin("liste.txt"), fs::perms(0640));
  ListeChaines liste;
  liste.ajoutefin("neuf");
  std::string temporaire;
  avantremplacement = [&](const char* t) {
    // Complete and beside the destination before it takes its place.
    temporaire = t;
    EXPECT_EQ(fs::path(t).parent_path(), fs::path(chemin("liste.txt")).parent_path());
    EXPECT_EQ(lis(fs::path(t).filename()), "neuf\r\n");
    EXPECT_EQ(lis("liste.txt"), "ancien\r\n");
    return true;
  };
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  EXPECT_FALSE(temporaire.empty());
  EXPECT_EQ(lis("liste.txt"), "neuf\r\n");
  EXPECT_EQ(fs::status(chemin("liste.txt")).permissions(), fs::perms(0640));
  EXPECT_EQ(contenudossier(dossier_), std::vector<std::string>{"liste.txt"});

  // A new file gets what the process's file mask lets through.
  avantremplacement = nullptr;
  const mode_t masque = ::umask(022);
  EXPECT_TRUE(sauve(liste, chemin("nouveau.txt").c_str()));
  ::umask(masque);
  EXPECT_EQ(fs::status(chemin("nouveau.txt")).permissions(), fs::perms(0644));
}

TEST_F(Replacement, AFailedReplacementLeavesTheOldFile) {
  ecris("liste.txt", "ancien\r\n");
  ListeChaines liste;
  liste.ajoutefin("neuf");
  avantremplacement = [](const char*) { return false; };
  EXPECT_FALSE(sauve(liste, chemin("liste.txt").c_str()));
  EXPECT_EQ(lis("liste.txt"), "ancien\r\n");
  EXPECT_EQ(contenudossier(dossier_), std::vector<std::string>{"liste.txt"});
  EXPECT_FALSE(sauve(liste, chemin("neuf.txt").c_str()));
  EXPECT_FALSE(fs::exists(chemin("neuf.txt")));
}

TEST_F(Replacement, AStopBetweenWritingAndRenamingLeavesTheOldFile) {
  ecris("liste.txt", "ancien\r\n");
  ListeChaines liste;
  liste.ajoutefin("neuf");
  avantremplacement = [](const char*) -> bool { ::_exit(3); };
  EXPECT_EXIT(sauve(liste, chemin("liste.txt").c_str()), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(lis("liste.txt"), "ancien\r\n");
  // What the crash leaves beside it is the complete new file, which the
  // next save does not trip over.
  const std::vector<std::string> restes = contenudossier(dossier_);
  ASSERT_EQ(restes.size(), 2u);
  EXPECT_EQ(lis(restes[1]), "neuf\r\n");
  avantremplacement = nullptr;
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  EXPECT_EQ(lis("liste.txt"), "neuf\r\n");
  // and removes.
  EXPECT_EQ(contenudossier(dossier_), std::vector<std::string>{"liste.txt"});
}

TEST_F(Replacement, ASaveRemovesOnlyTheRemainsOfKilledSaves) {
  ListeChaines liste;
  liste.ajoutefin("neuf");
  // Left by a killed save; the player's own files, a link, a name of
  // another shape, a leftover of another file's saves.
  ecris("liste.txt.sauve~a1B2c3", "reste\r\n");
  ecris("liste.txt.backup", "a moi\r\n");
  ecris("liste.txt.sauve~abcdefg", "a moi\r\n");
  ecris("liste.txt.sauve~ab-def", "a moi\r\n");
  ecris("autre.txt.sauve~a1B2c3", "a moi\r\n");
  ecris("cible", "a moi\r\n");
  fs::create_symlink("cible", chemin("liste.txt.sauve~LIEN00"));
  // One that a save still running holds.
  ecris("liste.txt.sauve~EnCour", "en cours\r\n");
  const int tenu = ::open(chemin("liste.txt.sauve~EnCour").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(tenu, LOCK_EX), 0);
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  const std::vector<std::string> gardes = {
      "autre.txt.sauve~a1B2c3", "cible", "liste.txt", "liste.txt.backup",
      "liste.txt.sauve~EnCour", "liste.txt.sauve~LIEN00", "liste.txt.sauve~ab-def",
      "liste.txt.sauve~abcdefg"};
  EXPECT_EQ(contenudossier(dossier_), gardes);
  EXPECT_EQ(lis("cible"), "a moi\r\n");
  // Once that save is over (here: its process gone), the next one takes it.
  ::close(tenu);
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  std::vector<std::string> restants = gardes;
  restants.erase(std::find(restants.begin(), restants.end(), "liste.txt.sauve~EnCour"));
  EXPECT_EQ(contenudossier(dossier_), restants);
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
    ASSERT_LE(contenudossier(dossier_).size(), 2u);
  }
  EXPECT_TRUE(sauve(listes[0], destination.c_str()));
  EXPECT_EQ(contenudossier(dossier_), std::vector<std::string>{"liste.txt"});
  EXPECT_EQ(lis("liste.txt"), octets[0]);
}

}  // namespace
}  // namespace tavlo
