// The Win32 window system's messages that the game reads from the window
// procedure: keys as Msg::touche, the pointer leaving as Msg::sortie, and a
// running game's window brought to the front, on a real window under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/systeme.h"

namespace tavlo {
namespace {

class FenetreWin32 : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(systeme_.enregistreclasse("TavloEssai"));
    fen_ = systeme_.creefenetre(GenreFenetre::principale, "Essai", {100, 100, 300, 200},
                                [this](Fen, const Message& m) {
                                  if (m.msg == Msg::touche || m.msg == Msg::sortie) recus_.push_back(m);
                                  return 0;
                                });
    ASSERT_NE(fen_, 0);
    systeme_.montre(fen_, Montrer::montre);
    hwnd_ = FindWindowW(L"TavloEssai", L"Essai");
    ASSERT_NE(hwnd_, nullptr);
  }
  void TearDown() override {
    if (fen_ != 0) systeme_.detruitfenetre(fen_);
  }
  // WM_KEYDOWN as the system sends it: repeat set when the key was already down.
  void touche(WPARAM vk, bool repetition, bool etendue = false) {
    LPARAM lp = 1 | (static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(vk), 0)) << 16);
    if (etendue) lp |= 1 << 24;
    if (repetition) lp |= 1 << 30;
    SendMessageW(hwnd_, WM_KEYDOWN, vk, lp);
  }
  static void modificateurs(bool maj, bool ctrl) {
    BYTE etat[256] = {};
    GetKeyboardState(etat);
    etat[VK_SHIFT] = maj ? 0x80 : 0;
    etat[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(etat);
  }

  SystemeWin32 systeme_;
  Fen fen_ = 0;
  HWND hwnd_ = nullptr;
  std::vector<Message> recus_;
};

TEST_F(FenetreWin32, KeysComeAsTheirCodesArrowsRepeatDigitsDoNot) {
  const struct {
    WPARAM vk;
    bool repetition, etendue, maj, ctrl;
    std::int32_t code;  // 0: no message
    std::uint8_t mod;
  } cas[] = {
      {VK_LEFT, false, true, false, false, TOUCHE_GAUCHE, 0},
      {VK_LEFT, true, true, false, false, TOUCHE_GAUCHE, 0},
      {VK_NEXT, true, true, false, false, TOUCHE_PAGESUIV, 0},
      {'5', false, false, true, false, TOUCHE_0 + 5, MOD_MAJ},
      {'5', true, false, false, false, 0, 0},
      {VK_NUMPAD3, false, false, false, true, TOUCHE_PAVE0 + 3, MOD_CTRL},
      // The keypad with NumLock off: its keys stay digits; the arrow keys
      // proper come extended.
      {VK_END, false, false, false, false, TOUCHE_PAVE0 + 1, 0},
      {VK_DELETE, false, true, false, false, TOUCHE_SUPPR, 0},
      {'Z', false, false, true, true, 'Z', MOD_MAJ | MOD_CTRL},
      {VK_F1, false, false, false, false, TOUCHE_F1, 0},
      {VK_ESCAPE, true, false, false, false, 0, 0},
      {VK_F5, false, false, false, false, 0, 0},
      {VK_SHIFT, false, false, true, false, 0, 0},
  };
  for (const auto& c : cas) {
    recus_.clear();
    modificateurs(c.maj, c.ctrl);
    touche(c.vk, c.repetition, c.etendue);
    if (c.code == 0) {
      EXPECT_TRUE(recus_.empty()) << c.vk;
      continue;
    }
    ASSERT_EQ(recus_.size(), 1u) << c.vk;
    EXPECT_EQ(recus_[0].msg, Msg::touche);
    EXPECT_EQ(recus_[0].param, c.code) << c.vk;
    EXPECT_EQ(recus_[0].modificateurs, c.mod) << c.vk;
  }
  modificateurs(false, false);
}

TEST_F(FenetreWin32, ThePointerLeavingTheWindowIsTold) {
  // Still over the window (its frame, say): nothing yet.
  SetCursorPos(250, 200);
  SendMessageW(hwnd_, WM_MOUSELEAVE, 0, 0);
  bool sortie = false;
  for (const Message& m : recus_) sortie = sortie || m.msg == Msg::sortie;
  EXPECT_FALSE(sortie);
  // Gone from it: told, at once or by the watch once the pointer is away.
  SetCursorPos(700, 500);
  SendMessageW(hwnd_, WM_MOUSELEAVE, 0, 0);
  for (int t = 0; t < 30 && !sortie; ++t) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    for (const Message& r : recus_) sortie = sortie || r.msg == Msg::sortie;
    if (!sortie) Sleep(50);
  }
  EXPECT_TRUE(sortie);
}

TEST_F(FenetreWin32, AGamesMainWindowIsFoundByItsProcess) {
  EXPECT_TRUE(systeme_.premierplan(GetCurrentProcessId()));
  EXPECT_FALSE(systeme_.premierplan(0));
  EXPECT_FALSE(systeme_.premierplan(-5));
  // A process with no window of the game (pid 4 is the system's).
  EXPECT_FALSE(systeme_.premierplan(4));
}

}  // namespace
}  // namespace tavlo
