// The Win32 window system's messages that the game reads from the window
// procedure: keys as Msg::touche, the pointer leaving as Msg::sortie, a
// running game's window brought to the front, and message boxes, on a real
// window under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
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

// A box as the player meets it: opened over the game's window, its buttons
// named in the game's language and wide enough for their names, answered
// by a mnemonic (Alt and the letter, posted as the keyboard would) or by a
// click. Another thread plays the player while MessageBox runs.
TEST_F(FenetreWin32, BoxesSpeakTheGamesLanguageOverTheGame) {
  struct Cas {
    std::uint32_t style;
    bool anglais;
    std::vector<std::pair<int, std::wstring>> boutons;  // id, label
    wchar_t touche;                                     // 0: a click on the first button
    std::int32_t reponse;
  } cas[] = {
      {BOITE_ENREGISTRER | ICONE_EXCLAMATION, false,
       {{IDYES, L"&Enregistrer"}, {IDNO, L"&Ne pas enregistrer"}, {IDCANCEL, L"&Annuler"}}, L'n', REPONSE_NON},
      {BOITE_ENREGISTRER | ICONE_EXCLAMATION, true,
       {{IDYES, L"&Save"}, {IDNO, L"Do&n't Save"}, {IDCANCEL, L"&Cancel"}}, L's', REPONSE_OUI},
      {BOITE_OUINON | ICONE_QUESTION, false, {{IDYES, L"&Oui"}, {IDNO, L"&Non"}}, L'o', REPONSE_OUI},
      {BOITE_OKANNULER | BOITE_FERMER | ICONE_INFORMATION, false, {{IDCANCEL, L"&Fermer"}, {IDOK, L"&OK"}}, 0,
       REPONSE_ANNULER},
  };
  RECT jeu;
  GetWindowRect(hwnd_, &jeu);
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.style << (c.anglais ? " en" : " fr"));
    systeme_.langueboites(c.anglais);
    std::vector<std::wstring> vus;
    std::vector<RECT> places;
    RECT place{};
    std::thread joueur([&] {
      HWND b = nullptr;
      for (int t = 0; t < 200 && (b = FindWindowW(L"#32770", L"Question")) == nullptr; ++t) Sleep(50);
      if (b == nullptr) return;
      Sleep(100);  // laid out once activated
      GetWindowRect(b, &place);
      for (const auto& [id, texte] : c.boutons) {
        wchar_t t[64] = {};
        GetDlgItemTextW(b, id, t, 64);
        vus.emplace_back(t);
        HWND h = GetDlgItem(b, id);
        RECT r{};
        GetWindowRect(h, &r);
        // The label, without its mark, fits inside its button.
        std::wstring sans;
        for (wchar_t k : texte)
          if (k != L'&') sans += k;
        HDC dc = GetDC(h);
        HGDIOBJ avant = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(h, WM_GETFONT, 0, 0)));
        SIZE s{};
        GetTextExtentPoint32W(dc, sans.c_str(), static_cast<int>(sans.size()), &s);
        SelectObject(dc, avant);
        ReleaseDC(h, dc);
        r.right -= s.cx;  // the room left beside the label
        places.push_back(r);
      }
      if (c.touche != 0)
        PostMessageW(GetDlgItem(b, c.boutons.front().first), WM_SYSCHAR, c.touche, 1 << 29);
      else
        PostMessageW(b, WM_COMMAND, MAKEWPARAM(c.boutons.front().first, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(b, c.boutons.front().first)));
    });
    const std::int32_t r = systeme_.boite("Une question ?", "Question", c.style);
    joueur.join();
    EXPECT_EQ(r, c.reponse);
    ASSERT_EQ(vus.size(), c.boutons.size());
    for (std::size_t k = 0; k < vus.size(); ++k) {
      EXPECT_EQ(vus[k], c.boutons[k].second);
      EXPECT_GT(places[k].right - places[k].left, 4) << "room beside the label";
    }
    // Over the game's window: the box covers its centre.
    const LONG cx = (jeu.left + jeu.right) / 2, cy = (jeu.top + jeu.bottom) / 2;
    EXPECT_TRUE(cx >= place.left && cx < place.right && cy >= place.top && cy < place.bottom)
        << place.left << "," << place.top << " " << place.right << "," << place.bottom;
  }
}

}  // namespace
}  // namespace tavlo
