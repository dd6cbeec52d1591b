// The parts of the GTK window system that need no display: window outlines
// as shape rectangles, the tiles a paint changed, the polled keys, pointer
// masks, who moved the window, whether a sound server could answer.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gtk/internal/clavier.h"
#include "platform/internal/touches.h"
#include "platform/gtk/internal/deplacements.h"
#include "platform/gtk/internal/formes.h"
#include "platform/gtk/internal/masques.h"
#include "platform/gtk/internal/son.h"
#include "platform/gtk/internal/tuiles.h"

namespace tavlo::internal {
namespace {

Region depuis(const std::vector<Cadre>& boites) {
  Region r;
  for (const Cadre& b : boites) r.unit(Region::rectangle(b.x, b.y, b.largeur, b.hauteur));
  return r;
}

Region hexagone(int cx, int cy, int rayon) {
  Point p[6];
  for (int i = 0; i < 6; ++i)
    p[i] = {cx + static_cast<int>(std::lround(rayon * std::cos(i * M_PI / 3))),
            cy - static_cast<int>(std::lround(rayon * std::sin(i * M_PI / 3)))};
  return Region::polygone(p, 6);
}

// ---- outlines ----------------------------------------------------------------

TEST(Rectangles, RowsWithTheSameSpansMakeOneRectangle) {
  EXPECT_TRUE(rectanglesde(Region()).empty());
  EXPECT_EQ(rectanglesde(Region::rectangle(3, 4, 10, 20)), (std::vector<Cadre>{{3, 4, 10, 20}}));
  // Two side by side: each keeps its whole height.
  Region deux = Region::rectangle(0, 0, 5, 8);
  deux.unit(Region::rectangle(10, 0, 5, 8));
  EXPECT_EQ(rectanglesde(deux), (std::vector<Cadre>{{0, 0, 5, 8}, {10, 0, 5, 8}}));
  // A row that differs breaks the run, and a gap between rows does too.
  Region l = Region::rectangle(0, 0, 4, 3);
  l.unit(Region::rectangle(0, 3, 9, 2));
  l.unit(Region::rectangle(0, 7, 9, 2));
  EXPECT_EQ(rectanglesde(l), (std::vector<Cadre>{{0, 0, 4, 3}, {0, 3, 9, 2}, {0, 7, 9, 2}}));
}

TEST(Rectangles, CoverExactlyTheOutlineOfAShapedWindow) {
  // A caption strip, a panel and hexagons, as the game shapes its window.
  Region r = Region::rectangle(22, 0, 110, 22);
  r.unit(Region::rectangle(32, 22, 50, 480));
  for (int i = 0; i < 6; ++i) r.unit(hexagone(200 + 70 * i, 150 + 40 * (i % 2), 48));
  const std::vector<Cadre> boites = rectanglesde(r);
  EXPECT_EQ(depuis(boites), r);
  for (const Cadre& b : boites) EXPECT_TRUE(b.largeur > 0 && b.hauteur > 0);
  // Far fewer than one per row and span.
  EXPECT_LT(boites.size(), r.bandes().size() / 2);
}

TEST(Rectangles, AnOutlineCoveringTheWindowNeedsNoShape) {
  EXPECT_TRUE(couvre(Region::rectangle(0, 0, 300, 200), 300, 200));
  EXPECT_TRUE(couvre(Region::rectangle(-5, -5, 400, 400), 300, 200));
  Region troue = Region::rectangle(0, 0, 300, 200);
  troue.coupe(hexagone(150, 100, 400));
  EXPECT_TRUE(couvre(troue, 300, 200));
  Region sans = Region::rectangle(0, 0, 299, 1);
  sans.unit(Region::rectangle(0, 1, 300, 199));
  EXPECT_FALSE(couvre(sans, 300, 200));  // one pixel short, top right
  EXPECT_FALSE(couvre(Region::rectangle(0, 0, 300, 199), 300, 200));
  EXPECT_FALSE(couvre(Region(), 300, 200));
  EXPECT_FALSE(couvre(hexagone(150, 100, 90), 300, 200));
}

// ---- beeps -------------------------------------------------------------------

// ---- tiles a paint changed ----------------------------------------------------

// An image of 32-bit pixels with rows padded as cairo pads them.
struct Image {
  int largeur, hauteur, stride;
  std::vector<unsigned char> octets;
  Image(int l, int h) : largeur(l), hauteur(h), stride(4 * l + 8), octets(static_cast<std::size_t>(stride * h), 0) {}
  void pixel(int x, int y, std::uint32_t c) {
    std::memcpy(&octets[static_cast<std::size_t>(y * stride + 4 * x)], &c, 4);
  }
  std::vector<Cadre> changes(Tuiles& e) const { return e.changes(octets.data(), stride, largeur, hauteur); }
};

TEST(Tuiles, TheWholeImageFirstThenOnlyTheTilesThatChanged) {
  // 314 x 508, the client area of grid 1's window: 10 x 16 tiles, the last
  // ones cut to the image.
  Image im(314, 508);
  Tuiles e;
  const Cadre tout{0, 0, 314, 32};
  const std::vector<Cadre> premiere = im.changes(e);
  ASSERT_EQ(premiere.size(), 16u);
  EXPECT_EQ(premiere.front(), tout);
  EXPECT_EQ(premiere.back(), (Cadre{0, 480, 314, 28}));
  EXPECT_TRUE(im.changes(e).empty());

  struct Cas {
    std::vector<std::pair<int, int>> pixels;
    std::vector<Cadre> zones;
  };
  for (const Cas& c : std::vector<Cas>{
           {{{100, 40}}, {{96, 32, 32, 32}}},
           {{{313, 507}}, {{288, 480, 26, 28}}},             // the last tile, cut
           {{{31, 0}, {32, 0}}, {{0, 0, 64, 32}}},             // two side by side: one run
           {{{0, 0}, {100, 0}}, {{0, 0, 32, 32}, {96, 0, 32, 32}}},
           {{{5, 5}, {5, 40}}, {{0, 0, 32, 32}, {0, 32, 32, 32}}},
       }) {
    for (const auto& [x, y] : c.pixels) im.pixel(x, y, 0xFF00FF);
    EXPECT_EQ(im.changes(e), c.zones);
    EXPECT_TRUE(im.changes(e).empty());
    // Put back, the same tiles change again.
    for (const auto& [x, y] : c.pixels) im.pixel(x, y, 0);
    EXPECT_EQ(im.changes(e), c.zones);
  }
  // Two pixels swapped within a tile, and a change in the padding beyond a
  // row (which is no pixel).
  im.pixel(3, 3, 1);
  im.changes(e);
  im.pixel(3, 3, 0);
  im.pixel(4, 3, 1);
  EXPECT_EQ(im.changes(e), (std::vector<Cadre>{{0, 0, 32, 32}}));
  im.octets[static_cast<std::size_t>(4 * 314 + 2)] = 7;
  EXPECT_TRUE(im.changes(e).empty());

  // Another size, or forgotten: everything again.
  Image autre(40, 20);
  EXPECT_EQ(autre.changes(e), (std::vector<Cadre>{{0, 0, 40, 20}}));
  e.oublie();
  EXPECT_EQ(autre.changes(e), (std::vector<Cadre>{{0, 0, 40, 20}}));
  EXPECT_TRUE(e.changes(nullptr, 0, 0, 0).empty());
  EXPECT_EQ(autre.changes(e), (std::vector<Cadre>{{0, 0, 40, 20}}));
}

// ---- keys --------------------------------------------------------------------

TEST(Clavier, GameCodesOfKeySymbols) {
  struct Cas {
    std::uint32_t symbole;
    std::int32_t code;
  };
  for (const Cas c : {Cas{0xFF09, 9},       // Tab
                      Cas{0xFE20, 9},       // Shift+Tab
                      Cas{'0', 48}, Cas{'6', 54}, Cas{'9', 57},
                      Cas{0xFFB0, 96},      // KP_0, NumLock on
                      Cas{0xFFB4, 100},     // KP_4
                      Cas{0xFF9E, 96},      // KP_Insert: 0 with NumLock off
                      Cas{0xFF96, 100},     // KP_Left: 4
                      Cas{0xFF98, 102},     // KP_Right: 6
                      Cas{0xFF9D, 101},     // KP_Begin: 5
                      Cas{'a', 0}, Cas{0xFF0D, 0}, Cas{0xFF51, 0}}) {  // Return, Left arrow
    EXPECT_EQ(codede(c.symbole), c.code) << std::hex << c.symbole;
  }
}

TEST(Clavier, DownOrPressedSinceTheLastPoll) {
  Clavier k;
  // A tap between two polls is seen by exactly one.
  k.appui('3', 12);
  k.relache(12);
  EXPECT_TRUE(k.interroge(51));
  EXPECT_FALSE(k.interroge(51));
  // A key held down is seen by every poll; auto-repeat adds no press.
  k.appui('4', 13);
  EXPECT_TRUE(k.interroge(52));
  k.appui('4', 13);
  EXPECT_TRUE(k.interroge(52));
  k.relache(13);
  EXPECT_FALSE(k.interroge(52));
  // Losing the keyboard releases what was down, but a tap not yet polled stays.
  k.appui(0xFF09, 23);
  k.appui('5', 14);
  k.relache(14);
  k.perdfocus();
  EXPECT_TRUE(k.interroge(53));
  EXPECT_TRUE(k.interroge(9));
  EXPECT_FALSE(k.interroge(9));
  // Keys the game does not poll, and codes out of range.
  EXPECT_EQ(k.appui('a', 38), 0);
  EXPECT_FALSE(k.interroge(0));
  EXPECT_FALSE(k.interroge(500));
}

TEST(Clavier, DigitsByTheirKeysOnAnyLayoutAndTheKeypadWhateverNumLock) {
  Clavier k;
  // AZERTY: the digit keys type & and e-acute without Shift.
  k.chiffre(10, 49);
  k.chiffre(11, 50);
  EXPECT_EQ(k.appui(0x26, 10), 49);
  EXPECT_EQ(k.appui(0xE9, 11), 50);
  EXPECT_EQ(k.relache(10), 49);
  EXPECT_TRUE(k.interroge(50));
  // NumLock changed while the key was down: the release still finds it.
  EXPECT_EQ(k.appui(0xFFB4, 83), 100);
  EXPECT_EQ(k.relache(83), 100);
  EXPECT_TRUE(k.interroge(100));
  EXPECT_FALSE(k.interroge(100));
}

TEST(Clavier, KeyMessagesForTheKeysThatAreNotPolled) {
  struct Cas {
    std::uint32_t symbole;
    std::int32_t code;
  };
  for (const Cas c : {Cas{0xFF51, TOUCHE_GAUCHE}, Cas{0xFF52, TOUCHE_HAUT}, Cas{0xFF53, TOUCHE_DROITE},
                      Cas{0xFF54, TOUCHE_BAS}, Cas{0xFF55, TOUCHE_PAGEPREC}, Cas{0xFF56, TOUCHE_PAGESUIV},
                      Cas{0xFF1B, TOUCHE_ECHAP}, Cas{0xFF08, TOUCHE_RETOUR}, Cas{0xFFFF, TOUCHE_SUPPR},
                      Cas{0xFF9F, TOUCHE_SUPPR},  // KP_Delete, NumLock off
                      Cas{0xFFBE, TOUCHE_F1}, Cas{'z', 'Z'}, Cas{'Z', 'Z'}, Cas{'q', 'Q'},
                      Cas{0xFF0D, 0}, Cas{0xFFBF, 0}, Cas{'3', 0},  // Return, F2, a polled digit
                      Cas{0xE9, 0}}) {                               // e-acute
    EXPECT_EQ(codemessage(c.symbole), c.code) << std::hex << c.symbole;
  }
  // Held down, only the arrows and the page keys come again.
  for (std::int32_t k : std::vector<std::int32_t>{TOUCHE_GAUCHE, TOUCHE_BAS, TOUCHE_PAGEPREC, TOUCHE_PAGESUIV})
    EXPECT_TRUE(serepete(k));
  for (std::int32_t k : std::vector<std::int32_t>{TOUCHE_0 + 3, TOUCHE_PAVE0, TOUCHE_RETOUR, TOUCHE_SUPPR,
                                                  TOUCHE_F1, TOUCHE_TAB, 'Z'})
    EXPECT_FALSE(serepete(k));
}

TEST(Clavier, AnAutoRepeatIsNotAFirstPress) {
  Clavier k;
  EXPECT_TRUE(k.premierappui(40));
  k.appui(0xFF51, 40);  // not polled, still held
  EXPECT_FALSE(k.premierappui(40));
  k.relache(40);
  EXPECT_TRUE(k.premierappui(40));
  k.appui('5', 14);
  EXPECT_FALSE(k.premierappui(14));
  k.perdfocus();
  EXPECT_TRUE(k.premierappui(14));
  EXPECT_TRUE(k.premierappui(9999));  // out of the table: never held
}

// ---- pointers ----------------------------------------------------------------

TEST(Masks, BlackWhiteAndTransparentPixels) {
  std::uint8_t et[128], ou[128];
  std::fill(std::begin(et), std::end(et), 0xFF);
  std::fill(std::begin(ou), std::end(ou), 0x00);
  et[0] = 0x3F;  // row 0: pixels 0 and 1 opaque
  ou[0] = 0x40;  //        pixel 1 white, pixel 0 black
  et[4 * 31 + 3] = 0xFE;  // row 31, last pixel opaque
  ou[4 * 31 + 3] = 0x01;  //         and white
  ou[4 * 5] = 0x80;       // row 5, pixel 0: AND 1 / XOR 1 (inverted): black
  const auto p = pixelspointeur({et, ou, 1, 1});
  EXPECT_EQ(p[0], 0xFF000000u);
  EXPECT_EQ(p[1], 0xFFFFFFFFu);
  EXPECT_EQ(p[2], 0u);
  EXPECT_EQ(p[32 * 31 + 31], 0xFFFFFFFFu);
  EXPECT_EQ(p[32 * 31 + 30], 0u);
  EXPECT_EQ(p[32 * 5], 0xFF000000u);
  EXPECT_EQ(pixelspointeur({nullptr, ou, 0, 0})[0], 0u);
}


TEST(Deplacements, ThePlayersMovesAreTheWindowManagersAnswersAreNot) {
  using I = Deplacements::Issue;
  // Each step: the program places the window at c (place), or the window
  // manager reports it there, at time t (ms), with the issue expected.
  struct Pas {
    bool place;
    Cadre c;
    std::uint32_t t;
    I issue;
  };
  struct Cas {
    const char* nom;
    std::vector<Pas> pas;
  };
  auto a = [](int x, int y, int l = 400, int h = 300) { return Cadre{x, y, l, h}; };
  const Cas cas[] = {
      {"a move with no placement pending is the player's (Alt+drag, a pager)",
       {{false, a(200, 100), 10, I::joueur}, {false, a(220, 130), 20, I::joueur}}},
      {"the placement arrives, then the player moves at once",
       {{true, a(300, 80), 0, I::rien}, {false, a(300, 80), 5, I::rien}, {false, a(310, 90), 6, I::joueur}}},
      {"moved first, sized next, then corrected: undone",
       {{true, a(300, 80, 1500, 400), 0, I::rien}, {false, a(300, 80), 5, I::rien},
        {false, a(0, 80, 1500, 400), 6, I::remets}, {false, a(300, 80, 1500, 400), 9, I::rien},
        {false, a(320, 80, 1500, 400), 50, I::joueur}}},
      {"the window manager insists: left there, never the player's",
       {{true, a(300, 80), 0, I::rien}, {false, a(0, 80), 5, I::remets}, {false, a(0, 80), 9, I::remets},
        {false, a(0, 80), 12, I::rien}, {false, a(40, 80), 20, I::joueur}}},
      {"no answer within the delay: what comes later is the player's",
       {{true, a(300, 80), 0, I::rien}, {false, a(0, 80), Deplacements::delai, I::joueur}}},
      {"a new placement waits again",
       {{true, a(300, 80), 0, I::rien}, {false, a(300, 80), 1, I::rien}, {true, a(500, 80), 2000, I::rien},
        {false, a(0, 80), 2001, I::remets}}},
      {"the clock wraps", {{true, a(300, 80), 0xFFFFFFF0u, I::rien}, {false, a(0, 80), 0x10, I::remets}}},
  };
  for (const Cas& c : cas) {
    Deplacements d;
    for (std::size_t k = 0; k < c.pas.size(); ++k) {
      const Pas& p = c.pas[k];
      if (p.place) d.demande(p.c, p.t);
      else EXPECT_EQ(d.configure(p.c, p.t), p.issue) << c.nom << ", step " << k;
    }
  }
  // A drag of the caption strip is the player's, even right after a placement.
  Deplacements d;
  d.demande(a(300, 80), 0);
  d.glisse(true);
  EXPECT_EQ(d.configure(a(330, 110), 5), I::joueur);
  d.glisse(false);
  EXPECT_EQ(d.configure(a(350, 110), 6), I::joueur);
  d.demande(a(300, 80), 10);
  EXPECT_FALSE(d.glisse());
  EXPECT_EQ(d.configure(a(0, 80), 12), I::remets);
}

// ---- the sound server -------------------------------------------------------

// The PulseAudio client library finds a server from its environment, its
// configuration files, sockets and a daemon it may start: any of them says
// one could answer, and only none at all keeps the library unloaded.
TEST(Son, AServerIsLookedForWhereverTheClientLibraryWouldFindOne) {
  namespace fs = std::filesystem;
  const char* const variables[] = {"PULSE_SERVER", "HOME", "XDG_CONFIG_HOME", "PULSE_CLIENTCONFIG",
                                   "PULSE_RUNTIME_PATH", "XDG_RUNTIME_DIR"};
  std::vector<std::optional<std::string>> avant;
  for (const char* v : variables) {
    const char* x = std::getenv(v);
    avant.push_back(x ? std::optional<std::string>(x) : std::nullopt);
  }
  const fs::path racine = fs::temp_directory_path() / ("tavlo-son-" + std::to_string(::getpid()));
  auto ecris = [](const fs::path& f, const std::string& texte) {
    fs::create_directories(f.parent_path());
    std::ofstream(f) << texte;
  };
  struct Cas {
    const char* nom;
    std::function<void(const fs::path&, LieuxPulse&)> prepare;
    bool proprietex, attendu;
  };
  const Cas cas[] = {
      {"nothing anywhere, as root", [](const fs::path&, LieuxPulse&) {}, false, false},
      {"nothing anywhere, no daemon to start", [](const fs::path&, LieuxPulse& l) { l.root = false; }, false,
       false},
      {"a daemon another user may start", [&](const fs::path& r, LieuxPulse& l) {
         l.root = false;
         ecris(l.demon = (r / "bin/pulseaudio").string(), "");
       }, false, true},
      {"a daemon, but root never starts one", [&](const fs::path& r, LieuxPulse& l) {
         ecris(l.demon = (r / "bin/pulseaudio").string(), "");
       }, false, false},
      {"PULSE_SERVER", [](const fs::path&, LieuxPulse&) { ::setenv("PULSE_SERVER", "tcp:ailleurs", 1); }, false,
       true},
      {"an empty PULSE_SERVER names nothing",
       [](const fs::path&, LieuxPulse&) { ::setenv("PULSE_SERVER", "", 1); }, false, false},
      {"the X root window's property", [](const fs::path&, LieuxPulse&) {}, true, true},
      {"the user's runtime socket", [&](const fs::path& r, LieuxPulse&) { ecris(r / "run/pulse/native", ""); },
       false, true},
      {"PULSE_RUNTIME_PATH", [&](const fs::path& r, LieuxPulse&) {
         ::setenv("PULSE_RUNTIME_PATH", (r / "ailleurs").c_str(), 1);
         ecris(r / "ailleurs/native", "");
       }, false, true},
      {"a legacy runtime folder", [&](const fs::path& r, LieuxPulse&) {
         ecris(r / "maison/.config/pulse/0123abcd-runtime/native", "");
       }, false, true},
      {"the system-wide instance", [&](const fs::path& r, LieuxPulse& l) {
         ecris(r / "systeme/native", "");
         l.prisessysteme = {(r / "systeme/native").string()};
       }, false, true},
      {"default-server in the system's client.conf", [&](const fs::path& r, LieuxPulse& l) {
         ecris(r / "etc/client.conf", "; default-server =\ndefault-server = tcp:salon # kitchen\n");
         l.etc = (r / "etc").string();
       }, false, true},
      {"the system's client.conf as shipped: every directive commented out", [&](const fs::path& r, LieuxPulse& l) {
         ecris(r / "etc/client.conf", "; default-server =\n; autospawn = yes\n# daemon-binary = /x\nautospawn = no\n");
         l.etc = (r / "etc").string();
       }, false, false},
      {"auto-connect-localhost in a client.conf.d file", [&](const fs::path& r, LieuxPulse& l) {
         ecris(r / "etc/client.conf.d/50-tcp.conf", "auto-connect-localhost = yes\n");
         l.etc = (r / "etc").string();
       }, false, true},
      {"daemon-binary in the user's client.conf", [&](const fs::path& r, LieuxPulse&) {
         ecris(r / "maison/.config/pulse/client.conf", "daemon-binary=/opt/pa/bin/pulseaudio\n");
       }, false, true},
      {"PULSE_CLIENTCONFIG", [&](const fs::path& r, LieuxPulse&) {
         ecris(r / "autre.conf", "default-server=unix:/x\n");
         ::setenv("PULSE_CLIENTCONFIG", (r / "autre.conf").c_str(), 1);
       }, false, true},
      {"a FIFO for a configuration file reads as none, at once", [&](const fs::path& r, LieuxPulse& l) {
         fs::create_directories(r / "etc");
         ::mkfifo((r / "etc/client.conf").c_str(), 0600);
         l.etc = (r / "etc").string();
       }, false, false},
  };
  for (const Cas& c : cas) {
    fs::remove_all(racine);
    fs::create_directories(racine / "maison");
    for (const char* v : variables) ::unsetenv(v);
    ::setenv("HOME", (racine / "maison").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (racine / "run").c_str(), 1);
    LieuxPulse l;
    l.etc = (racine / "etc").string();
    l.prisessysteme = {(racine / "nulle/part").string()};
    l.demon = (racine / "bin/aucun").string();
    l.root = true;
    c.prepare(racine, l);
    EXPECT_EQ(serveurpossible(c.proprietex, l), c.attendu) << c.nom;
  }
  fs::remove_all(racine);
  for (std::size_t i = 0; i < std::size(variables); ++i)
    if (avant[i]) ::setenv(variables[i], avant[i]->c_str(), 1);
    else ::unsetenv(variables[i]);
}

}  // namespace
}  // namespace tavlo::internal
