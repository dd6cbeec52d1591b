// The GTK window system on a real X server (a private Xvfb with openbox),
// driven through tavlo-essai-gtk as a person would: the window's shape and
// pixels, clicks, the caption strip and its menu, keys, message boxes while
// the window keeps working, and beeps recorded from a null sound sink. And
// the game's executable without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "platform/region.h"
#include "support/bureau.h"

namespace {

using namespace std::chrono_literals;
using tavlotest::Capture;
using tavlotest::Programme;

// The test program's window (see essai_gtk.cpp): outer rectangle, client
// origin inside it, its outline, its controls and its colours.
constexpr int X0 = 60, Y0 = 60, L = 400, H = 300, BX = 2, BY = 22;
constexpr std::uint32_t VERT = 0x00C000, BLEU = 0x0000FF, ROUGE = 0xFF0000, NOIR = 0;

tavlo::Region contour() {
  tavlo::Region r = tavlo::Region::rectangle(BX + 20, 0, 110, BY);
  r.unit(tavlo::Region::rectangle(BX + 30, BY, 50, 200));
  tavlo::Point p[6];
  for (int i = 0; i < 6; ++i)
    p[i] = {BX + 250 + static_cast<int>(std::lround(80 * std::cos(i * M_PI / 3))),
            BY + 140 - static_cast<int>(std::lround(80 * std::sin(i * M_PI / 3)))};
  r.unit(tavlo::Region::polygone(p, 6));
  return r;
}

// Screen pixel of a client point.
int ex(int x) { return X0 + BX + x; }
int ey(int y) { return Y0 + BY + y; }

// Pixels of the window (in window coordinates) that lie on a control, whose
// look is GTK's: the button at client (35, 10) 30 x 20, the label at (30, 40) 50 x 15.
bool surcontrole(int x, int y) {
  auto dans = [&](int cx, int cy, int l, int h) {
    return x >= BX + cx && x < BX + cx + l && y >= BY + cy && y < BY + cy + h;
  };
  return dans(35, 10, 30, 20) || dans(30, 40, 50, 15);
}

class Fenetres : public tavlotest::Bureau {
protected:
  Programme essai() {
    Programme p = lance({TAVLO_ESSAI});
    EXPECT_TRUE(p.attends("apres")) << p.erreurs();
    fenetre_ = fenetre("Essai GTK");
    EXPECT_NE(fenetre_, 0u);
    return p;
  }
  // Ends the program as it ends on its own (exit code 3 for "quitte"), so
  // that the sanitizers' exit checks run, leaks included.
  void quitte(Programme& p) {
    p.ecris("quitte");
    EXPECT_EQ(p.termine(), 3) << p.erreurs();
  }
  std::string id() const { return std::to_string(fenetre_); }
  // Clicks at a screen point; then nothing else for a moment.
  void clic(int x, int y, int bouton = 1) {
    this->x("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
            std::to_string(bouton));
  }
  // Pixels of the window on screen whose look disagrees with visible(x, y)
  // (window coordinates), within a few tries while the X server repaints.
  int ecarts(const std::function<bool(int, int)>& visible) {
    int n = 0;
    for (int essai = 0; essai < 300; ++essai) {
      Capture c(capture());
      n = 0;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x)
          if (!surcontrole(x, y) && (c.px(X0 + x, Y0 + y) != NOIR) != visible(x, y)) ++n;
      if (n == 0) break;
      std::this_thread::sleep_for(100ms);
    }
    return n;
  }

  unsigned long fenetre_ = 0;
};

