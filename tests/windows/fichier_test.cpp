// The Win32 file access on real files under Wine: Windows-1252 names, line
// ends, the atomic save and what it leaves behind, and the things that are
// not files (folders, devices).
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dossier.h"
#include "platform/fichier.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;

class Fichiers : public tavlotest::DossierCourant {
protected:
  void TearDown() override {
    avantremplacement = nullptr;
    DossierCourant::TearDown();
  }
  static void ecris(const fs::path& nom, const std::string& octets) {
    std::ofstream(nom, std::ios::binary) << octets;
  }
  static std::string lis(const fs::path& nom) {
    std::ifstream f(nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> noms() const {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dossier_)) n.push_back(e.path().filename().string());
    return n;
  }
};

TEST_F(Fichiers, NamesAreWindows1252WhateverTheAnsiCodePage) {
  // "été €.txt": é is 0xE9 and € is 0x80 in Windows-1252.
  ListeChaines l;
  l.ajoutefin("un");
  ASSERT_TRUE(sauve(l, "\xE9t\xE9 \x80.txt"));
  EXPECT_TRUE(fs::exists(fs::path(L"\u00E9t\u00E9 \u20AC.txt")));
  EXPECT_EQ(lis(fs::path(L"\u00E9t\u00E9 \u20AC.txt")), "un\r\n");

  // And the other way: a file Windows names "Ärger…" is "\xC4rger\x85" here.
  ecris(fs::path(L"\u00C4rger\u2026"), "deux\n");
  ListeChaines lu;
  ASSERT_TRUE(charge(lu, "\xC4rger\x85"));
  ASSERT_EQ(lu.nombre(), 1);
  EXPECT_STREQ(lu.element(1), "deux");
  EXPECT_TRUE(supprimefichier("\xC4rger\x85"));
  EXPECT_FALSE(fs::exists(fs::path(L"\u00C4rger\u2026")));
}

TEST_F(Fichiers, EveryLineEndEndsOneLineAndTrailingSpacesGo) {
  const struct {
    const char* octets;
    std::vector<std::string> lignes;
  } cas[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\n\rc", {"a", "b", "c"}},
      {"a\n\nb  \r\n", {"a", "", "b"}},
      {"", {}},
  };
  for (const auto& c : cas) {
    ecris("f.txt", c.octets);
    Fichier f;
    bool fin = true;
    ASSERT_TRUE(ouvrelecture("f.txt", f, fin));
    EXPECT_FALSE(fin);
    std::vector<std::string> lues;
    Chaine ligne;
    for (int garde = 0; !fin && garde < 10; ++garde) {
      lireligne(f, ligne, fin);
      if (!fin || ligne.nonvide()) lues.push_back(ligne.texte());
    }
    EXPECT_EQ(lues, c.lignes) << c.octets;
  }
}

TEST_F(Fichiers, WritersCreateEmptyAndAppend) {
  Fichier f;
  ASSERT_TRUE(ouvreecriture("w.txt", f));
  ecrisligne(f, "un");
  f.ferme();
  ASSERT_TRUE(ouvreajout("w.txt", f));
  ecrisligne(f, "deux");
  f.ferme();
  EXPECT_EQ(lis("w.txt"), "un\r\ndeux\r\n");
  ASSERT_TRUE(ouvreecriture("w.txt", f));
  f.ferme();
  EXPECT_EQ(lis("w.txt"), "");
}

// A settings file is read only up to a bound, as on Linux: a larger file is
// no file to read, though it still exists.
TEST_F(Fichiers, OnlyAFileOfBoundedSizeIsRead) {
  for (const auto& [taille, lu] : {std::pair{TAILLELECTUREMAX, true}, std::pair{TAILLELECTUREMAX + 1, false}}) {
    SCOPED_TRACE(taille);
    ecris("grand.txt", "a\r\n");
    fs::resize_file("grand.txt", static_cast<std::uintmax_t>(taille));
    bool fin;
    Fichier f;
    EXPECT_EQ(ouvrelecture("grand.txt", f, fin), lu);
    f.ferme();
    EXPECT_TRUE(existe("grand.txt"));
    ListeChaines l;
    EXPECT_EQ(charge(l, "grand.txt"), lu);
  }
}

