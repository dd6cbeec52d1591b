// The Win32 window system's messages that the game reads from the window
// procedure: keys as Msg::touche, the pointer leaving as Msg::sortie, a
// running game's window brought to the front, and message boxes, on a real
// window under Wine; on a dense screen, everything the game and Win32 pass
// each other converted between units and device pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/internal/objet.h"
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

// At a scale of 2, as on a 192-dpi screen (the suite's prefix is at 96 dpi:
// the scale is set here, the system's frame keeps its 96-dpi metrics).
class FenetreDense : public ::testing::Test {
protected:
  void SetUp() override {
    internal::fixeechelleecran(2);
    ASSERT_TRUE(systeme_.enregistreclasse("TavloDense"));
    fen_ = systeme_.creefenetre(GenreFenetre::principale, "Dense", {100, 80, 300, 200},
                                [this](Fen, const Message& m) {
                                  if (m.msg == Msg::peint) {
                                    peintes_.push_back(m.contexte->capacite(Capacite::largeur));
                                    Objet rouge = creebrosse(0x0000FF);
                                    m.contexte->remplit({0, 0, 10, 10}, rouge);
                                    detruitobjet(rouge);
                                  } else if (m.msg == Msg::gauchebas || m.msg == Msg::curseur) {
                                    recus_.push_back(m);
                                  }
                                  return 0;
                                });
    ASSERT_NE(fen_, 0);
    systeme_.montre(fen_, Montrer::montre);
    hwnd_ = FindWindowW(L"TavloDense", L"Dense");
    ASSERT_NE(hwnd_, nullptr);
  }
  void TearDown() override {
    if (fen_ != 0) systeme_.detruitfenetre(fen_);
    internal::fixeechelleecran(1);
  }
  // The client area's origin on the screen and its size, in device pixels.
  POINT origine() const {
    POINT p{0, 0};
    ClientToScreen(hwnd_, &p);
    return p;
  }
  RECT client() const {
    RECT c{};
    GetClientRect(hwnd_, &c);
    return c;
  }

  SystemeWin32 systeme_;
  Fen fen_ = 0;
  HWND hwnd_ = nullptr;
  std::vector<Message> recus_;
  std::vector<int> peintes_;
};

