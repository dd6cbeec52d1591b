// The Windows-1252 texts of the program at the Win32 boundary: every byte
// has its character and comes back, and no character is fitted to a byte.
#include "platform/windows/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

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

}  // namespace
}  // namespace tavlo
