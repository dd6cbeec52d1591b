// What the program learns at start on Windows (its path, its arguments) and
// the Windows-1252 conversion at the Win32 boundary, under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dossier.h"
#include "platform/windows/utf16.h"
#include "platform/services.h"

namespace tavlo {
namespace {

namespace fs = std::filesystem;
using internal::depuisutf16;
using internal::versutf16;

TEST(Utf16, EveryByteOfWindows1252HasItsCharacterAndComesBack) {
  std::string tous;
  for (int c = 1; c < 256; ++c) tous.push_back(static_cast<char>(c));
  const std::wstring large = versutf16(tous.c_str());
  ASSERT_EQ(large.size(), 255u);
  EXPECT_EQ(large[0x80 - 1], L'\u20AC');
  EXPECT_EQ(large[0x85 - 1], L'\u2026');
  EXPECT_EQ(large[0x9F - 1], L'\u0178');
  EXPECT_EQ(large[0xE9 - 1], L'\u00E9');
  std::string retour;
  EXPECT_TRUE(depuisutf16(large.c_str(), retour));
  EXPECT_EQ(retour, tous);

  EXPECT_EQ(versutf16(nullptr), L"");
  EXPECT_TRUE(depuisutf16(L"", retour));
  EXPECT_EQ(retour, "");
}

TEST(Utf16, ACharacterWithoutAByteIsReportedNeverFitted) {
  std::string cible;
  // Greek alpha and the Cyrillic a look like 'a'; no best fit may pick one.
  EXPECT_FALSE(depuisutf16(L"x\u03B1\u0430y", cible));
  EXPECT_EQ(cible, "x??y");
}

// The path from GetModuleFileNameW, as the helper reports it.
class Depart : public tavlotest::DossierCourant {
protected:
  // Starts the helper copied under nom, with no arguments, and returns its
  // first report line (its path as it learnt it).
  static std::string chemin(const std::wstring& nom) {
    fs::copy_file(tavlotest::dossierdutest() / "tavlo_aide.exe", nom,
                  fs::copy_options::overwrite_existing);
    std::wstring ligne = L"\"" + nom + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nom.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &si, &pi))
      return "not started";
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    std::string l;
    {
      std::ifstream f("aide.txt", std::ios::binary);
      std::getline(f, l);
    }
    if (!l.empty() && l.back() == '\r') l.pop_back();
    fs::remove("aide.txt");
    return l;
  }
};

TEST_F(Depart, TheProgramPathIsWindows1252WithForwardSlashes) {
  std::string attendu;
  ASSERT_TRUE(depuisutf16((dossier_ / L"\u00E9t\u00E9.exe").c_str(), attendu));
  for (char& c : attendu)
    if (c == '\\') c = '/';
  EXPECT_EQ(chemin(L"\u00E9t\u00E9.exe"), attendu);
}

TEST_F(Depart, APathWindows1252CannotWriteIsUnknown) {
  // A wrong path would make assurenom copy or compare another file.
  EXPECT_EQ(chemin(L"\u03B1.exe"), "");
}

}  // namespace
}  // namespace tavlo