TEST_F(FenetreDense, TheClientAreaIsTwiceItsUnitsWhereTheGameAsksAndReadsBackAsAsked) {
  for (const Cadre& c : {Cadre{100, 80, 300, 200}, Cadre{151, 97, 321, 245}, Cadre{0, 0, 120, 90}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.largeur << "x" << c.hauteur);
    systeme_.place(fen_, c, true);
    EXPECT_EQ(systeme_.rectangle(fen_), (Rect{c.x, c.y, c.x + c.largeur, c.y + c.hauteur}));
    const Point o = systeme_.origineclient(fen_);
    const Dimension d = systeme_.client(fen_);
    EXPECT_EQ(origine().x, 2 * o.x);
    EXPECT_EQ(origine().y, 2 * o.y);
    EXPECT_EQ(client().right, 2 * d.cx);
    EXPECT_EQ(client().bottom, 2 * d.cy);
    // The frame is the system's, in the whole units that cover it.
    RECT f{};
    GetWindowRect(hwnd_, &f);
    EXPECT_EQ(o.x - c.x, (origine().x - f.left + 1) / 2);
    EXPECT_EQ(o.y - c.y, (origine().y - f.top + 1) / 2);
    EXPECT_EQ(c.x + c.largeur - o.x - d.cx, (f.right - origine().x - client().right + 1) / 2);
  }
  // Moved by the player to a pixel between two units: it reads as the unit
  // before, and the game placing it there again leaves it where it is.
  RECT f{};
  GetWindowRect(hwnd_, &f);
  SetWindowPos(hwnd_, nullptr, f.left + 3, f.top + 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const Rect r = systeme_.rectangle(fen_);
  EXPECT_EQ(r.gauche, 1);
  EXPECT_EQ(r.haut, 0);
  systeme_.place(fen_, {r.gauche, r.haut, 150, 100}, true);
  RECT g{};
  GetWindowRect(hwnd_, &g);
  EXPECT_EQ(g.left, f.left + 3);
  EXPECT_EQ(g.top, f.top + 1);
  // The screen in units.
  EXPECT_EQ(systeme_.ecran(), (Dimension{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2}));
}

TEST_F(FenetreDense, ThePointerComesInUnitsRoundedDown) {
  const struct {
    int x, y;  // client device pixels
    std::int32_t ux, uy;
  } cas[] = {{0, 0, 0, 0}, {41, 21, 20, 10}, {40, 20, 20, 10}, {-1, -3, -1, -2}, {-4, 7, -2, 3}};
  for (const auto& c : cas) {
    recus_.clear();
    SendMessageW(hwnd_, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(static_cast<WORD>(static_cast<short>(c.x)), static_cast<WORD>(static_cast<short>(c.y))));
    SendMessageW(hwnd_, WM_LBUTTONUP, 0, 0);
    ASSERT_FALSE(recus_.empty()) << c.x << "," << c.y;
    EXPECT_EQ(recus_[0].msg, Msg::gauchebas);
    EXPECT_EQ(recus_[0].x, c.ux) << c.x;
    EXPECT_EQ(recus_[0].y, c.uy) << c.y;
  }
  // On the screen too, and over the client area as the pointer's shape is chosen.
  const POINT o = origine();
  SetCursorPos(o.x + 61, o.y + 33);
  const Point p = systeme_.souris();
  EXPECT_EQ(p.x, (o.x + 61) / 2);
  EXPECT_EQ(p.y, (o.y + 33) / 2);
  recus_.clear();
  SendMessageW(hwnd_, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  ASSERT_FALSE(recus_.empty());
  EXPECT_EQ(recus_[0].msg, Msg::curseur);
  EXPECT_EQ(recus_[0].x, 30);
  EXPECT_EQ(recus_[0].y, 16);
}

TEST_F(FenetreDense, RegionsControlsImagesAndPointersTakeTwiceThePixels) {
  const Rect r = systeme_.rectangle(fen_);
  const Point o = systeme_.origineclient(fen_);
  const POINT od = origine();
  RECT f{};
  GetWindowRect(hwnd_, &f);
  // A region in units of the window: client (10, 5), 30 x 20 units; and the
  // caption strip from the window's top to the client area.
  const std::int32_t bx = o.x - r.gauche, by = o.y - r.haut;
  Region region = Region::rectangle(bx + 10, by + 5, 30, 20);
  region.unit(Region::rectangle(bx + 10, 0, 30, by));
  systeme_.forme(fen_, &region);
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(hwnd_, rgn), ERROR);
  const LONG gx = od.x - f.left, gy = od.y - f.top;  // the frame in device pixels
  EXPECT_TRUE(PtInRegion(rgn, gx + 20, gy + 10));
  EXPECT_TRUE(PtInRegion(rgn, gx + 79, gy + 49));
  EXPECT_FALSE(PtInRegion(rgn, gx + 80, gy + 30));
  EXPECT_FALSE(PtInRegion(rgn, gx + 30, gy + 50));
  EXPECT_FALSE(PtInRegion(rgn, gx + 19, gy + 30));
  EXPECT_TRUE(PtInRegion(rgn, gx + 20, 0));  // the caption strip from the top
  EXPECT_TRUE(PtInRegion(rgn, gx + 20, gy - 1));
  DeleteObject(rgn);

  // A button at client (10, 20), 30 x 15 units, then moved.
  const Fen b = systeme_.creecontrole(fen_, GenreControle::bouton, 5, "Ok", {10, 20, 30, 15});
  ASSERT_NE(b, 0);
  HWND hb = GetDlgItem(hwnd_, 5);
  ASSERT_NE(hb, nullptr);
  const auto place = [&] {
    RECT c{};
    GetWindowRect(hb, &c);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&c), 2);
    return c;
  };
  EXPECT_EQ(place().left, 20);
  EXPECT_EQ(place().top, 40);
  EXPECT_EQ(place().right, 80);
  EXPECT_EQ(place().bottom, 70);
  systeme_.deplacecontrole(b, {50, 60, 20, 10});
  EXPECT_EQ(place().left, 100);
  EXPECT_EQ(place().bottom, 140);

  // The paint's image (the whole window shown): the client area in units,
  // drawn at twice the pixels.
  systeme_.forme(fen_, nullptr);
  systeme_.invalide(fen_);
  UpdateWindow(hwnd_);
  ASSERT_FALSE(peintes_.empty());
  EXPECT_EQ(peintes_.back(), systeme_.client(fen_).cx);
  HDC dc = GetDC(hwnd_);
  EXPECT_EQ(GetPixel(dc, 19, 19), 0x0000FFu);
  EXPECT_NE(GetPixel(dc, 20, 5), 0x0000FFu);
  EXPECT_NE(GetPixel(dc, 5, 20), 0x0000FFu);
  ReleaseDC(hwnd_, dc);

  // A pointer from the game's 32 x 32 masks: 64 x 64, its hotspot with it.
  std::uint8_t et[128], ou[128] = {};
  for (std::uint8_t& k : et) k = 0xFF;
  const FormePointeur forme{et, ou, 5, 7};
  systeme_.pointeur(40, &forme);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(GetCursor(), &info));
  BITMAP masque{};
  GetObjectW(info.hbmMask, sizeof masque, &masque);
  EXPECT_EQ(masque.bmWidth, 64);
  EXPECT_EQ(info.xHotspot, 10u);
  EXPECT_EQ(info.yHotspot, 14u);
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  systeme_.liberepointeurs();
}

}  // namespace
}  // namespace tavlo
