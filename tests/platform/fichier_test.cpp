// File access on real files in a scratch folder, the same on every system:
// line ends, writers, folders, removal, copying, and loading and saving
// string lists whole or not at all.
#include "platform/fichier.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "outils.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using tavlotest::Fichiers;
using tavlotest::items;
using Replacement = Fichiers;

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
      {"CR, then LF CR", "a\rb\n\rc", {"a", "b", "c", ""}},
      {"final CR LF", "a\r\n", {"a", ""}},
      {"CR LF after each line", "a\r\nb\r\n", {"a", "b", ""}},
      {"final CR", "a\r", {"a", ""}},
      {"final CR LF CR", "a\r\n\r", {"a", "", ""}},
      {"no final end", "ab", {"ab", ""}},
      {"empty file", "", {""}},
      {"line end only", "\r\n", {"", ""}},
      {"trailing spaces", "x   \r\ny \n", {"x", "y", ""}},
      {"an empty line, then trailing spaces", "a\n\nb  \r\n", {"a", "", "b", ""}},
      {"spaces only, no end", "   ", {"", ""}},
      {"leading spaces kept", "  a\n", {"  a", ""}},
      {"tabs, byte 26, bytes above 127", "\t\xE9t\xE9\x1A\xFF \t  \r\n",
       {"\t\xE9t\xE9\x1A\xFF \t", ""}},
      // A zero byte ends what a Chaine can hold; spaces before it still go.
      {"zero byte", "ab \0cd\nz"s, {"ab", "z", ""}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    fichier("lignes.txt", c.octets);
    std::vector<std::pair<std::string, bool>> attendu;
    for (std::size_t i = 0; i < c.lignes.size(); ++i)
      attendu.emplace_back(c.lignes[i], i + 1 == c.lignes.size());
    EXPECT_EQ(toutesleslignes("lignes.txt"), attendu);
  }
}

TEST_F(Fichiers, LireligneHasNoLengthLimit) {
  std::string longue(100000, ' ');
  for (std::size_t i = 0; i < longue.size(); ++i) longue[i] = static_cast<char>('a' + i % 26);
  fichier("longue.txt", longue + "   \r\n" + longue);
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
}

TEST_F(Fichiers, AFolderIsNoFile) {
  // On Linux a folder would open and read as empty, and remove() would take
  // an empty one with it.
  fs::create_directory(chemin("d"));
  for (const std::string& d : {chemin("d"), std::string("d"), dossier().string()}) {
    SCOPED_TRACE(d);
    Fichier f;
    bool fin;
    EXPECT_FALSE(ouvrelecture(d.c_str(), f, fin));
    EXPECT_FALSE(existe(d.c_str()));
    ListeChaines l;
    EXPECT_FALSE(charge(l, d.c_str()));
    EXPECT_TRUE(l.estvide());
    EXPECT_FALSE(supprimefichier(d.c_str()));
    EXPECT_TRUE(effaceapres(d.c_str(), 0));
    // A folder in the way of a save stays a folder.
    l.ajoutefin("x");
    EXPECT_FALSE(sauve(l, d.c_str()));
  }
  EXPECT_TRUE(fs::is_directory(chemin("d")));
  EXPECT_EQ(noms(), std::vector<std::string>{"d"});
}

TEST_F(Fichiers, OnlyAFileOfBoundedSizeIsRead) {
  // A file larger than any the game writes is no file to read, though it
  // still exists (where the system allows, it takes no room).
  for (const auto& [taille, lu] : {std::pair{TAILLELECTUREMAX + 1, false}, std::pair{TAILLELECTUREMAX, true}}) {
    SCOPED_TRACE(taille);
    fichier("grand.txt", "a\r\n");
    fs::resize_file(chemin("grand.txt"), static_cast<std::uintmax_t>(taille));
    bool fin;
    Fichier f;
    EXPECT_EQ(ouvrelecture(chemin("grand.txt").c_str(), f, fin), lu);
    f.ferme();
    EXPECT_TRUE(existe(chemin("grand.txt").c_str()));
    ListeChaines l;
    EXPECT_EQ(charge(l, chemin("grand.txt").c_str()), lu);
    EXPECT_EQ(l.estvide(), !lu);
  }
}

