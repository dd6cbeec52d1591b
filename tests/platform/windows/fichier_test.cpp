// File access where Windows has more than files: names in Windows-1252
// whatever the system's code page, devices that read for ever, the
// read-only attribute, and the new file of a save still being written.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../outils.h"
#include "platform/fichier.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using tavlotest::Fichiers;

TEST_F(Fichiers, NamesAreWindows1252WhateverTheAnsiCodePage) {
  // "été €.txt": é is 0xE9 and € is 0x80 in Windows-1252.
  ListeChaines l;
  l.ajoutefin("un");
  ASSERT_TRUE(sauve(l, "\xE9t\xE9 \x80.txt"));
  EXPECT_TRUE(fs::exists(fs::path(L"\u00E9t\u00E9 \u20AC.txt")));
  EXPECT_EQ(lis(fs::path(L"\u00E9t\u00E9 \u20AC.txt")), "un\r\n");

  // And the other way: a file Windows names "Ärger…" is "\xC4rger\x85" here.
  std::ofstream(fs::path(L"\u00C4rger\u2026"), std::ios::binary) << "deux\n";
  ListeChaines lu;
  ASSERT_TRUE(charge(lu, "\xC4rger\x85"));
  ASSERT_EQ(lu.nombre(), 1);
  EXPECT_STREQ(lu.element(1), "deux");
  EXPECT_TRUE(supprimefichier("\xC4rger\x85"));
  EXPECT_FALSE(fs::exists(fs::path(L"\u00C4rger\u2026")));
}

TEST_F(Fichiers, DevicesAreNoFiles) {
  // A console or a serial port would wait for input for ever.
  bool fin;
  Fichier f;
  for (const char* peripherique : {"CON", "NUL", "COM1", "\\\\.\\NUL"}) {
    SCOPED_TRACE(peripherique);
    EXPECT_FALSE(ouvrelecture(peripherique, f, fin));
    EXPECT_FALSE(ouvreecriture(peripherique, f));
    EXPECT_FALSE(existe(peripherique));
  }
  ListeChaines l;
  l.ajoutefin("x");
  EXPECT_FALSE(sauve(l, "NUL"));
  EXPECT_TRUE(noms().empty());
}

TEST_F(Fichiers, AReadOnlyFileIsNotReplaced) {
  fichier("r.txt", "garde\r\n");
  ASSERT_TRUE(SetFileAttributesW(L"r.txt", FILE_ATTRIBUTE_READONLY));
  ListeChaines l;
  l.ajoutefin("autre");
  EXPECT_FALSE(sauve(l, "r.txt"));
  EXPECT_EQ(lis("r.txt"), "garde\r\n");
  EXPECT_EQ(noms(), std::vector<std::string>{"r.txt"});
  SetFileAttributesW(L"r.txt", FILE_ATTRIBUTE_NORMAL);
}

// A save removes the new files that saves killed before their rename left
// beside the same file, and only those: names of another shape or of
// another file's saves stay, and so does the new file of a save still
// writing it (open, sharing nothing), until that save is over.
TEST_F(Fichiers, ASaveRemovesOnlyTheRemainsOfKilledSaves) {
  ListeChaines liste;
  liste.ajoutefin("neuf");
  fichier("liste.txt.~0a1b2c3d", "reste\r\n");
  const std::vector<std::string> gardes = {
      "autre.txt.~0a1b2c3d", "liste.txt",            "liste.txt.backup",   "liste.txt.~00c0ffee",
      "liste.txt.~0a1b2c3",  "liste.txt.~0a1b2c3d4", "liste.txt.~0a1b2c3g"};
  for (const std::string& nom : gardes) fichier(nom, "a moi\r\n");
  HANDLE tenu = CreateFileW(L"liste.txt.~00c0ffee", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(tenu, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(sauve(liste, "liste.txt"));
  EXPECT_EQ(noms(), gardes);
  EXPECT_EQ(lis("liste.txt.~0a1b2c3"), "a moi\r\n");
  CloseHandle(tenu);
  EXPECT_TRUE(sauve(liste, "liste.txt"));
  std::vector<std::string> restants = gardes;
  restants.erase(restants.begin() + 3);
  EXPECT_EQ(noms(), restants);
}

}  // namespace
}  // namespace tavlo