TEST_F(Fenetres, ShapedToItsOutlinePixelForPixelAndPaintedThrough) {
  Programme p = essai();
  const tavlotest::Resultat info = x("xwininfo -shape -id " + id());
  EXPECT_NE(info.sortie.find("Absolute upper-left X:  60"), std::string::npos) << info.sortie;
  EXPECT_NE(info.sortie.find("Absolute upper-left Y:  60"), std::string::npos) << info.sortie;
  EXPECT_NE(info.sortie.find("-geometry 400x300+60+60"), std::string::npos) << info.sortie;
  const tavlo::Rect b = contour().englobant();
  std::ostringstream etendue;
  etendue << "shape extents:  " << b.droite - b.gauche << "x" << b.bas - b.haut << "+" << b.gauche << "+" << b.haut;
  EXPECT_NE(info.sortie.find(etendue.str()), std::string::npos) << info.sortie;

  // Every pixel of the outline shows, none outside it: the desktop (black) shows there.
  const tavlo::Region r = contour();
  EXPECT_EQ(ecarts([&](int x, int y) { return r.contient(x, y); }), 0);
  {
    Capture c(capture());
    EXPECT_EQ(c.px(ex(250), ey(140)), BLEU);   // the hexagon
    EXPECT_EQ(c.px(ex(195), ey(140)), BLEU);
    EXPECT_EQ(c.px(ex(50), ey(150)), ROUGE);   // the panel
    EXPECT_EQ(c.px(ex(31), ey(199)), ROUGE);
    EXPECT_NE(c.px(X0 + 40, Y0 + 10), NOIR);   // the caption strip
    EXPECT_EQ(c.px(ex(150), ey(250)), NOIR);   // a hole
  }

  // No outline: the whole window, caption and border included.
  p.ecris("forme entiere");
  ASSERT_TRUE(p.attends("forme entiere"));
  EXPECT_EQ(ecarts([](int, int) { return true; }), 0);
  EXPECT_EQ(Capture(capture()).px(ex(150), ey(250)), VERT);
  EXPECT_NE(x("xwininfo -shape -id " + id()).sortie.find("No window shape defined"), std::string::npos);

  // An empty outline: the window is there, and nothing of it shows.
  p.ecris("forme vide");
  ASSERT_TRUE(p.attends("forme vide"));
  EXPECT_EQ(ecarts([](int, int) { return false; }), 0);
  quitte(p);
}

TEST_F(Fenetres, ClicksReachTheWindowOnlyInsideItsOutline) {
  Programme p = essai();
  // The button: a command, and no client click.
  clic(ex(50), ey(20));
  EXPECT_EQ(p.attends("commande"), "commande 7");
  clic(ex(250), ey(140));
  clic(ex(200), ey(120), 3);
  EXPECT_EQ(p.jusqua("droitehaut"), (std::vector<std::string>{"gauchebas 250 140", "gauchehaut 250 140",
                                                              "droitebas 200 120", "droitehaut 200 120"}));
  // A hole in the outline belongs to the desktop: the pointer has left
  // the window, and clicks there are not the window's (the button's click
  // after them tells when they were handled).
  clic(ex(150), ey(250));
  clic(ex(325), ey(40));
  clic(ex(50), ey(20));
  std::vector<std::string> lignes = p.jusqua("commande");
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.back(), "commande 7");
  lignes.pop_back();
  for (const std::string& l : lignes) EXPECT_EQ(l, "sortie");
  quitte(p);
}