TEST_F(Fichiers, AReadStopsAtTheFilesLimit) {
  // A file that grows while it is read ends all the same, at its limit.
  fichier("f.txt", "abc\r\ndefgh\r\n");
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

TEST_F(Fichiers, WriteThenAppend) {
  fichier("f.txt", "ancien contenu\r\n");
  // Each step opens a file with a writer, writes its lines, closes it
  // (closing again is harmless) and finds the file holding apres.
  const struct {
    const char* nom;
    bool (*ouvre)(const char*, Fichier&);
    std::vector<const char*> lignes;
    std::string apres;
  } etapes[] = {
      // Both writers create a missing file.
      {"w.txt", ouvreecriture, {"un"}, "un\r\n"},
      {"nouveau.txt", ouvreajout, {"d"}, "d\r\n"},
      // Writing empties the file first; appending adds at its end.
      {"f.txt", ouvreecriture, {"a", "", "b \xE9\t"}, "a\r\n\r\nb \xE9\t\r\n"},
      {"f.txt", ouvreajout, {"c"}, "a\r\n\r\nb \xE9\t\r\nc\r\n"},
      {"f.txt", ouvreecriture, {}, ""},
  };
  for (const auto& e : etapes) {
    SCOPED_TRACE(e.apres);
    Fichier f;
    ASSERT_TRUE(e.ouvre(chemin(e.nom).c_str(), f));
    for (const char* ligne : e.lignes) ecrisligne(f, ligne);
    f.ferme();
    f.ferme();
    EXPECT_EQ(lis(e.nom), e.apres);
  }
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
  fichier("f.txt", "x");
  EXPECT_TRUE(existe(chemin("f.txt").c_str()));
  EXPECT_TRUE(supprimefichier(chemin("f.txt").c_str()));
  EXPECT_FALSE(existe(chemin("f.txt").c_str()));
  EXPECT_FALSE(supprimefichier(chemin("f.txt").c_str()));
}

TEST_F(Fichiers, CopiefichierReplacesTheDestination) {
  fichier("source.txt", "neuf\r\n");
  fichier("dest.txt", "un contenu plus long\r\n");
  copiefichier(chemin("source.txt").c_str(), chemin("dest.txt").c_str());
  EXPECT_EQ(lis("dest.txt"), "neuf\r\n");
  EXPECT_EQ(lis("source.txt"), "neuf\r\n");

  // Failures go unreported and leave no destination, and an existing one as
  // it was.
  copiefichier(chemin("absent.txt").c_str(), chemin("autre.txt").c_str());
  EXPECT_FALSE(existe(chemin("autre.txt").c_str()));
  copiefichier(chemin("absent.txt").c_str(), chemin("dest.txt").c_str());
  EXPECT_EQ(lis("dest.txt"), "neuf\r\n");
  copiefichier(chemin("source.txt").c_str(), impossible().c_str());
  EXPECT_FALSE(existe(impossible().c_str()));
}

TEST_F(Fichiers, EffaceapresWaitsThenRemoves) {
  using horloge = std::chrono::steady_clock;

  auto debut = horloge::now();
  EXPECT_TRUE(effaceapres(chemin("absent.txt").c_str(), 3000));
  EXPECT_LT(horloge::now() - debut, std::chrono::milliseconds(1000));

  for (const std::int16_t delai : {std::int16_t{100}, std::int16_t{200}}) {
    fichier("vieux.exe", "x");
    debut = horloge::now();
    EXPECT_TRUE(effaceapres(chemin("vieux.exe").c_str(), delai));
    EXPECT_GE(horloge::now() - debut, std::chrono::milliseconds(delai));
    EXPECT_FALSE(fs::exists(chemin("vieux.exe")));
  }

  for (const std::int16_t delai : {std::int16_t{0}, std::int16_t{-5}}) {
    fichier("vieux.exe", "x");
    EXPECT_TRUE(effaceapres(chemin("vieux.exe").c_str(), delai));
    EXPECT_FALSE(fs::exists(chemin("vieux.exe")));
  }
}

TEST_F(Fichiers, ChargeAppendsTheLinesThatAreNotEmpty) {
  for (const char* fin : {"\r\n", "\n\r", "\r", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(fin)));
    const std::string f(fin);
    fichier("liste.txt", "a" + f + "  " + f + f + "b" + f);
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
  fichier("long.txt", texte);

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
  fichier("s.txt", "ancien\r\n");
  ListeChaines liste;
  liste.ajoutefin("x");
  // No folder to write in, by a full or a relative path: nothing made anywhere.
  for (const std::string& absent : {impossible(), (fs::path("absent") / "s.txt").string()}) {
    SCOPED_TRACE(absent);
    EXPECT_FALSE(sauve(liste, absent.c_str()));
    EXPECT_FALSE(fs::exists(fs::path(absent).parent_path()));
  }
  EXPECT_EQ(items(liste), std::vector<std::string>{"x"});
  EXPECT_FALSE(sauve(liste, ""));
  EXPECT_FALSE(sauve(liste, nullptr));
  EXPECT_EQ(noms(), std::vector<std::string>{"s.txt"});
  EXPECT_EQ(lis("s.txt"), "ancien\r\n");
}

TEST_F(Replacement, SauveReplacesTheWholeFile) {
  // By a full path and by a name in the current directory.
  for (const std::string& destination : {chemin("liste.txt"), std::string("liste.txt")}) {
    SCOPED_TRACE(destination);
    fichier("liste.txt", "ancien\r\n");
    ListeChaines liste;
    liste.ajoutefin("neuf");
    liste.ajoutefin("\x80");
    std::string temporaire;
    avantremplacement = [&](const char* t) {
      // Complete and beside the destination before it takes its place.
      temporaire = t;
      EXPECT_EQ(fs::path(t).parent_path(), fs::path(destination).parent_path());
      EXPECT_EQ(lis(t), "neuf\r\n\x80\r\n");
      EXPECT_EQ(lis("liste.txt"), "ancien\r\n");
      return true;
    };
    EXPECT_TRUE(sauve(liste, destination.c_str()));
    EXPECT_FALSE(temporaire.empty());
    EXPECT_EQ(lis("liste.txt"), "neuf\r\n\x80\r\n");
    EXPECT_EQ(noms(), std::vector<std::string>{"liste.txt"});
  }
}

TEST_F(Replacement, AFailedReplacementLeavesTheOldFile) {
  fichier("liste.txt", "ancien\r\n");
  ListeChaines liste;
  liste.ajoutefin("neuf");
  avantremplacement = [](const char*) { return false; };
  EXPECT_FALSE(sauve(liste, chemin("liste.txt").c_str()));
  EXPECT_EQ(lis("liste.txt"), "ancien\r\n");
  EXPECT_EQ(noms(), std::vector<std::string>{"liste.txt"});
  EXPECT_FALSE(sauve(liste, chemin("neuf.txt").c_str()));
  EXPECT_FALSE(fs::exists(chemin("neuf.txt")));
  // Once the hook lets it, the same save goes through.
  avantremplacement = nullptr;
  EXPECT_TRUE(sauve(liste, "liste.txt"));
  EXPECT_EQ(lis("liste.txt"), "neuf\r\n");
  EXPECT_EQ(noms(), std::vector<std::string>{"liste.txt"});
}

TEST_F(Replacement, AStopBetweenWritingAndRenamingLeavesTheOldFile) {
  fichier("liste.txt", "ancien\r\n");
  ListeChaines liste;
  liste.ajoutefin("neuf");
  // The helper saves "neuf" there, in its current folder, this one, and
  // ends just before the rename.
  tavlotest::Enfant aide(tavlotest::aide(), "sauvetue");
  ASSERT_TRUE(aide.demarre());
  EXPECT_EQ(aide.attends(), 3);
  EXPECT_EQ(lis("liste.txt"), "ancien\r\n");
  // What the crash leaves beside it is the complete new file, which the
  // next save does not trip over.
  const std::vector<std::string> restes = noms();
  ASSERT_EQ(restes.size(), 2u);
  EXPECT_EQ(lis(restes[1]), "neuf\r\n");
  EXPECT_TRUE(sauve(liste, chemin("liste.txt").c_str()));
  EXPECT_EQ(lis("liste.txt"), "neuf\r\n");
  // and removes.
  EXPECT_EQ(noms(), std::vector<std::string>{"liste.txt"});
}

}  // namespace
}  // namespace tavlo