TEST_F(Fichiers, FoldersAndDevicesAreNoFiles) {
  fs::create_directory("d");
  bool fin;
  Fichier f;
  EXPECT_FALSE(existe("d"));
  EXPECT_FALSE(supprimefichier("d"));
  EXPECT_TRUE(fs::is_directory("d"));
  // A console or a serial port would wait for input for ever.
  for (const char* peripherique : {"CON", "NUL", "COM1", "\\\\.\\NUL"}) {
    EXPECT_FALSE(ouvrelecture(peripherique, f, fin)) << peripherique;
    EXPECT_FALSE(ouvreecriture(peripherique, f)) << peripherique;
    EXPECT_FALSE(existe(peripherique)) << peripherique;
  }
  ListeChaines l;
  l.ajoutefin("x");
  EXPECT_FALSE(sauve(l, "d"));
  EXPECT_FALSE(sauve(l, "NUL"));
  EXPECT_EQ(noms(), std::vector<std::string>{"d"});
}

TEST_F(Fichiers, SaveReplacesWholeOrNotAtAllAndLeavesNothingBehind) {
  ecris("s.txt", "ancien\r\n");
  ListeChaines l;
  l.ajoutefin("nouveau");
  l.ajoutefin("\x80");

  // Abandoned between writing and renaming: the complete new file was beside
  // the destination, which is untouched, and the new file is gone.
  std::string vu;
  avantremplacement = [&](const char* temporaire) {
    vu = lis(temporaire);
    EXPECT_EQ(fs::path(temporaire).parent_path(), fs::path(""));
    return false;
  };
  EXPECT_FALSE(sauve(l, "s.txt"));
  EXPECT_EQ(vu, "nouveau\r\n\x80\r\n");
  EXPECT_EQ(lis("s.txt"), "ancien\r\n");
  EXPECT_EQ(noms(), std::vector<std::string>{"s.txt"});

  avantremplacement = nullptr;
  EXPECT_TRUE(sauve(l, "s.txt"));
  EXPECT_EQ(lis("s.txt"), "nouveau\r\n\x80\r\n");
  EXPECT_EQ(noms(), std::vector<std::string>{"s.txt"});

  // No folder to write in: nothing made anywhere.
  EXPECT_FALSE(sauve(l, "absent\\s.txt"));
  EXPECT_EQ(noms(), std::vector<std::string>{"s.txt"});
}

TEST_F(Fichiers, AReadOnlyFileIsNotReplaced) {
  ecris("r.txt", "garde\r\n");
  ASSERT_TRUE(SetFileAttributesW(L"r.txt", FILE_ATTRIBUTE_READONLY));
  ListeChaines l;
  l.ajoutefin("autre");
  EXPECT_FALSE(sauve(l, "r.txt"));
  EXPECT_EQ(lis("r.txt"), "garde\r\n");
  EXPECT_EQ(noms(), std::vector<std::string>{"r.txt"});
  SetFileAttributesW(L"r.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Fichiers, CopyReplacesAndRemovalWaits) {
  ecris("a.txt", "source");
  ecris("b.txt", "vieux contenu");
  copiefichier("a.txt", "b.txt");
  EXPECT_EQ(lis("b.txt"), "source");
  copiefichier("absent.txt", "b.txt");
  EXPECT_EQ(lis("b.txt"), "source");

  EXPECT_TRUE(effaceapres("absent.txt", 1000));
  const DWORD debut = GetTickCount();
  EXPECT_TRUE(effaceapres("b.txt", 200));
  EXPECT_GE(GetTickCount() - debut, 150u);
  EXPECT_FALSE(fs::exists("b.txt"));
}

}  // namespace
}  // namespace tavlo
