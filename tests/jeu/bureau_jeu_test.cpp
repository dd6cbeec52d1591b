// The game on a real X server (a private Xvfb with openbox), played as a
// person plays it: the sanitized executable started in a fresh folder,
// clicked and typed at with xdotool, looked at in screenshots and with
// xwininfo, heard through a PulseAudio null sink. Where to click and what
// to expect come from the game's own start-up run headless (plan.h).
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>

#include "core/code.h"
#include "plan.h"
#include "platform/services.h"
#include "settings/reglages.h"
#include "support/bureau.h"
#include "support/tons.h"

namespace {

using namespace std::chrono_literals;
using jeutest::Plan;
using jeutest::Vue;
using tavlo::Point;
using tavlotest::Capture;
using tavlotest::Programme;
using tavlotest::Ton;

constexpr std::uint32_t NOIR = 0, BLANC = 0xFFFFFF, MAGENTA = 0xFF00FF, BULLE = 0xFFFFE1;
const std::string TITRE = "TAVLO-demo117";

// Command ids of the panel's buttons.
enum : std::int16_t {
  DEFAIRE = 8, PLUS = 10, EFFACE = 13, QUITTE = 22, RETOUR = 23, AIDE = 24, SUIVANTE = 26, FIXES = 27, SAUVE = 29, GR2 = 31,
  LANGUE = 36
};
constexpr std::uint32_t TITRECOULEUR = 0x9999FF;

// The tones of a refused click or command, and of the celebration.
const std::vector<std::pair<double, double>> REFUS = {{800, 5}, {1200, 5}};
const std::vector<std::pair<double, double>> BRAVO = {{800, 80}, {1200, 35}, {1600, 35}};

class Jeu : public tavlotest::Bureau {
protected:
  // The plan of grid 1 as the game starts without settings, made once.
  static void SetUpTestSuite() {
    const std::filesystem::path d =
        std::filesystem::temp_directory_path() / ("tavlo-plan-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    plan_ = new Plan(jeutest::planjeu(d));
    std::filesystem::remove_all(d);
  }
  static void TearDownTestSuite() {
    delete plan_;
    plan_ = nullptr;
  }
  void SetUp() override {
    tavlotest::Bureau::SetUp();
    ASSERT_GT(p().nbcases(), 0);
    std::filesystem::create_directories(partie());
  }

  static const Plan& p() { return *plan_; }
  // The game's folder: its current directory, where its settings file goes.
  std::filesystem::path partie() const { return dossier() / "partie"; }

  // Starts the game in its folder and waits for the first complete paint
  // of its main window.
  Programme joue() {
    Programme j = demarrejeu();
    EXPECT_TRUE(j.attends("premiere-peinture", 30s)) << j.erreurs();
    principale_ = fenetre(TITRE);
    EXPECT_NE(principale_, 0u);
    return j;
  }
  // A settings file that says French, whatever the desktop's language.
  void francais() const {
    std::ofstream(partie() / (TITRE + ".TXT"), std::ios::binary) << "ver=3.6\r\nlng=1\r\n";
  }
  // Starts the game in its folder, as the launcher does, without waiting;
  // with more environment when asked.
  Programme demarrejeu(const std::vector<std::string>& plus = {}) {
    std::vector<std::string> e = env();
    e.push_back("TAVLO_ANNONCE_PEINTURE=1");
    e.insert(e.end(), plus.begin(), plus.end());
    return Programme({"sh", "-c", "cd '" + partie().string() + "' && exec '" TAVLO_JEU "'"}, e,
                     chemin("erreurs-jeu-" + std::to_string(++parties_) + ".log"));
  }
  std::string id() const { return std::to_string(principale_); }
  // Where the main window is on screen, within a few tries while the window
  // manager settles it: "+X+Y" of xwininfo's geometry.
  bool estA(int x, int y, std::chrono::milliseconds delai = 30s) const {
    const std::string attendu = "+" + std::to_string(x) + "+" + std::to_string(y) + "\n";
    const auto fin = tavlotest::Horloge::now() + delai;
    do {
      const std::string info = x_("xwininfo -id " + id());
      const std::size_t g = info.find("-geometry ");
      if (g != std::string::npos && info.find(attendu, g) != std::string::npos &&
          info.find(attendu, g) == info.find('+', g))
        return true;
      std::this_thread::sleep_for(100ms);
    } while (tavlotest::Horloge::now() < fin);
    return false;
  }
  std::string x_(const std::string& c) const { return x(c).sortie; }
  // A window's rectangle on screen (left, top, width, height), as xwininfo
  // reads it; all 0 when it cannot.
  std::array<int, 4> surecran(const std::string& fenetre) const {
    const std::string info = x_("xwininfo -id " + fenetre);
    std::array<int, 4> r{};
    const char* cles[4] = {"Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:"};
    for (int k = 0; k < 4; ++k)
      if (const std::size_t p = info.find(cles[k]); p != std::string::npos)
        r[static_cast<std::size_t>(k)] = std::atoi(info.c_str() + p + std::strlen(cles[k]));
    return r;
  }
  // Whether the box lies over the main window: it covers the main window's
  // centre, within a few tries while the window manager places it.
  bool surlejeu(unsigned long boite) const {
    const auto fin = tavlotest::Horloge::now() + 30s;
    do {
      const std::array<int, 4> j = surecran(id()), b = surecran(std::to_string(boite));
      const int cx = j[0] + j[2] / 2, cy = j[1] + j[3] / 2;
      if (b[2] > 0 && cx >= b[0] && cx < b[0] + b[2] && cy >= b[1] && cy < b[1] + b[3]) return true;
      std::this_thread::sleep_for(100ms);
    } while (tavlotest::Horloge::now() < fin);
    return false;
  }
  // The settings file once it exists (or empty after 30 s). The game writes
  // it whole under another name and renames it: once there, it is complete.
  std::string reglages() const {
    const std::filesystem::path fichier = partie() / (TITRE + ".TXT");
    for (int essai = 0; essai < 300 && !std::filesystem::exists(fichier); ++essai) std::this_thread::sleep_for(100ms);
    std::ifstream f(fichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }

  // Clicks, in one go, at screen points.
  void clics(const std::vector<Point>& points) {
    std::string c = "xdotool";
    for (const Point& q : points) c += " mousemove " + std::to_string(q.x) + " " + std::to_string(q.y) + " click 1";
    x(c);
  }
  void clic(Point ecran) { clics({ecran}); }
  Point bouton(std::int16_t id) const { return p().debut.ecran(p().debut.boutons.at(id)); }
  Point cellule(std::int16_t i) const { return p().debut.ecran(p().centres[static_cast<std::size_t>(i)]); }
  Point chiffre(std::int16_t n) const { return p().debut.ecran(p().palette[n]); }
  // Types keys into the main window.
  void tape(const std::string& touches) { x("xdotool windowactivate --sync " + id() + " key " + touches); }

  // Whether the pixels near a screen point show colour c, within a few
  // tries while the game repaints.
  bool montre(Point ecran, std::uint32_t c, std::chrono::milliseconds delai = 30s) const {
    const auto fin = tavlotest::Horloge::now() + delai;
    do {
      if (pres(Capture(capture()), ecran, c)) return true;
      std::this_thread::sleep_for(100ms);
    } while (tavlotest::Horloge::now() < fin);
    return false;
  }
  // Whether no pixel within rayon of a screen point shows colour c any
  // more, within the delay.
  bool absent(Point ecran, std::uint32_t c, std::chrono::milliseconds delai = 30s, int rayon = 8) const {
    const auto fin = tavlotest::Horloge::now() + delai;
    do {
      if (!pres(Capture(capture()), ecran, c, rayon)) return true;
      std::this_thread::sleep_for(100ms);
    } while (tavlotest::Horloge::now() < fin);
    return false;
  }
  static bool pres(const Capture& c, Point ecran, std::uint32_t couleur, int rayon = 8) {
    for (int y = ecran.y - rayon; y <= ecran.y + rayon; ++y)
      for (int x = ecran.x - rayon; x <= ecran.x + rayon; ++x)
        if (c.px(x, y) == couleur) return true;
    return false;
  }

  // The open message boxes of the game (their caption is the game's title
  // too), waiting up to the delay for at least one.
  std::vector<unsigned long> boites(std::chrono::milliseconds delai = 30s) const {
    const auto fin = tavlotest::Horloge::now() + delai;
    std::vector<unsigned long> r;
    do {
      std::istringstream ids(x("xdotool search --onlyvisible --name '^" + TITRE + "$'").sortie);
      for (unsigned long w; ids >> w;)
        if (w != principale_) r.push_back(w);
      if (!r.empty()) break;
      std::this_thread::sleep_for(50ms);
    } while (tavlotest::Horloge::now() < fin);
    return r;
  }
  // Answers the open box with keys; false when there is none.
  bool repond(const std::string& touches) {
    const std::vector<unsigned long> b = boites();
    if (b.size() != 1) return false;
    const std::string w = std::to_string(b.front());
    x("xdotool windowactivate --sync " + w + " key " + touches);
    // Gone once answered.
    const auto fin = tavlotest::Horloge::now() + 30s;
    while (x("xwininfo -id " + w).sortie.find("IsViewable") != std::string::npos && tavlotest::Horloge::now() < fin)
      std::this_thread::sleep_for(50ms);
    return true;
  }

  // The tones the game plays while action runs, recorded from the null
  // sink; waits for at least attendus of them, then for half a second more
  // of recording, where more would show.
  std::vector<Ton> ecoute(const std::function<void()>& action, std::size_t attendus) {
    const std::string brut = chemin("son-" + std::to_string(++enregistrements_) + ".raw");
    std::ofstream(brut).close();
    Programme enregistreur = lance({"sh", "-c",
                                    "exec parec -d nullsink.monitor --format=s16le --rate=44100 --channels=1"
                                    " --raw --latency-msec=20 > '" + brut + "'"});
    // Recording once the sink's samples come in.
    const auto taille = [&] { return std::filesystem::file_size(brut); };
    for (const auto fin = tavlotest::Horloge::now() + 30s; taille() == 0 && tavlotest::Horloge::now() < fin;)
      std::this_thread::sleep_for(20ms);
    action();
    const auto fin = tavlotest::Horloge::now() + 30s;
    while (tavlotest::tons(tavlotest::echantillons(brut), 44100).size() < attendus &&
           tavlotest::Horloge::now() < fin)
      std::this_thread::sleep_for(100ms);
    const std::uintmax_t apres = taille() + 44100;  // 0.5 s of 16-bit samples
    while (taille() < apres && tavlotest::Horloge::now() < fin + 30s) std::this_thread::sleep_for(20ms);
    enregistreur.arrete();
    return tavlotest::tons(tavlotest::echantillons(brut), 44100);
  }
  static void entend(const std::vector<Ton>& t, const std::vector<std::pair<double, double>>& attendus) {
    ASSERT_EQ(t.size(), attendus.size()) << ::testing::PrintToString(t);
    for (std::size_t k = 0; k < t.size(); ++k) {
      EXPECT_NEAR(t[k].frequence, attendus[k].first, attendus[k].first * 0.02) << ::testing::PrintToString(t);
      // Whole periods of the tone; its fades may hide one at each end.
      EXPECT_NEAR(t[k].duree, attendus[k].second, 2.6) << ::testing::PrintToString(t);
    }
  }

  // The tooltip shown for the pointer at screen point p, at p + (25, 0):
  // the width of its text's ink, and whether the text ends before the
  // label's right border; an ink of -1 when none shows there in time.
  struct Bulle {
    int encre = -1;
    bool entiere = false;
  };
  Bulle bulle(Point p, std::chrono::milliseconds delai = 30s) const {
    const int gauche = p.x + 25, haut = p.y;  // the popup; its label at (1, 1), 18 high
    if (!montre({gauche + 10, haut + 9}, BULLE, delai)) return {};
    Capture c(capture());
    auto sombre = [](std::uint32_t v) { return (v >> 16) < 0x80 && ((v >> 8) & 0xFF) < 0x80 && (v & 0xFF) < 0x80; };
    int droite = 0, premier = 0, dernier = 0;
    for (int x = gauche + 3; x < gauche + 300 && droite == 0; ++x) {
      if (c.px(x, haut + 3) == NOIR && c.px(x, haut + 16) == NOIR) droite = x;  // the label's border
      for (int y = haut + 4; y < haut + 16 && droite == 0; ++y)
        if (sombre(c.px(x, y))) dernier = x, premier = premier ? premier : x;
    }
    return {dernier - premier + 1, dernier < droite - 2};
  }
  void pointe(Point p) { x("xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y)); }

  // Closes through the panel's "X", its question answered Don't save by its
  // mnemonic (Alt+N in both languages); Save is the default.
  void ferme(Programme& j, Point decale = {}) {
    clic({bouton(QUITTE).x + decale.x, bouton(QUITTE).y + decale.y});
    ASSERT_TRUE(repond("alt+n"));
    EXPECT_EQ(j.termine(), 0) << j.erreurs();
  }

  // The window on screen against the view: the outer rectangle at its
  // place, the X shape's extents, and every pixel: the desktop's black
  // outside the outline, the game's painting inside it, except where the
  // window system draws (the caption strip, the controls and the shadows
  // GTK draws round its buttons). Within a few tries while the X server
  // repaints; the first few pixels that disagree, in window coordinates.
  std::vector<std::string> ecarts(const Vue& v) const {
    std::ostringstream g, e;
    g << "-geometry " << v.cadre.largeur << "x" << v.cadre.hauteur << "+" << v.cadre.x << "+" << v.cadre.y;
    const tavlo::Rect b = v.forme.englobant();
    if (v.formee) e << "shape extents:  " << b.droite - b.gauche << "x" << b.bas - b.haut << "+" << b.gauche << "+" << b.haut;
    else e << "No window shape defined";
    std::vector<std::string> r;
    for (int essai = 0; essai < 300; ++essai, std::this_thread::sleep_for(100ms)) {
      r.clear();
      const std::string info = x("xwininfo -shape -id " + id()).sortie;
      if (info.find(g.str()) == std::string::npos || info.find(e.str()) == std::string::npos) {
        r.push_back(info);
        continue;
      }
      Capture c(capture());
      for (int y = 0; y < v.cadre.hauteur; ++y)
        for (int x = 0; x < v.cadre.largeur; ++x) {
          if (v.cadre.x + x >= 1280 || v.cadre.y + y >= 1024) continue;  // off the screen
          const std::uint32_t vu = c.px(v.cadre.x + x, v.cadre.y + y);
          const int cx = x - v.bx, cy = y - v.by;
          const bool client = cx >= 0 && cy >= 0 && cx < v.client.cx && cy < v.client.cy;
          bool juste = true;
          if (v.formee && !v.forme.contient(x, y)) juste = vu == NOIR;
          else if (client && !v.prescontrole(cx, cy, 0)) juste = vu == v.pixel(cx, cy);
          if (!juste && r.size() < 10) {
            std::ostringstream s;
            s << x << "," << y << std::hex << " shows " << vu << " not " << (client ? v.pixel(cx, cy) : NOIR);
            r.push_back(s.str());
          }
        }
      if (r.empty()) break;
    }
    return r;
  }

  unsigned long principale_ = 0;

private:
  static Plan* plan_;
  int parties_ = 0, enregistrements_ = 0;
};

Plan* Jeu::plan_ = nullptr;

std::int16_t pos(std::size_t i) { return static_cast<std::int16_t>(i); }

// The first empty cell of grid 1 as the game starts, other than sauf.
std::int16_t premierevide(const Plan& q, std::int16_t sauf = 0) {
  for (std::size_t k = 1; k < q.centres.size(); ++k)
    if (q.valeurs[k] == 0 && pos(k) != sauf) return pos(k);
  return 0;
}

// The width of a text's ink in a font of that pixel size.
double largeurencre(const char* texte, const char* famille, double taille) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  cairo_select_font_face(cr, famille, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, taille);
  cairo_text_extents_t e;
  cairo_text_extents(cr, texte, &e);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return e.width;
}

// One event of xev's report on the root window's children: its kind
// ("Map", "Configure"...), the window, and the rest of the event.
struct Evenement {
  std::string genre, fenetre, details;
};
std::vector<Evenement> evenements(const std::vector<std::string>& lignes) {
  std::vector<Evenement> r;
  for (std::size_t k = 0; k + 1 < lignes.size(); ++k) {
    const std::size_t fin = lignes[k].find("Notify event");
    const std::size_t w = lignes[k + 1].find("window 0x");
    if (fin == std::string::npos || w == std::string::npos) continue;
    const std::size_t apres = lignes[k + 1].find_first_of(",) ", w + 7);
    std::string details = apres == std::string::npos ? "" : lignes[k + 1].substr(apres);
    if (k + 2 < lignes.size()) details += " " + lignes[k + 2];
    r.push_back({lignes[k].substr(0, fin), lignes[k + 1].substr(w + 7, apres - w - 7), details});
  }
  return r;
}

TEST_F(Jeu, TheTitleWindowFirstThenTheGridsShapeThePagesWithoutOneAndBack) {
  // Every window the game maps on the desktop, in order.
  Programme xev = lance({"stdbuf", "-oL", "xev", "-root", "-event", "substructure"});
  {
    // xev listens once it reports a window of ours mapped and destroyed.
    Display* d = XOpenDisplay(affichage().c_str());
    ASSERT_NE(d, nullptr);
    XSetWindowAttributes a{};
    a.override_redirect = True;
    const Window sonde = XCreateWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect, &a);
    // Mapped again until xev reports it: it may not listen yet the first time.
    bool ecoute = false;
    for (const auto fin = tavlotest::Horloge::now() + 30s; !ecoute && tavlotest::Horloge::now() < fin;) {
      XMapWindow(d, sonde);
      XSync(d, False);
      ecoute = xev.attends("MapNotify", 200ms).has_value();
      XUnmapWindow(d, sonde);
      XSync(d, False);
    }
    XDestroyWindow(d, sonde);
    XSync(d, False);
    XCloseDisplay(d);
    ASSERT_TRUE(ecoute);
    ASSERT_TRUE(xev.attends("DestroyNotify", 30s));
  }
  Programme j = joue();
  // The title window, an override-redirect popup of 400 x 150 at
  // (60 + 180, 60 + 180), is the first window mapped, before the main
  // window's frame, and is gone by the first paint: its events are read
  // until it is gone.
  std::vector<std::string> lignes;
  std::vector<Evenement> ev;
  std::string titre;
  const auto attente = tavlotest::Horloge::now() + 30s;
  for (bool parti = false; !parti && tavlotest::Horloge::now() < attente;) {
    const std::vector<std::string> plus = xev.recueille(100ms);
    lignes.insert(lignes.end(), plus.begin(), plus.end());
    ev = evenements(lignes);
    for (std::size_t k = 0; k < ev.size() && titre.empty(); ++k)
      if (ev[k].genre == "Configure" && ev[k].details.find("(240,240), width 400, height 150") != std::string::npos &&
          ev[k].details.find("override YES") != std::string::npos)
        titre = ev[k].fenetre;
    for (const Evenement& e : ev) parti = parti || (e.fenetre == titre && (e.genre == "Unmap" || e.genre == "Destroy"));
  }
  ASSERT_FALSE(titre.empty());
  const auto carte = std::find_if(ev.begin(), ev.end(), [](const Evenement& e) { return e.genre == "Map"; });
  ASSERT_NE(carte, ev.end());
  EXPECT_EQ(carte->fenetre, titre) << "the first window mapped";
  EXPECT_NE(x("xwininfo -id " + titre).sortie.find("IsUnMapped"), std::string::npos);

  // The main window at (60, 60), shaped like the grid, pixel for pixel.
  const Plan& q = p();
  EXPECT_EQ(q.debut.cadre.x, 60);
  EXPECT_EQ(q.debut.cadre.y, 60);
  EXPECT_TRUE(q.debut.formee);
  EXPECT_EQ(ecarts(q.debut), std::vector<std::string>{});
  // The caption strip's title shows whole in the part of the strip the
  // shape keeps: its white pixels stay clear of both ends.
  {
    Capture c(capture());
    const Vue& v = q.debut;
    const tavlo::Rect bande = tavlo::Region(v.forme).coupe(tavlo::Region::rectangle(0, 0, v.cadre.largeur, v.by)).englobant();
    int blancs = 0, gauche = v.cadre.largeur, droite = 0;
    for (int y = 0; y < v.by; ++y)
      for (int x = 0; x < v.cadre.largeur; ++x)
        if (c.px(v.cadre.x + x, v.cadre.y + y) == BLANC) {
          ++blancs;
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
        }
    EXPECT_GT(blancs, 100);
    EXPECT_GE(gauche, bande.gauche + 2);
    EXPECT_LT(droite, bande.droite - 2);
  }

  // The tooltip of "FR/EN", at the pointer + (25, 0), holds its whole text,
  // "Langue" or "Language" as the desktop's language gives on a first start,
  // in the labels' 10-pixel Liberation Sans (not "La..." cut to a label too
  // narrow for it): the dark pixels in it span about its width.
  {
    const char* mot = tavlo::bureaufrancais() ? "Langue" : "Language";
    const Point p = bouton(LANGUE);
    x("xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
    const Bulle b = bulle(p);
    ASSERT_GE(b.encre, 0);
    EXPECT_NEAR(b.encre, largeurencre(mot, "Liberation Sans", 10), 3);
    EXPECT_TRUE(b.entiere);
  }

  // "?": the page-sized window without a shape; "R": the grid's shape again.
  clic(bouton(AIDE));
  EXPECT_FALSE(q.pages.formee);
  EXPECT_EQ(ecarts(q.pages), std::vector<std::string>{});
  clic(q.pages.ecran(q.pages.boutons.at(RETOUR)));
  EXPECT_EQ(ecarts(q.retour), std::vector<std::string>{});
  ferme(j);
}

TEST_F(Jeu, ChoosesByKeyAndByPalettePlacesInThePlayersColourRefusesWithTwoTones) {
  ASSERT_TRUE(son());
  const Plan& q = p();
  // Two empty cells and their solutions, and an empty cell with a value
  // its givens already forbid.
  std::vector<std::int16_t> vides;
  std::int16_t refusee = 0, interdit = 0;
  for (std::size_t i = 1; i < q.centres.size(); ++i) {
    if (q.valeurs[i] != 0) continue;
    vides.push_back(pos(i));
    for (std::int16_t n = 1; n <= 6 && refusee == 0; ++n)
      if (!(q.permis[i] & (1u << (n - 1)))) refusee = pos(i), interdit = n;
  }
  std::erase(vides, refusee);
  ASSERT_GE(vides.size(), 2u);
  ASSERT_NE(refusee, 0);
  const std::int16_t a = vides[0], b = vides[1];
  const std::int16_t va = q.solution[static_cast<std::size_t>(a)], vb = q.solution[static_cast<std::size_t>(b)];
  ASSERT_NE(va, 1) << "the number selected at start";

  Programme j = joue();
  EXPECT_FALSE(montre(cellule(a), MAGENTA, 0ms));
  // A digit key selects (polled at the stopwatch's next tick); the click places.
  tape(std::to_string(va));
  EXPECT_TRUE(montre(chiffre(va), MAGENTA));
  clic(cellule(a));
  EXPECT_TRUE(montre(cellule(a), MAGENTA));
  // The palette selects.
  clic(chiffre(vb));
  clic(cellule(b));
  EXPECT_TRUE(montre(cellule(b), MAGENTA));

  // A value the neighbours hold: two tones, and the cell stays empty.
  clic(chiffre(interdit));
  entend(ecoute([&] { clic(cellule(refusee)); }, 2), REFUS);
  EXPECT_FALSE(montre(cellule(refusee), MAGENTA, 0ms));
  EXPECT_TRUE(montre(cellule(a), MAGENTA, 0ms));
  ferme(j);
}

TEST_F(Jeu, SavesByKeysRefusesACommandMeanwhileAndRestartsOnTheSameGame) {
  ASSERT_TRUE(son());
  const Plan& q = p();
  const std::int16_t i = premierevide(q);
  const std::int16_t v = q.solution[static_cast<std::size_t>(i)];

  Programme j = joue();
  clic(chiffre(v));
  clic(cellule(i));
  ASSERT_TRUE(montre(cellule(i), MAGENTA));

  // "S" asks; "Gr2" clicked while it is open beeps twice and is lost.
  clic(bouton(SAUVE));
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_TRUE(surlejeu(boites().front())) << "the box opens over the game, not elsewhere on the screen";
  entend(ecoute([&] { clic(bouton(GR2)); }, 2), REFUS);
  EXPECT_EQ(boites().size(), 1u);
  // Yes, the default, by Return: the settings file holds the game.
  ASSERT_TRUE(repond("Return"));
  const std::filesystem::path fichier = partie() / (TITRE + ".TXT");
  for (int essai = 0; essai < 300 && !std::filesystem::exists(fichier); ++essai) std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(std::filesystem::exists(fichier));
  {
    const Plan lu = jeutest::planjeu(partie());
    ASSERT_EQ(lu.nbcases(), q.nbcases()) << "grid 1 still";
    EXPECT_EQ(lu.valeurs[static_cast<std::size_t>(i)], v);
  }
  EXPECT_TRUE(montre(cellule(i), MAGENTA, 0ms)) << "grid 1 still";

  // The close question: Cancel (Escape) keeps the game.
  clic(bouton(QUITTE));
  ASSERT_TRUE(repond("Escape"));
  EXPECT_EQ(j.termine(200ms), -1);
  EXPECT_TRUE(montre(cellule(i), MAGENTA));
  // A value placed after the last save, then Save, the default, by Return:
  // the game ends with it kept.
  const std::int16_t k = premierevide(q, i);
  const std::int16_t vk = q.solution[static_cast<std::size_t>(k)];
  clic(chiffre(vk));
  clic(cellule(k));
  ASSERT_TRUE(montre(cellule(k), MAGENTA));
  tape("ctrl+q");
  ASSERT_TRUE(repond("Return"));
  EXPECT_EQ(j.termine(), 0) << j.erreurs();

  // Started again, the same game, the value placed last included.
  Programme encore = joue();
  EXPECT_TRUE(montre(cellule(i), MAGENTA));
  EXPECT_TRUE(montre(cellule(k), MAGENTA));
  ferme(encore);
}

TEST_F(Jeu, NoPlayBehindABoxABoardClickBeepsTwiceAndPlacesNothing) {
  ASSERT_TRUE(son());
  const Plan& q = p();
  const std::int16_t i = premierevide(q);
  const std::int16_t v = q.solution[static_cast<std::size_t>(i)];

  Programme j = joue();
  clic(chiffre(v));
  ASSERT_TRUE(montre(chiffre(v), MAGENTA));
  // "F" asks whether to go back to the givens; meanwhile the board takes
  // no click: two tones, and the cell stays empty.
  clic(bouton(FIXES));
  ASSERT_EQ(boites().size(), 1u);
  entend(ecoute([&] { clic(cellule(i)); }, 2), REFUS);
  EXPECT_FALSE(montre(cellule(i), MAGENTA, 0ms));
  EXPECT_EQ(boites().size(), 1u) << "no box stacked on the question";
  ASSERT_TRUE(repond("Escape"));
  EXPECT_FALSE(montre(cellule(i), MAGENTA, 0ms));
  // The box gone, the same click places.
  clic(cellule(i));
  EXPECT_TRUE(montre(cellule(i), MAGENTA));
  ferme(j);
}

TEST_F(Jeu, CompletingGridOneByClicksBeepsCongratulatesAndAsksToSave) {
  ASSERT_TRUE(son());
  const Plan& q = p();
  // Every empty cell, number by number: the palette, then the cells.
  std::vector<Point> tous;
  Point derniere;
  for (std::int16_t n = 1; n <= 6; ++n) {
    std::vector<Point> c;
    for (std::size_t k = 1; k < q.centres.size(); ++k)
      if (q.valeurs[k] == 0 && q.solution[k] == n) c.push_back(cellule(pos(k)));
    if (c.empty()) continue;
    tous.push_back(chiffre(n));
    tous.insert(tous.end(), c.begin(), c.end());
    derniere = c.back();
  }
  const Point fin = tous.back();
  tous.pop_back();

  Programme j = joue();
  clics(tous);
  ASSERT_TRUE(montre(tous.back(), MAGENTA));
  EXPECT_TRUE(boites(0ms).empty());
  // The last cell: three tones, then the congratulation, then the question.
  entend(ecoute([&] { clic(fin); }, 3), BRAVO);
  ASSERT_TRUE(repond("Return"));
  ASSERT_TRUE(repond("Return"));
  // The boxes open over the game; once they are gone the last value shows.
  EXPECT_TRUE(montre(derniere, MAGENTA));
  // The question was the save question: Yes saved the solved grid.
  const std::filesystem::path fichier = partie() / (TITRE + ".TXT");
  for (int essai = 0; essai < 300 && !std::filesystem::exists(fichier); ++essai) std::this_thread::sleep_for(100ms);
  const Plan lu = jeutest::planjeu(partie());
  EXPECT_EQ(lu.valeurs, q.solution);
  ferme(j);
}

// The keys that take the keyboard cursor from cell a to cell b, by the
// moves the plan read from the game.
std::vector<std::string> touchesvers(const Plan& q, std::int16_t a, std::int16_t b) {
  static const char* const noms[4] = {"Left", "Up", "Right", "Down"};
  std::map<std::int16_t, std::pair<std::int16_t, int>> venu{{a, {0, -1}}};
  std::deque<std::int16_t> file{a};
  while (!file.empty() && !venu.contains(b)) {
    const std::int16_t c = file.front();
    file.pop_front();
    for (int k = 0; k < 4; ++k) {
      const std::int16_t n = q.fleches[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
      if (venu.emplace(n, std::pair{c, k}).second) file.push_back(n);
    }
  }
  std::vector<std::string> r;
  if (!venu.contains(b)) return r;
  for (std::int16_t c = b; c != a; c = venu[c].first) r.insert(r.begin(), noms[venu[c].second]);
  return r;
}

// Red, dark and light pixels within r of a screen point.
int compte(const Capture& c, Point p, int r, const std::function<bool(std::uint32_t)>& garde) {
  int n = 0;
  for (int y = p.y - r; y <= p.y + r; ++y)
    for (int x = p.x - r; x <= p.x + r; ++x) n += garde(c.px(x, y)) ? 1 : 0;
  return n;
}

bool rouge(std::uint32_t v) { return (v >> 16) > 200 && ((v >> 8) & 0xFF) < 80 && (v & 0xFF) < 80; }

TEST_F(Jeu, SolvesGridOneByKeyboardOnlyWithACursorAndARefusalToSee) {
  ASSERT_TRUE(son());
  const Plan& q = p();
  ASSERT_NE(q.centrale, 0);
  // An empty cell with a value its givens forbid, for the refusal.
  std::int16_t refusee = 0, interdit = 0;
  for (std::size_t i = 1; i < q.centres.size() && refusee == 0; ++i)
    for (std::int16_t n = 1; n <= 6 && q.valeurs[i] == 0 && refusee == 0; ++n)
      if (!(q.permis[i] & (1u << (n - 1)))) refusee = pos(i), interdit = n;
  ASSERT_NE(refusee, 0);

  // The pointer out of the way before the game starts; no pointer event
  // after this.
  x("xdotool mousemove 1275 1015");
  Programme j = joue();
  std::int16_t ici = q.centrale;
  auto va = [&](std::int16_t i) {
    std::string touches;
    for (const std::string& k : touchesvers(q, ici, i)) touches += k + " ";
    ici = i;
    return touches;
  };
  // The first arrow shows the cursor where it starts; then to the cell.
  tape("Down " + va(refusee));
  // The refused number: two tones, and a red mark on the cell for about
  // half a second; seen on a screenshot taken at once (again if it was
  // taken too late).
  const std::string png = chemin("clavier-refus.png");
  bool vu = false;
  for (int essai = 0; essai < 5 && !vu; ++essai) {
    if (essai == 0) entend(ecoute([&] { tape(std::to_string(interdit)); }, 2), REFUS);
    else tape(std::to_string(interdit));
    x("import -window root '" + png + "'");
    const Capture c(png);
    vu = compte(c, cellule(refusee), 12, rouge) > 20;
  }
  EXPECT_TRUE(vu) << png;
  {
    // The cursor's outline: black with a white core, on the cell's edges.
    const Capture c(png);
    EXPECT_GT(compte(c, cellule(refusee), 20, [](std::uint32_t v) { return v == NOIR; }), 20) << png;
  }
  // The mark goes; the cell is still empty.
  {
    int rouges = -1;
    for (const auto fin = tavlotest::Horloge::now() + 30s; rouges != 0 && tavlotest::Horloge::now() < fin;) {
      x("import -window root '" + png + "'");
      rouges = compte(Capture(png), cellule(refusee), 12, rouge);
    }
    const Capture c(png);
    EXPECT_EQ(rouges, 0) << png;
    EXPECT_EQ(compte(c, cellule(refusee), 12, [](std::uint32_t v) { return v == MAGENTA; }), 0) << png;
  }

  // Every empty cell by arrows and its digit, the last one apart.
  std::vector<std::int16_t> vides;
  for (std::size_t k = 1; k < q.centres.size(); ++k)
    if (q.valeurs[k] == 0) vides.push_back(pos(k));
  ASSERT_GE(vides.size(), 2u);
  const std::int16_t derniere = vides.back();
  vides.pop_back();
  std::string touches;
  for (std::int16_t i : vides) {
    touches += va(i) + std::to_string(q.solution[static_cast<std::size_t>(i)]) + " ";
    if (touches.size() > 400) {
      tape(touches);
      touches.clear();
    }
  }
  if (!touches.empty()) tape(touches);
  tape(va(derniere));
  ASSERT_TRUE(montre(cellule(vides.back()), MAGENTA));
  EXPECT_TRUE(boites(0ms).empty());
  // The last digit: three tones, the congratulation, the save question.
  const std::string fin = std::to_string(q.solution[static_cast<std::size_t>(derniere)]);
  entend(ecoute([&] { tape(fin); }, 3), BRAVO);
  ASSERT_TRUE(repond("Return"));
  ASSERT_TRUE(repond("Escape"));  // not saved
  // The boxes open over the game; once they are gone the last value shows.
  EXPECT_TRUE(montre(cellule(derniere), MAGENTA));
  // Ctrl+Q asks to close; Don't save by its mnemonic.
  tape("ctrl+q");
  ASSERT_TRUE(repond("alt+n"));
  EXPECT_EQ(j.termine(), 0) << j.erreurs();
}

TEST_F(Jeu, ASecondStartBringsTheRunningGameForwardAndLeavesItsSettingsAlone) {
  Programme j = joue();
  // Saved once: the file a second copy would have overwritten.
  clic(bouton(SAUVE));
  ASSERT_TRUE(repond("Return"));
  const std::string avant = reglages();
  ASSERT_FALSE(avant.empty());
  const std::filesystem::path fichier = partie() / (TITRE + ".TXT");
  const auto date = std::filesystem::last_write_time(fichier);
  // Minimised once the window is unmapped (xdotool's --sync may return
  // before the X server has done it on a busy machine).
  x("xdotool windowminimize --sync " + id());
  for (const auto fin = tavlotest::Horloge::now() + 30s;
       x_("xwininfo -id " + id()).find("IsUnMapped") == std::string::npos && tavlotest::Horloge::now() < fin;)
    std::this_thread::sleep_for(50ms);
  ASSERT_NE(x_("xwininfo -id " + id()).find("IsUnMapped"), std::string::npos);

  Programme deux = demarrejeu();
  EXPECT_EQ(deux.termine(20s), 0) << deux.erreurs();
  EXPECT_FALSE(deux.attends("premiere-peinture", 0ms));
  // The first game is back on screen, in front, the only one there.
  const auto fin = tavlotest::Horloge::now() + 30s;
  while ((x_("xwininfo -id " + id()).find("IsViewable") == std::string::npos ||
          x_("xdotool getactivewindow") != id() + "\n") &&
         tavlotest::Horloge::now() < fin)
    std::this_thread::sleep_for(100ms);
  EXPECT_NE(x_("xwininfo -id " + id()).find("IsViewable"), std::string::npos);
  EXPECT_EQ(x_("xdotool getactivewindow"), id() + "\n");
  EXPECT_EQ(x_("xdotool search --onlyvisible --name '^" + TITRE + "$'"), id() + "\n");
  EXPECT_EQ(reglages(), avant);
  EXPECT_EQ(std::filesystem::last_write_time(fichier), date);
  ferme(j);
  // Once it is gone, the game starts again there.
  Programme trois = joue();
  ferme(trois);
}

TEST_F(Jeu, ThePlayersMovesStayThroughGridLoadsAndTheSaveKeepsThem) {
  const Vue& v = p().debut;
  Programme j = joue();
  ASSERT_TRUE(estA(60, 60));
  // A drag of the caption strip.
  const Point strip{v.cadre.x + v.bx + 40, v.cadre.y + 8};
  auto glisse = [&](Point de, int dx, int dy, const std::string& touche = "") {
    std::ostringstream c;
    c << "xdotool mousemove " << de.x << " " << de.y << " sleep 0.2";
    if (!touche.empty()) c << " keydown " << touche << " sleep 0.2";
    c << " mousedown 1 sleep 0.2 mousemove " << de.x + dx / 2 << " " << de.y + dy / 2 << " sleep 0.2 mousemove "
      << de.x + dx << " " << de.y + dy << " sleep 0.2 mouseup 1";
    if (!touche.empty()) c << " sleep 0.1 keyup " << touche;
    x(c.str());
  };
  // Until the window's size is no longer taille (a grid or cell size
  // laid out): the game has placed the window by then.
  const auto changee = [&](std::array<int, 4> taille) {
    for (const auto fin = tavlotest::Horloge::now() + 30s; tavlotest::Horloge::now() < fin;
         std::this_thread::sleep_for(50ms)) {
      const std::array<int, 4> r = surecran(id());
      if (r[2] != taille[2] || r[3] != taille[3]) return true;
    }
    return false;
  };
  glisse(strip, 200, 100);
  ASSERT_TRUE(estA(260, 160));
  // Another grid: the window stays where the player put it.
  std::array<int, 4> avant = surecran(id());
  clic({bouton(GR2).x + 200, bouton(GR2).y + 100});
  ASSERT_TRUE(repond("Return"));
  ASSERT_TRUE(changee(avant));
  EXPECT_TRUE(estA(260, 160));
  // Right after that placement, the strip drags it again; so does the
  // window manager's own move (Alt and a drag in the panel).
  glisse({strip.x + 200, strip.y + 100}, -60, 30);
  ASSERT_TRUE(estA(200, 190));
  glisse({bouton(FIXES).x + 140 - 12, bouton(FIXES).y + 130}, -40, 20, "Alt_L");
  ASSERT_TRUE(estA(160, 210));
  // A cell size step places the window again: where the player left it.
  avant = surecran(id());
  clic({bouton(PLUS).x + 100, bouton(PLUS).y + 150});
  ASSERT_TRUE(changee(avant));
  EXPECT_TRUE(estA(160, 210));
  // Saved: the settings keep the place.
  clic({bouton(SAUVE).x + 100, bouton(SAUVE).y + 150});
  ASSERT_TRUE(repond("Return"));
  const std::string r = reglages();
  EXPECT_NE(r.find("left=160\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("top=210\r\n"), std::string::npos) << r;
  ferme(j, {100, 150});
}

TEST_F(Jeu, ALargeGridFollowsTheWindowManagersMovesAndTheDraggingPointer) {
  // Grid 5 at the largest size overflows the 1280 x 1024 screen: how much
  // depends on where the window is.
  const auto reglages5 = [](const std::filesystem::path& d, int gauche) {
    std::filesystem::create_directories(d);
    std::ofstream(d / (TITRE + ".TXT"), std::ios::binary)
        << "ver=3.6\r\ngri=5\r\ntca=70\r\nleft=" << gauche << "\r\ntop=1\r\n";
  };
  const auto plan = [&](int gauche) {
    const std::filesystem::path d = dossier() / ("plan-" + std::to_string(gauche));
    reglages5(d, gauche);
    return jeutest::planjeu(d);
  };
  const Plan a0 = plan(1), a600 = plan(600);
  ASSERT_FALSE(a0.debut.forme == a600.debut.forme) << "the arrows are elsewhere";
  reglages5(partie(), 300);
  Programme j = joue();
  ASSERT_TRUE(repond("Return"));  // the advice on panning
  // Moved by the window manager: laid out as if it had started there.
  x("xdotool windowmove --sync " + id() + " 1 1");
  ASSERT_TRUE(estA(1, 1));
  EXPECT_EQ(ecarts(a0.debut), std::vector<std::string>{});
  x("xdotool windowmove --sync " + id() + " 600 1");
  ASSERT_TRUE(estA(600, 1));
  EXPECT_EQ(ecarts(a600.debut), std::vector<std::string>{});

  // A drag from a lattice point: the grid follows the pointer before the
  // button comes up. A patch round the point, as it was, is found again
  // where the pointer is.
  const Vue& v = a600.debut;
  Point de{};
  for (const Point& q : a600.sommets)
    if (q.x > 450 && q.x < 600 && q.y > 250 && q.y < 700) de = v.ecran(q);
  ASSERT_NE(de.x, 0);
  const Capture avant(capture());
  const auto suit = [&](Point ici) {
    const auto fin = tavlotest::Horloge::now() + 30s;
    do {
      const Capture c(capture());
      bool pareil = true;
      for (int dy = -20; dy <= 20 && pareil; ++dy)
        for (int dx = -20; dx <= 20 && pareil; ++dx)
          pareil = c.px(ici.x + dx, ici.y + dy) == avant.px(de.x + dx, de.y + dy);
      if (pareil) return true;
      std::this_thread::sleep_for(100ms);
    } while (tavlotest::Horloge::now() < fin);
    return false;
  };
  x("xdotool mousemove " + std::to_string(de.x) + " " + std::to_string(de.y) + " mousedown 1 mousemove " +
    std::to_string(de.x - 30) + " " + std::to_string(de.y) + " mousemove " + std::to_string(de.x - 70) + " " +
    std::to_string(de.y));
  EXPECT_TRUE(suit({de.x - 70, de.y})) << "half-way, the button still down";
  x("xdotool mousemove " + std::to_string(de.x - 140) + " " + std::to_string(de.y) + " mouseup 1");
  EXPECT_TRUE(suit({de.x - 140, de.y}));
  ferme(j, {v.ecran(v.boutons.at(QUITTE)).x - p().debut.ecran(p().debut.boutons.at(QUITTE)).x,
            v.ecran(v.boutons.at(QUITTE)).y - p().debut.ecran(p().debut.boutons.at(QUITTE)).y});
}

TEST_F(Jeu, TooltipsSitBesideThePointerAfterAMoveNameTheirControlAndGo) {
  const Plan& q = p();
  francais();
  Programme j = joue();
  // Moved by the window manager (as a pager does).
  x("xdotool windowmove --sync " + id() + " 300 200");
  ASSERT_TRUE(estA(300, 200));
  auto ici = [](Point e) { return Point{e.x + 240, e.y + 140}; };
  const Point gr2 = ici(bouton(GR2));
  pointe(gr2);
  Bulle b = bulle(gr2);
  EXPECT_NEAR(b.encre, largeurencre("S\u00e9lec. grille 2", "Liberation Sans", 10), 3);
  // "+" on its first column, which "-" counts as its right bound: "+"'s text.
  const Point plus = ici(bouton(PLUS));
  pointe({plus.x - 7, plus.y});
  b = bulle({plus.x - 7, plus.y});
  EXPECT_NEAR(b.encre, largeurencre("Agrandir", "Liberation Sans", 10), 3);
  // "<", disabled with nothing to undo, still names itself (GTK gives a
  // disabled button's events to no one).
  const Point defaire = ici(bouton(DEFAIRE));
  pointe(gr2);
  ASSERT_GE(bulle(gr2).encre, 0);
  pointe(defaire);
  b = bulle(defaire);
  EXPECT_NEAR(b.encre, largeurencre("D\u00e9faire", "Liberation Sans", 10), 3);
  // The pointer leaves the window: the tooltip goes.
  pointe({1200, 1000});
  EXPECT_TRUE(absent({defaire.x + 35, defaire.y + 9}, BULLE));

  // On the last help page, none over the hidden ">".
  clic(ici(bouton(AIDE)));
  const Point suivante = {q.pages.ecran(q.pages.boutons.at(SUIVANTE)).x + 240,
                          q.pages.ecran(q.pages.boutons.at(SUIVANTE)).y + 140};
  pointe(suivante);
  b = bulle(suivante);
  EXPECT_NEAR(b.encre, largeurencre("Page suivante", "Liberation Sans", 10), 3);
  // The button's face as the pointer rests on it, until it is hidden.
  const std::uint32_t face = Capture(capture()).px(suivante.x, suivante.y);
  for (int k = 1; k < 9; ++k) clic(suivante);
  EXPECT_TRUE(absent(suivante, face, 30s, 0));
  EXPECT_FALSE(montre({suivante.x + 35, suivante.y + 9}, BULLE, 1s));
  clic(ici(q.pages.ecran(q.pages.boutons.at(RETOUR))));
  ferme(j, {240, 140});
}

TEST_F(Jeu, BoxButtonsSpeakTheGamesLanguageWithTheirMnemonics) {
  francais();
  Programme j = joue();
  // French: "Oui" by Alt+O saves.
  clic(bouton(SAUVE));
  ASSERT_TRUE(repond("alt+o"));
  EXPECT_FALSE(reglages().empty());
  std::filesystem::remove(partie() / (TITRE + ".TXT"));
  // English: "No" by Alt+N does not, "Yes" by Alt+Y does. The switch's
  // box says only "English", yet its caption shows whole.
  clic(bouton(LANGUE));
  const std::vector<unsigned long> langue = boites();
  ASSERT_EQ(langue.size(), 1u);
  EXPECT_GE(surecran(std::to_string(langue.front()))[2], 320);
  ASSERT_TRUE(repond("Return"));
  clic(bouton(SAUVE));
  ASSERT_TRUE(repond("alt+n"));
  // The next question opens once the game is done with that answer.
  clic(bouton(SAUVE));
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(partie() / (TITRE + ".TXT")));
  ASSERT_TRUE(repond("alt+y"));
  EXPECT_FALSE(reglages().empty());
  ferme(j);
}

TEST_F(Jeu, ANewGridFromItsCodeByKeyboardPlaysWithAHintAndComesBackAfterARestart) {
  francais();
  const std::string code = tavlo::encodecode({tavlo::Taille::grande, tavlo::Famille::bloc, 7});
  {
    Programme j = joue();
    // Ctrl+N: the New grid box over the game; the code by Alt+C, the level
    // by Alt+N and End (7), OK by Return.
    tape("ctrl+n");
    const unsigned long b = fenetre("Nouvelle grille");
    ASSERT_NE(b, 0u);
    EXPECT_TRUE(surlejeu(b));
    const std::string w = std::to_string(b);
    x("xdotool windowactivate --sync " + w + " key alt+c");
    x("xdotool type --delay 20 '" + code + "'");
    x("xdotool key alt+n End Return");
    const auto parti = tavlotest::Horloge::now() + 30s;
    while (x("xwininfo -id " + w).sortie.find("IsViewable") != std::string::npos && tavlotest::Horloge::now() < parti)
      std::this_thread::sleep_for(50ms);
    // Saved with S (Return: Oui), it is in the file with its code and level.
    const auto fin = tavlotest::Horloge::now() + 30s;
    std::string r;
    do {
      tape("ctrl+s");
      if (boites(2s).size() == 1) {
        ASSERT_TRUE(repond("Return"));
      }
      r = reglages();
    } while (r.find("gcode=" + code) == std::string::npos && tavlotest::Horloge::now() < fin);
    EXPECT_NE(r.find("gcode=" + code), std::string::npos) << r;
    EXPECT_NE(r.find("gri=6"), std::string::npos) << r;
    EXPECT_NE(r.find("gniv=7"), std::string::npos) << r;
    tape("ctrl+q");
    ASSERT_TRUE(repond("alt+n"));
    EXPECT_EQ(j.termine(), 0) << j.erreurs();
  }
  // Started again: the same grid, where the plan of its folder says.
  const Plan q = jeutest::planjeu(partie());
  ASSERT_GT(q.nbcases(), 100);
  Programme j = joue();
  const auto vue = [&](tavlo::Point c) { return q.debut.ecran(c); };
  // H: one hint, its sentence in a box, its cell in green once answered.
  tape("h");
  ASSERT_TRUE(repond("Return"));
  std::int16_t vert = 0;
  for (int essai = 0; essai < 300 && vert == 0; ++essai) {
    const Capture c(capture());
    for (std::int16_t i = 1; i <= q.nbcases() && vert == 0; ++i)
      if (!q.fixes[static_cast<std::size_t>(i)] && pres(c, vue(q.centres[static_cast<std::size_t>(i)]), 0x00A000))
        vert = i;
    if (vert == 0) std::this_thread::sleep_for(100ms);
  }
  ASSERT_NE(vert, 0) << "no cell outlined in green";
  // Its value, placed, shows in the player's colour and the hint goes.
  const std::int16_t v = q.solution[static_cast<std::size_t>(vert)];
  clic(vue(q.palette[v]));
  clic(vue(q.centres[static_cast<std::size_t>(vert)]));
  EXPECT_TRUE(montre(vue(q.centres[static_cast<std::size_t>(vert)]), MAGENTA));
  EXPECT_FALSE(montre(vue(q.centres[static_cast<std::size_t>(vert)]), 0x00A000, 0ms));
  tape("ctrl+q");
  ASSERT_TRUE(repond("alt+n"));
  EXPECT_EQ(j.termine(), 0) << j.erreurs();
}

TEST_F(Jeu, TheFirstProgramOnADisplayLoadsNoOpenGL) {
  // Each test has a display of its own, where the game is the first GTK
  // program: the one that would probe OpenGL for the others.
  Programme j = joue();
  std::ifstream f("/proc/" + std::to_string(j.pid()) + "/maps");
  const std::string maps((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_NE(maps.find("libgtk-3"), std::string::npos);
  for (const char* gl : {"libGL", "libEGL", "libGLX", "swrast", "libLLVM", "libgallium"})
    EXPECT_EQ(maps.find(gl), std::string::npos) << gl;
}

// Of the strong edges along the rows of a screen rectangle (dark to light
// within 3 pixels, either way), the share that is sharp: one pixel to the
// next. An image drawn at 1 x and stretched 2 x has none.
double nettete(const Capture& c, int x0, int y0, int x1, int y1) {
  const auto lum = [&](int x, int y) {
    const std::uint32_t v = c.px(x, y);
    return (299 * (v >> 16) + 587 * ((v >> 8) & 0xFF) + 114 * (v & 0xFF)) / 1000;
  };
  int fortes = 0, nettes = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x + 3 < x1; ++x) {
      const unsigned a = lum(x, y);
      if (a > 60 && a < 200) continue;
      for (int k = 1; k <= 3; ++k) {
        const unsigned b = lum(x + k, y);
        if ((a <= 60 && b >= 200) || (a >= 200 && b <= 60)) {
          ++fortes;
          nettes += k == 1;
          break;
        }
      }
    }
  return fortes == 0 ? 0 : static_cast<double>(nettes) / fortes;
}

TEST_F(Jeu, OnADenseScreenTheGameDrawsAtTheScreensPixels) {
  const Vue& v = p().debut;
  // At scale 1, for comparison.
  Programme un = joue();
  Capture c1(capture());
  const std::array<int, 4> r1 = surecran(id());
  const int g = 160;  // the grid, well right of the panel (units)
  const double n1 = nettete(c1, r1[0] + g, r1[1] + 40, r1[0] + r1[2], std::min(r1[1] + r1[3], 1024));
  ferme(un);

  // At scale 2 the window keeps its size in units: twice the pixels, the
  // same outline.
  Programme deux = demarrejeu({"GDK_SCALE=2"});
  ASSERT_TRUE(deux.attends("premiere-peinture", 30s)) << deux.erreurs();
  principale_ = fenetre(TITRE);
  ASSERT_NE(principale_, 0u);
  std::array<int, 4> r2{};
  for (int essai = 0; essai < 300 && r2[2] != 2 * v.cadre.largeur; ++essai, std::this_thread::sleep_for(100ms))
    r2 = surecran(id());
  EXPECT_EQ(r2[2], 2 * v.cadre.largeur);
  EXPECT_EQ(r2[3], 2 * v.cadre.hauteur);
  const tavlo::Rect b = v.forme.englobant();
  std::ostringstream e;
  e << "shape extents:  " << 2 * (b.droite - b.gauche) << "x" << 2 * (b.bas - b.haut) << "+" << 2 * b.gauche << "+"
    << 2 * b.haut;
  EXPECT_NE(x_("xwininfo -shape -id " + id()).find(e.str()), std::string::npos) << x_("xwininfo -shape -id " + id());
  // Sharp: lines, digits and outlines drawn at the screen's pixels, about
  // as sharp as at scale 1 (a third of the edges there; the diagonals'
  // smoothed edges are the rest). Stretched, the 1 x image had none.
  Capture c2(capture());
  const double n2 = nettete(c2, r2[0] + 2 * g, r2[1] + 80, r2[0] + r2[2], std::min(r2[1] + r2[3], 1024));
  EXPECT_GT(n1, 0.25);
  EXPECT_GT(n2, 0.6 * n1) << "at scale 1: " << n1;
  deux.arrete();
}

TEST_F(Jeu, TheTitleWindowShowsItsColourWhileItIsMapped) {
  Display* d = XOpenDisplay(affichage().c_str());
  ASSERT_NE(d, nullptr);
  const Window racine = DefaultRootWindow(d);
  XSelectInput(d, racine, SubstructureNotifyMask);
  XSync(d, False);
  Programme j = demarrejeu();
  // From the moment the title window is mapped until it goes, the screen
  // where it is, sampled as often as the server answers: it must show the
  // title window's colour, not only what lies behind it.
  Window titre = None;
  XWindowAttributes a{};
  int echantillons = 0, vus = 0;
  const auto fin = tavlotest::Horloge::now() + 30s;
  for (bool parti = false; !parti && tavlotest::Horloge::now() < fin;) {
    while (XPending(d)) {
      XEvent ev;
      XNextEvent(d, &ev);
      if (ev.type == MapNotify && titre == None && ev.xmap.override_redirect &&
          XGetWindowAttributes(d, ev.xmap.window, &a) && a.width == 400 && a.height == 150)
        titre = ev.xmap.window;
      else if (ev.type == UnmapNotify && titre != None && ev.xunmap.window == titre)
        parti = true;
    }
    if (titre == None || parti) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    if (XImage* im = XGetImage(d, racine, a.x + 4, a.y + a.height - 12, 8, 8, AllPlanes, ZPixmap)) {
      ++echantillons;
      bool tout = true;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tout = tout && (XGetPixel(im, x, y) & 0xFFFFFF) == TITRECOULEUR;
      vus += tout;
      XDestroyImage(im);
    }
  }
  XCloseDisplay(d);
  ASSERT_NE(titre, None);
  EXPECT_GT(vus, 0) << "in " << echantillons << " samples";
  EXPECT_TRUE(j.attends("premiere-peinture", 30s));
  principale_ = fenetre(TITRE);
  ferme(j);
}

TEST_F(Jeu, TheErasePointerShowsWhileItsTonesPlay) {
  ASSERT_TRUE(son());
  const Plan& q = p();
  const std::int16_t i = premierevide(q);
  Programme j = joue();
  clic(chiffre(q.solution[static_cast<std::size_t>(i)]));
  clic(cellule(i));
  ASSERT_TRUE(montre(cellule(i), MAGENTA));
  clic(bouton(EFFACE));
  pointe(cellule(i));
  // The pointer the X server shows, sampled while the eraser's three tones
  // play: a shape of its own between the one before and the one after.
  Display* d = XOpenDisplay(affichage().c_str());
  ASSERT_NE(d, nullptr);
  int evenement = 0, erreur = 0;
  ASSERT_TRUE(XFixesQueryExtension(d, &evenement, &erreur));
  std::vector<unsigned long> vus;
  std::mutex garde;
  std::atomic<bool> fini = false;
  std::thread releve([&] {
    while (!fini) {
      if (XFixesCursorImage* c = XFixesGetCursorImage(d)) {
        const std::lock_guard<std::mutex> g(garde);
        vus.push_back(c->cursor_serial);
        XFree(c);
      }
      std::this_thread::sleep_for(2ms);
    }
  });
  // How many times the shape changed, and how many samples the last one has held.
  const auto releves = [&] {
    const std::lock_guard<std::mutex> g(garde);
    std::size_t changements = 0, tenu = 0;
    for (std::size_t k = 1; k < vus.size(); ++k) {
      changements += vus[k] != vus[k - 1];
      tenu = vus[k] != vus[k - 1] ? 0 : tenu + 1;
    }
    return std::pair{changements, tenu};
  };
  const auto jusqua = [](const std::function<bool()>& condition) {
    const auto fin = tavlotest::Horloge::now() + 30s;
    while (!condition() && tavlotest::Horloge::now() < fin) std::this_thread::sleep_for(10ms);
  };
  // The shape over the cell, held for 100 samples, before the click; after
  // it, two changes (to the eraser's own and back), the last one held too.
  jusqua([&] { return releves().second >= 100; });
  const std::size_t avant = releves().first;
  x("xdotool click 1");
  jusqua([&] { return releves().first >= avant + 2 && releves().second >= 100; });
  fini = true;
  releve.join();
  XCloseDisplay(d);
  EXPECT_FALSE(montre(cellule(i), MAGENTA, 0ms));
  ASSERT_FALSE(vus.empty());
  const std::size_t pendant = std::count_if(vus.begin(), vus.end(), [&](unsigned long v) {
    return v != vus.front() && v != vus.back();
  });
  // Three tones of 80 ms, sampled every few milliseconds.
  EXPECT_GT(pendant, 20u) << "of " << vus.size() << " samples";
  ferme(j);
}

TEST_F(Jeu, ADataFolderThatCannotBeMadeIsToldInABoxAndFails) {
  // The launcher, beside the game, with a data folder under a plain file.
  const std::string lanceur = (std::filesystem::path(TAVLO_JEU).parent_path() / "tavlo").string();
  const std::string fichier = tavlotest::DossierTemporaire<>::fichier("pas-un-dossier", "x");
  std::vector<std::string> e = env();
  e.push_back("XDG_DATA_HOME=" + fichier);
  Programme l({lanceur}, e, chemin("erreurs-lanceur.log"));
  const std::vector<unsigned long> b = boites(20s);
  ASSERT_EQ(b.size(), 1u) << l.erreurs();
  x("xdotool windowactivate --sync " + std::to_string(b.front()) + " key Return");
  EXPECT_EQ(l.termine(), 1);
  EXPECT_NE(l.erreurs().find(fichier + "/tavlo"), std::string::npos) << l.erreurs();
  EXPECT_FALSE(std::filesystem::exists(partie() / (TITRE + ".TXT")));
}

}  // namespace