TEST_F(Fenetres, AButtonClicksOnAReleaseOverItShowsItsStatesAndLetsNothingThrough) {
  Programme p = essai();
  const std::string ici = std::to_string(ex(50)) + " " + std::to_string(ey(20));
  const std::string ailleurs = std::to_string(ex(50)) + " " + std::to_string(ey(150));
  // The face of the button, a pixel of it away from its text and border,
  // once it is what the test waits for (or after 30 s, as it is then).
  auto face = [&](const std::function<bool(std::uint32_t)>& attendue) {
    std::uint32_t v = 0;
    for (const auto fin = tavlotest::Horloge::now() + 30s; tavlotest::Horloge::now() < fin;
         std::this_thread::sleep_for(20ms))
      if (attendue(v = Capture(capture()).px(ex(38), ey(27)))) break;
    return v;
  };
  auto pas = [](std::uint32_t a) { return [a](std::uint32_t v) { return v != a; }; };
  auto egale = [](std::uint32_t a) { return [a](std::uint32_t v) { return v == a; }; };
  x("xdotool mousemove " + ailleurs);
  // At rest: drawn over the window's own paint.
  const std::uint32_t repos = face(pas(ROUGE));
  EXPECT_NE(repos, ROUGE);
  x("xdotool mousemove " + ici);
  const std::uint32_t survole = face(pas(repos));
  EXPECT_NE(survole, repos);
  x("xdotool mousedown 1");
  const std::uint32_t enfonce = face(pas(survole));
  EXPECT_NE(enfonce, survole);
  // Pressed, the pointer goes away and the button comes up; back over it,
  // it is down again, and the release clicks it.
  x("xdotool mousemove " + ailleurs);
  EXPECT_EQ(face(egale(repos)), repos);
  x("xdotool mousemove " + ici);
  EXPECT_EQ(face(egale(enfonce)), enfonce);
  x("xdotool mouseup 1");
  EXPECT_EQ(p.attends("commande"), "commande 7");
  // A release away from it clicks nothing, and the window hears nothing of it.
  x("xdotool mousedown 1 mousemove " + ailleurs + " mouseup 1");
  // Nor of a right click on it (the label's click after them tells when
  // they were handled).
  x("xdotool mousemove " + ici + " click 3");
  clic(ex(40), ey(47));
  EXPECT_EQ(p.jusqua("gauchehaut"), (std::vector<std::string>{"gauchebas 40 47", "gauchehaut 40 47"}));
  // Disabled, it looks so, and takes clicks that do nothing.
  p.ecris("active 0");
  ASSERT_TRUE(p.attends("active 0"));
  const std::uint32_t inactif = face([&](std::uint32_t v) { return v != repos && v != survole; });
  EXPECT_NE(inactif, repos);
  EXPECT_NE(inactif, survole);
  clic(ex(50), ey(20));
  clic(ex(40), ey(47));
  EXPECT_EQ(p.jusqua("gauchehaut"), (std::vector<std::string>{"gauchebas 40 47", "gauchehaut 40 47"}));
  p.ecris("active 1");
  ASSERT_TRUE(p.attends("active 1"));
  clic(ex(50), ey(20));
  EXPECT_EQ(p.attends("commande"), "commande 7");
  // A label lets clicks through to the window.
  clic(ex(40), ey(47));
  EXPECT_EQ(p.jusqua("gauchehaut"), (std::vector<std::string>{"gauchebas 40 47", "gauchehaut 40 47"}));
  quitte(p);
}

TEST_F(Fenetres, CaptionStripMovesTheWindowAndOpensItsMenu) {
  Programme p = essai();
  // Drag from the strip: the window follows, and tells where it is.
  x("xdotool mousemove 120 70 mousedown 1 sleep 0.1 mousemove 150 100 sleep 0.1 mousemove 220 170 sleep 0.1"
    " mouseup 1");
  std::optional<std::string> d;
  while (auto l = p.attends("deplacement", 1s)) d = l;
  EXPECT_EQ(d, "deplacement 160 160");
  EXPECT_NE(x("xwininfo -id " + id()).sortie.find("-geometry 400x300+160+160"), std::string::npos);
  // A click in the moved window lands at the same client point.
  clic(160 + BX + 250, 160 + BY + 140);
  EXPECT_EQ(p.attends("gauchehaut"), "gauchehaut 250 140");

  // Right click on the strip: Minimise, then the desktop brings it back.
  clic(220, 170, 3);
  x("sleep 0.3; xdotool key Down Return");
  EXPECT_EQ(p.attends("taille"), "taille 1");
  x("xdotool windowactivate --sync " + id());
  EXPECT_EQ(p.attends("taille"), "taille 0");
  // Close, from the same menu: the program is told, and ends as it decides.
  clic(220, 170, 3);
  x("sleep 0.3; xdotool key Down Down Return");
  EXPECT_TRUE(p.attends("ferme"));
  EXPECT_EQ(p.termine(), 0) << p.erreurs();
}

TEST_F(Fenetres, CaptionTitleShowsWholeInThePartOfTheStripThatShows) {
  Programme p = essai();
  // The strip keeps 110 pixels from 20 in: the title (its light pixels)
  // stays clear of both ends, in its own size, a smaller one, or cut with
  // an ellipsis.
  auto clair = [](std::uint32_t c) { return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) > 0xC0; };
  const tavlo::Rect bande = tavlo::Region(contour()).coupe(tavlo::Region::rectangle(0, 0, L, BY)).englobant();
  for (const std::string titre : {"Essai GTK", "Essai GTK, \xE9" "dition 12", "Un titre bien trop long pour la bande"}) {
    SCOPED_TRACE(titre);
    p.ecris("titre " + titre);
    ASSERT_TRUE(p.attends("titre"));
    int blancs = 0, gauche = L, droite = 0;
    for (int essai = 0; essai < 300; ++essai, std::this_thread::sleep_for(100ms)) {
      Capture c(capture());
      blancs = 0, gauche = L, droite = 0;
      for (int y = 0; y < BY; ++y)
        for (int x = 0; x < L; ++x)
          if (clair(c.px(X0 + x, Y0 + y))) {
            ++blancs;
            gauche = std::min(gauche, x);
            droite = std::max(droite, x);
          }
      if (blancs > 40 && droite < bande.droite - 2) break;
    }
    EXPECT_GT(blancs, 40);
    EXPECT_GE(gauche, bande.gauche + 2);
    EXPECT_LT(droite, bande.droite - 2);
  }
  quitte(p);
}

