// File access where Windows has more than files: names in Windows-1252
// whatever the system's code page, devices that read for ever, and the
// read-only attribute.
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

}  // namespace
}  // namespace tavlo
