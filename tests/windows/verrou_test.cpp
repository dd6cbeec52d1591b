// The single-game lock on Windows: one holder at a time, named in the file,
// and let go by the system when the holder's process is killed.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dossier.h"
#include "platform/verrou.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using Locking = tavlotest::DossierCourant;

std::string contenu(const char* nom) {
  std::ifstream f(nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST_F(Locking, OneHolderAtATimeNamedInTheFile) {
  Verrou a, b;
  ASSERT_TRUE(a.prends("jeu.lock"));
  EXPECT_TRUE(a.tenu());
  EXPECT_EQ(contenu("jeu.lock"), std::to_string(GetCurrentProcessId()) + "\n");
  // Another open of the file, as another process has, is refused and told who.
  EXPECT_FALSE(b.prends("jeu.lock"));
  EXPECT_FALSE(b.tenu());
  EXPECT_EQ(b.detenteur(), static_cast<std::int64_t>(GetCurrentProcessId()));
  a.libere();
  EXPECT_TRUE(b.prends("jeu.lock"));
  EXPECT_EQ(b.detenteur(), 0);
  // A folder under the name locks nothing, and does not stop the game.
  fs::create_directory("dossier.lock");
  Verrou c;
  EXPECT_TRUE(c.prends("dossier.lock"));
  EXPECT_FALSE(c.tenu());
}

TEST_F(Locking, GoesWithItsProcessWhenItIsKilled) {
  fs::copy_file(tavlotest::dossierdutest() / "tavlo_aide.exe", "aide.exe");
  std::wstring ligne = L"aide.exe verrou";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(L"aide.exe", ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &si, &pi));
  std::string rapport;
  for (int t = 0; t < 200 && rapport.find("tenu") == std::string::npos; ++t) {
    Sleep(100);
    rapport = contenu("aide.txt");
  }
  Verrou v;
  const bool libre = v.prends("jeu.lock");
  const std::int64_t detenteur = v.detenteur();
  TerminateProcess(pi.hProcess, 9);
  WaitForSingleObject(pi.hProcess, 20000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  ASSERT_NE(rapport.find("tenu"), std::string::npos) << rapport;
  EXPECT_FALSE(libre);
  EXPECT_EQ(detenteur, static_cast<std::int64_t>(pi.dwProcessId));
  EXPECT_TRUE(v.prends("jeu.lock"));
  EXPECT_TRUE(v.tenu());
}

}  // namespace
}  // namespace tavlo