TEST_F(Fenetres, KeysArePolledDownOrPressedSinceTheLastPoll) {
  Programme p = essai();
  x("xdotool windowactivate --sync " + id());
  auto compte = [](const std::vector<std::string>& l, const std::string& s) {
    return std::count(l.begin(), l.end(), s);
  };
  // What the polls saw of keys, up to the tap of the keypad's 6 sent after
  // them: polled too, and the last a poll reports, so once it is seen the
  // keys before it were handled and reported.
  auto jusquasix = [&](const std::string& touches) {
    x("xdotool " + touches + " key KP_6");
    return p.jusqua("touche 102");
  };
  // A tap is seen by a poll (every 40 ms; by the next ones too while it is
  // still down on a loaded machine), the keypad with NumLock off as on, and
  // Tab; and once up, by no more than the poll that saw the 6 after it.
  std::vector<std::string> l = jusquasix("key 3");
  EXPECT_GE(compte(l, "touche 51"), 1);
  l = jusquasix("key KP_Left sleep 0.1 key KP_4 sleep 0.1 key Tab");
  EXPECT_GE(compte(l, "touche 100"), 2);
  EXPECT_GE(compte(l, "touche 9"), 1);
  EXPECT_LE(compte(l, "touche 51"), 1);
  // A key held down is seen by every poll while it is.
  l = jusquasix("keydown 5 sleep 0.4 keyup 5");
  EXPECT_GE(compte(l, "touche 53"), 5);
  EXPECT_LE(compte(l, "touche 100"), 1);
  EXPECT_LE(compte(l, "touche 9"), 1);
  // Tab never moves the keyboard to the button: Return and space press nothing.
  for (const std::string& s : jusquasix("key Tab Tab Return space"))
    EXPECT_EQ(s.rfind("commande", 0), std::string::npos) << s;
  quitte(p);
}

TEST_F(Fenetres, KeysComeAsMessagesWithShiftAndCtrlArrowsRepeating) {
  Programme p = essai();
  x("xdotool windowactivate --sync " + id());
  // The key messages up to that of a 0 sent after the keys.
  auto messages = [&](const std::string& touches) {
    x("xdotool " + touches + " key 0");
    std::vector<std::string> r;
    for (const std::string& l : p.jusqua("message touche 48 "))
      if (l.rfind("message touche", 0) == 0) r.push_back(l.substr(15));
    if (!r.empty() && r.back() == "48 0") r.pop_back();
    return r;
  };
  EXPECT_EQ(messages("key Left 3 shift+3 ctrl+z ctrl+shift+z F1 Prior Next Escape BackSpace Delete KP_Delete KP_4"),
            (std::vector<std::string>{"37 0", "51 0", "51 1", "90 2", "90 3", "112 0", "33 0", "34 0", "27 0", "8 0",
                                      "46 0", "46 0", "100 0"}));
  // Held down, an arrow repeats and a digit does not.
  const std::vector<std::string> l = messages("keydown Right sleep 1 keyup Right keydown 4 sleep 1 keyup 4");
  EXPECT_GE(std::count(l.begin(), l.end(), "39 0"), 3);
  EXPECT_EQ(std::count(l.begin(), l.end(), "52 0"), 1);
  quitte(p);
}

TEST_F(Fenetres, StaysWhereItIsPutEvenWiderThanTheScreen) {
  Programme p = essai();
  // Openbox pulls a window wider than the screen back to x = 0; it goes
  // back where it was put, and the program is not told of a move it did
  // not make.
  p.ecris("place 300 80 1500 400");
  EXPECT_EQ(p.attends("place"), "place 300 80");
  std::string geometrie;
  for (int essai = 0; essai < 300; ++essai, std::this_thread::sleep_for(100ms)) {
    geometrie = x("xwininfo -id " + id()).sortie;
    if (geometrie.find("-geometry 1500x400+300+80") != std::string::npos) break;
  }
  EXPECT_NE(geometrie.find("-geometry 1500x400+300+80"), std::string::npos) << geometrie;
  const std::vector<std::string> lignes = p.recueille(500ms);
  for (const std::string& l : lignes) EXPECT_EQ(l.rfind("deplacement", 0), std::string::npos) << l;
  // Painted at its new size, shaped still.
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), "peint 1496 376"), lignes.end());
  EXPECT_EQ(Capture(capture()).px(300 + BX + 250, 80 + BY + 140), BLEU);
  quitte(p);
}

TEST_F(Fenetres, TooltipPopupShowsAboveWithoutTakingTheKeyboard) {
  Programme p = essai();
  x("xdotool windowactivate --sync " + id() + " mousemove " + std::to_string(ex(200)) + " " + std::to_string(ey(100)));
  p.ecris("bulle S\xE9lec. chiffre 3");
  const std::optional<std::string> l = p.attends("bulle");
  ASSERT_TRUE(l);
  int largeur = 0, hauteur = 0, bx0 = 0, by0 = 0;
  std::istringstream(l->substr(6)) >> largeur >> hauteur >> bx0 >> by0;
  // Measured as a window's own context measures on Windows, in the system
  // font (bold, 16-pixel cells): about 7 pixels a character, wider than the
  // label's 10-pixel font.
  EXPECT_GT(largeur, 80);
  EXPECT_LT(largeur, 140);
  EXPECT_GE(hauteur, 15);
  EXPECT_LE(hauteur, 18);
  EXPECT_EQ(bx0, ex(200) + 25);
  EXPECT_EQ(by0, ey(100));
  // Over the main window's hexagon, the label's pale yellow shows, bordered.
  auto montree = [&] {
    bool vu = false;
    for (int essai = 0; essai < 300 && !vu; ++essai, std::this_thread::sleep_for(100ms)) {
      Capture c(capture());
      vu = c.px(bx0 + 2, by0 + 10) == 0xFFFFE1 && c.px(bx0 + 1, by0 + 10) == NOIR &&
           c.px(bx0 + largeur + 9, by0 + 10) == 0xFFFFE1 && c.px(bx0 + 2, by0 + 19) != BLEU;
    }
    return vu;
  };
  EXPECT_TRUE(montree());
  // Shown and hidden at once (a click on a button as the pointer comes to
  // it), then shown elsewhere with another text: it is there, not where it
  // was last shown.
  x("xdotool mousemove " + std::to_string(ex(150)) + " " + std::to_string(ey(60)));
  p.ecris("bulle Aide\ncachebulle");
  ASSERT_TRUE(p.attends("cachebulle"));
  // Gone from the screen, where it was and where it would have been.
  for (const auto fin = tavlotest::Horloge::now() + 30s; tavlotest::Horloge::now() < fin;
       std::this_thread::sleep_for(20ms)) {
    Capture c(capture());
    if (c.px(bx0 + 2, by0 + 10) != 0xFFFFE1 && c.px(ex(150) + 27, ey(60) + 10) != 0xFFFFE1) break;
  }
  x("xdotool mousemove " + std::to_string(ex(230)) + " " + std::to_string(ey(160)));
  p.ecris("bulle Retour \xE0 la grille");
  const std::optional<std::string> ailleurs = p.attends("bulle");
  ASSERT_TRUE(ailleurs);
  std::istringstream(ailleurs->substr(6)) >> largeur >> hauteur >> bx0 >> by0;
  EXPECT_EQ(bx0, ex(230) + 25);
  EXPECT_EQ(by0, ey(160));
  EXPECT_TRUE(montree());
  // The keyboard stays with the main window.
  x("xdotool key 4");
  EXPECT_EQ(p.attends("touche", 2s), "touche 52");
  quitte(p);
}

TEST_F(Fenetres, MessageBoxesAnswerByKeysWhileTheWindowKeepsWorking) {
  Programme p = essai();
  struct Cas {
    std::string style, touches, reponse;
  };
  // Yes/No (4), question icon (32), second button default (256); OK/Cancel
  // (1); OK alone (0, with the information icon 64).
  for (const Cas& c : {Cas{"36", "Escape", "reponse 7"}, Cas{"36", "Return", "reponse 6"},
                       Cas{"292", "Return", "reponse 7"}, Cas{"1", "Escape", "reponse 2"},
                       Cas{"1", "Return", "reponse 1"}, Cas{"64", "Escape", "reponse 1"}}) {
    SCOPED_TRACE(c.style + " " + c.touches);
    p.ecris("boite " + c.style + " Une question ?");
    const unsigned long boite = fenetre("Question essai");
    ASSERT_NE(boite, 0u);
    if (c.style == "36" && c.touches == "Escape") {
      // While it is open, the window's button still reaches the program.
      clic(ex(50), ey(20));
      EXPECT_EQ(p.attends("commande", 3s), "commande 7");
    }
    x("xdotool windowactivate --sync " + std::to_string(boite) + " key " + c.touches);
    EXPECT_EQ(p.attends("reponse"), c.reponse);
  }
  quitte(p);
}

TEST_F(Fenetres, BeepsPlayTheirToneToTheEnd) {
  ASSERT_TRUE(son());
  const std::string brut = chemin("bip.raw");
  std::ofstream(brut).close();
  Programme enregistreur = lance({"sh", "-c",
                                  "exec parec -d nullsink.monitor --format=s16le --rate=44100 --channels=1 --raw > '" +
                                      brut + "'"});
  Programme p = essai();
  // Recording once the sink's samples come in; stopped 0.3 s of samples
  // after the beep ended.
  const auto taille = [&] { return std::filesystem::file_size(brut); };
  const auto limite = tavlotest::Horloge::now() + 60s;
  while (taille() == 0 && tavlotest::Horloge::now() < limite) std::this_thread::sleep_for(20ms);
  p.ecris("bip 800 300");
  const std::optional<std::string> fin = p.attends("bip", 30s);
  ASSERT_TRUE(fin);
  const int duree = std::stoi(fin->substr(fin->rfind(' ') + 1));
  EXPECT_GE(duree, 290);   // played to its end before returning
  EXPECT_LT(duree, 1500);
  const std::uintmax_t apres = taille() + 26460;
  while (taille() < apres && tavlotest::Horloge::now() < limite) std::this_thread::sleep_for(20ms);
  enregistreur.arrete();
  // The tone alone, silence cut at both ends.
  const tavlotest::Resultat stat =
      x("sox -t raw -r 44100 -e signed -b 16 -c 1 '" + brut +
        "' -n silence 1 0.001 1% reverse silence 1 0.001 1% reverse stat");
  double longueur = 0, frequence = 0;
  std::istringstream lignes(stat.erreurs);
  for (std::string l; std::getline(lignes, l);) {
    if (l.rfind("Length (seconds):", 0) == 0) longueur = std::stod(l.substr(l.find(':') + 1));
    if (l.rfind("Rough   frequency:", 0) == 0) frequence = std::stod(l.substr(l.find(':') + 1));
  }
  EXPECT_NEAR(frequence, 800, 8) << stat.erreurs;
  EXPECT_NEAR(longueur, 0.3, 0.03) << stat.erreurs;
  quitte(p);
}

TEST_F(Fenetres, WithoutSoundServerBeepsAreSilentAndCostNoTime) {
  Programme p = essai();  // its server's socket does not exist
  // Two-second beeps, each over in well under its length: nothing waits for
  // a tone that no one plays (with room for a busy machine's delays).
  for (int i = 0; i < 3; ++i) {
    p.ecris("bip 800 2000");
    const std::optional<std::string> fin = p.attends("bip", 30s);
    ASSERT_TRUE(fin);
    EXPECT_LT(std::stoi(fin->substr(fin->rfind(' ') + 1)), 1000) << *fin;
  }
  quitte(p);
}

using WithoutDisplay = tavlotest::DossierTemporaire<>;

TEST_F(WithoutDisplay, TheGameSaysSoOnOneLineAndFails) {
  for (const std::string ecran : {"", ":97"}) {
    const tavlotest::Resultat r =
        tavlotest::lance("cd '" + dossier().string() + "' && env -u WAYLAND_DISPLAY DISPLAY='" + ecran +
                         "' LSAN_OPTIONS=suppressions=" + TAVLO_SUPPRESSIONS + " " + TAVLO_JEU);
    EXPECT_NE(r.statut, 0);
    EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << r.erreurs;
    EXPECT_NE(r.erreurs.find("display"), std::string::npos) << r.erreurs;
    EXPECT_TRUE(r.sortie.empty());
  }
}

}  // namespace
