// The settings file: what each key gives, the saved states and times, the
// old format, the file as written, and files that were never written by the
// game.
#include "settings/reglages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/code.h"
#include "outils.h"
#include "platform/services.h"
#include "text/nombres.h"

namespace tavlo {
namespace {

using FichierReglages = tavlotest::DossierReglages;

// The values a file leaves; every member starts at what no file gives.
struct Valeurs {
  std::int16_t grillecour = 1, tca = 40, gauche = 60, haut = 60;
  bool anglais = false, chro = true, cviz = false;
  friend bool operator==(const Valeurs&, const Valeurs&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Valeurs& v) {
    return o << "gri " << v.grillecour << " tca " << v.tca << " left " << v.gauche << " top "
              << v.haut << " en " << v.anglais << " chro " << v.chro << " cviz " << v.cviz;
  }
};

Valeurs valeurs() {
  const Reglages& r = reglages();
  return {r.grillecour, r.tca, r.gauche, r.haut, r.anglais, r.chro, r.cviz};
}

std::vector<std::string> parties() {
  std::vector<std::string> v;
  for (const char* p : reglages().parties) v.emplace_back(p);
  return v;
}

std::vector<std::string> lignes(const std::string& octets) {
  std::vector<std::string> v;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = octets.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    v.push_back(octets.substr(debut, fin - debut));
  EXPECT_EQ(debut, octets.size()) << "every line ends with CR LF";
  return v;
}

TEST(Title, TheTitleAndTheFileNameCarryTheEdition) {
  EXPECT_STREQ(reglages().titre.texte(), "TAVLO-demo117");
  EXPECT_STREQ(reglages().nomfichier.texte(), "TAVLO-demo117.TXT");
  // The program is built and kept under that name (it relaunches itself
  // as "TAVLO-demo#" with the edition when renamed).
  Chaine requis;
  requis.numerote("TAVLO-demo#", chargement().numversion);
  requis.ajoute(suffixeexecutable);
  EXPECT_STREQ(requis.texte(), TAVLO_NOM_EXECUTABLE);
  Chaine titre(reglages().titre);
  titre.ajoute(suffixeexecutable);
  EXPECT_STREQ(titre.texte(), TAVLO_NOM_EXECUTABLE);
}

TEST_F(FichierReglages, EachKeyGivesItsValueOrTheDefault) {
  const struct {
    const char* ligne;
    Valeurs attendu;
  } cas[] = {
      {"", {}},
      {"tca=45", {.tca = 40}},
      {"tca=55", {.tca = 50}},
      {"tca=65", {.tca = 60}},
      {"tca=200", {.tca = 70}},
      {"tca=1", {.tca = 40}},
      {"tca=0", {.tca = 40}},
      {"tca=-60", {.tca = 40}},
      {"tca=99999999999", {.tca = 70}},
      {"lng=2", {.anglais = true}},
      {"lng=1", {}},
      {"lng=3", {}},
      {"lng=4294967298", {}},
      {"gri=4", {.grillecour = 4}},
      {"gri=5", {.grillecour = 5}},
      {"gri=0", {}},
      {"gri=6", {}},
      {"gri=-3", {}},
      {"gri=99999999999", {}},
      {"gri=deux", {}},
      {"top=100", {.haut = 100}},
      {"top=-5", {}},
      {"top=32767", {.haut = 32767}},
      {"top=32768", {}},
      {"left=0", {}},
      {"left=1", {.gauche = 1}},
      {"left=-99999999999", {}},
      {"chro=0", {.chro = false}},
      {"chro=", {}},
      {"chro=1", {}},
      {"chro=256", {}},
      {"chro=non", {.chro = false}},
      {"cviz=", {}},
      {"cviz=1", {.cviz = true}},
      {"cviz=-1", {.cviz = true}},
      {"cviz=0", {}},
      // Keys match ignoring case, after leading spaces, and only before "=".
      {"  TCA=60", {.tca = 60}},
      {"Gri=3", {.grillecour = 3}},
      {"gri =3", {}},
      {"grille=3", {}},
      // Of two lines of one key, the one that sorts first.
      {"gri=3\r\ngri=2", {.grillecour = 2}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    reglages().remetdefauts();
    ecrisreglages(std::string("ver=3.6\r\n") + c.ligne + "\r\n");
    Grille g;
    litreglages(g);
    EXPECT_EQ(valeurs(), c.attendu);
    EXPECT_EQ(g.taille(), c.attendu.tca);
  }
}

TEST_F(FichierReglages, WithoutAFileEverySettingStaysAndGrid1IsPlayed) {
  Reglages& r = reglages();
  r.anglais = true;
  r.tca = 60;
  r.gauche = 5;
  r.grillecour = 3;
  r.metpartie(2, "ABC");
  Grille g;
  litreglages(g);
  // All but the language, which a first start takes from the desktop.
  EXPECT_EQ(valeurs(), (Valeurs{.tca = 60, .gauche = 5, .anglais = false}));
  EXPECT_TRUE(r.parties.estvide());
  EXPECT_TRUE(temps.remis.empty());
  // Only the layout is forgotten; no size reaches the grid.
  EXPECT_EQ(journal, std::vector<std::string>{"disposition"});
  EXPECT_EQ(g.taille(), Grille::TAILLEDEFAUT);
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as it does for the C library's messages.
TEST(DesktopLanguage, FrenchOnlyWhenTheVariableInForceBeginsWithFr) {
  const struct {
    const char *lcall, *lcmessages, *lang;
    bool francais;
  } cas[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "fr_FR.UTF-8", true},
      {nullptr, nullptr, "fr", true},
      {nullptr, nullptr, "fr_CA", true},
      {nullptr, nullptr, "en_GB.UTF-8", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {nullptr, nullptr, "de_DE", false},
      {nullptr, nullptr, "FR_fr", false},  // locale names are lower case
      {nullptr, nullptr, "f", false},
      {nullptr, nullptr, "", false},
      {nullptr, "fr_BE", "en_US", true},
      {nullptr, "en_US", "fr_FR", false},
      {"C", "fr_FR", "fr_FR", false},
      {"fr_CH.UTF-8", "en_US", "en_US", true},
      // An empty variable is not set: the next one decides.
      {"", "", "fr_FR", true},
      {"", "en_US", "fr_FR", false},
      {"", nullptr, "fr_FR", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << (c.lcall ? c.lcall : "-") << " " << (c.lcmessages ? c.lcmessages : "-")
                                    << " " << (c.lang ? c.lang : "-"));
    EXPECT_EQ(localefrancaise(c.lcall, c.lcmessages, c.lang), c.francais);
    tavlotest::Langue l(c.lcall, c.lcmessages, c.lang);
    EXPECT_EQ(bureaufrancais(), c.francais);
  }
}

// With no file or no "lng" the desktop's language is taken; the file's
// choice wins over it either way.
TEST_F(FichierReglages, AFirstStartSpeaksTheDesktopsLanguageThenTheSavedOne) {
  const struct {
    const char* fichier;  // null: no file
    const char* lang;
    bool anglais;
  } cas[] = {
      {nullptr, "en_US.UTF-8", true},        {nullptr, "fr_FR.UTF-8", false},
      {nullptr, nullptr, true},              {"ver=3.6\r\ngri=2\r\n", "en_GB", true},
      {"ver=3.6\r\ngri=2\r\n", "fr_FR", false}, {"ver=3.6\r\nlng=\r\n", "en_GB", true},
      {"ver=3.6\r\nlng=1\r\n", "en_GB", false}, {"ver=3.6\r\nlng=2\r\n", "fr_FR", true},
      {"ver=3.6\r\nlng=3\r\n", "en_GB", false}, {"LNG=2\r\n", "fr_FR", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << (c.fichier ? c.fichier : "no file") << " " << (c.lang ? c.lang : "-"));
    std::filesystem::remove(fichierreglages());
    if (c.fichier != nullptr) ecrisreglages(c.fichier);
    tavlotest::Langue l(nullptr, nullptr, c.lang);
    reglages().anglais = !c.anglais;
    Grille g;
    litreglages(g);
    EXPECT_EQ(reglages().anglais, c.anglais);
  }
}

TEST_F(FichierReglages, SavedStatesAndTimesOfTheCurrentFormat) {
  const std::string a(60, 'A'), b(60, 'B'), c(10, 'C');
  ecrisreglages("ver=3.6\r\ngv1:A=ABC\r\ngv2:B=XYZ\r\n"
                "gv3:A=" + a + "\r\ngv3:B=" + b + "\r\ngv3:C=" + c + "\r\n"
                "gv4:A=A\r\ngv4:C=C\r\nGV5:a=K\r\ngv6:A=Z\r\n"
                "tps1=42\r\ntps3=-5\r\ntps4=99999999999\r\ntps5=1000000000\r\ntps6=7\r\n");
  Grille g;
  litreglages(g);
  // No "gv2:A": grid 2 has none; grid 4 stops at its gap; grid 6, the
  // generated grid's, has no code: nothing of it is kept.
  EXPECT_EQ(parties(), (std::vector<std::string>{"ABC", "", a + b + c, "A", "K", ""}));
  EXPECT_EQ(temps.remis,
            (std::map<int, std::int32_t>{{1, 42}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));

  // Without stopwatches the states are read all the same.
  reglages().temps = nullptr;
  litreglages(g);
  EXPECT_EQ(parties().size(), 6u);
  EXPECT_EQ(parties()[4], "K");
}

TEST_F(FichierReglages, TheGeneratedGridComesBackOnlyWithAValidCode) {
  const std::string code = encodecode({Taille::petite, Famille::anneau, 99});
  std::string mauvais = code;
  mauvais[4] = mauvais[4] == 'A' ? 'B' : 'A';
  std::string petites = code;
  for (char& ch : petites) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  petites.insert(5, "-");
  const std::string partie = "gv6:A=GGA\r\ntps6=30\r\nind6=4\r\n";
  const struct {
    const char* cas;
    std::string lignes;
    std::int16_t grille, niveau;
    const char* code;
    const char* etat;
    std::int32_t indices;
  } cas[] = {
      {"valid", "gri=6\r\ngcode=" + code + "\r\ngniv=7\r\n" + partie, 6, 7, code.c_str(), "GGA", 4},
      {"code in small letters", "gri=6\r\ngcode=" + petites + "\r\n" + partie,
       6, NIVEAUGENDEFAUT, code.c_str(), "GGA", 4},
      {"a typo in the code", "gri=6\r\ngcode=" + mauvais + "\r\ngniv=2\r\n" + partie, 1,
       NIVEAUGENDEFAUT, "", "", 0},
      {"no code", "gri=6\r\ngniv=2\r\n" + partie, 1, NIVEAUGENDEFAUT, "", "", 0},
      {"level out of range", "gri=6\r\ngcode=" + code + "\r\ngniv=8\r\n" + partie, 6,
       NIVEAUGENDEFAUT, code.c_str(), "GGA", 4},
      {"grid 7", "gri=7\r\ngcode=" + code + "\r\n" + partie, 1, NIVEAUGENDEFAUT, code.c_str(),
       "GGA", 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    ecrisreglages("ver=3.6\r\n" + c.lignes + "ind1=3\r\nind2=1000000\r\nind3=-1\r\n");
    Grille g;
    litreglages(g);
    const Reglages& r = reglages();
    EXPECT_EQ(r.grillecour, c.grille);
    EXPECT_EQ(r.niveaugen, c.niveau);
    EXPECT_STREQ(r.code.texte(), c.code);
    EXPECT_STREQ(r.partie(6), c.etat);
    EXPECT_EQ(r.indices[6], c.indices);
    EXPECT_EQ(temps.remis[6], *c.etat != 0 ? 30 : 0);
    // The catalogue grids' hints, whatever the generated grid: too many
    // or negative read as none.
    EXPECT_EQ(r.indices[1], 3);
    EXPECT_EQ(r.indices[2], 0);
    EXPECT_EQ(r.indices[3], 0);
  }

  // Written back as read, the code in its plain form.
  ASSERT_TRUE(ecritreglages());
  const std::vector<std::string> l = lignes(lisreglages());
  for (const std::string& attendu : {"gcode=" + code, "gniv=" + std::to_string(NIVEAUGENDEFAUT),
                                     std::string("gv6:A=GGA"), std::string("ind6=4"),
                                     std::string("ind1=3")})
    EXPECT_NE(std::find(l.begin(), l.end(), attendu), l.end()) << attendu;
}

TEST_F(FichierReglages, TheGeneratedGridsTimeAndHintsStayWithoutASavedState) {
  // A generated grid played a while, never saved with a state: its time and
  // hints go with its code, and come back.
  const std::string code = encodecode({Taille::moyenne, Famille::serpent, 5});
  ecrisreglages("ver=3.6\r\ngcode=" + code + "\r\ntps6=42\r\nind6=3\r\ngv2:A=ABC\r\n");
  Grille g;
  litreglages(g);
  EXPECT_EQ(temps.remis[6], 42);
  temps.valeurs = {{6, 42}};
  ASSERT_TRUE(ecritreglages());
  const std::vector<std::string> l = lignes(lisreglages());
  for (const std::string& attendu : {"gcode=" + code, std::string("tps6=42"), std::string("ind6=3")})
    EXPECT_NE(std::find(l.begin(), l.end(), attendu), l.end()) << attendu;
  reglages().remetdefauts();
  litreglages(g);
  EXPECT_EQ(temps.remis[6], 42);
  EXPECT_EQ(reglages().indices[6], 3);
  EXPECT_STREQ(reglages().partie(6), "");
}

TEST_F(FichierReglages, TheOldFormatKeepsItsStateInGri) {
  const struct {
    const char* fichier;
    std::int16_t grillecour;
    std::vector<std::string> parties;
  } cas[] = {
      {"ver=1\r\ngri=3,1203\r\n", 3, {"", "", "ABGC"}},
      {"gri=3,1203\r\n", 3, {"", "", "ABGC"}},  // no version: the old format
      {"ver=0\r\ngri=2,123456078\r\ngv2:A=ZZ\r\ntps2=5\r\n", 2, {"", "ABCDEFG78"}},
      // The digits are a field: spaces before them are none of the state,
      // which a save could not keep in front of it.
      {"ver=1\r\ngri=3,  12 03\r\n", 3, {"", "", "AB GC"}},
      {"ver=1\r\ngri=3\r\n", 3, {"", "", ""}},
      {"ver=1\r\ngri=9,123\r\n", 1, {}},  // no such grid: nothing saved
      {"ver=1\r\ngri=0,123\r\n", 1, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    temps.remis.clear();
    ecrisreglages(c.fichier);
    Grille g;
    litreglages(g);
    EXPECT_EQ(reglages().grillecour, c.grillecour);
    EXPECT_EQ(parties(), c.parties);
    EXPECT_TRUE(temps.remis.empty());
  }
}

// A file that never came from the game: whatever it holds, the reading
// ends soon with values the game can use.
TEST_F(FichierReglages, HostileFilesGiveDefaultsAndNeverHang) {
  std::mt19937 hasard(2024);
  std::string bruit(64 * 1024, 0);
  for (char& o : bruit) o = static_cast<char>(hasard());
  const std::string longue(100 * 1024, 'K');
  std::string pieces = "ver=3.6\r\n";
  for (char l = 'A'; l <= 'Z'; ++l) pieces += std::string("gv2:") + l + "=" + longue + "\r\n";
  std::string nombreuses = "ver=3.6\r\n";
  for (int i = 0; i < 200000; ++i) nombreuses += "x=" + std::to_string(i) + "\n";
  nombreuses += "gri=4\n";
  using namespace std::string_literals;

  const struct {
    const char* nom;
    std::string octets;
    Valeurs attendu;
    std::vector<std::string> parties;
  } cas[] = {
      {"noise", bruit, {}, {}},
      {"zero byte", "ver=3.6\r\ngri=3\0junk\r\ntca=6\0 0\r\ngv1:A=AB\0CD\r\n"s,
       {.grillecour = 3}, {"AB", "", "", "", ""}},
      {"100 kB line", "ver=3.6\r\ngv1:A=" + longue + "\r\ntca=" + std::string(100000, '9'),
       {.tca = 70}, {"", "", "", "", ""}},
      {"26 pieces of 100 kB", pieces, {}, {"", "", "", "", ""}},
      {"beyond 32 bits", "ver=99999999999\r\ngri=4294967299\r\ntop=99999999999\r\n"
                         "left=-4294967296\r\nlng=4294967298\r\ntps1=99999999999\r\n",
       {}, {"", "", "", "", ""}},
      {"200 000 lines", nombreuses, {.grillecour = 4}, {"", "", "", "", ""}},
      {"only line ends", std::string(100000, '\n'), {}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    reglages().remetdefauts();
    temps.remis.clear();
    ecrisreglages(c.octets);
    Grille g;
    const auto debut = std::chrono::steady_clock::now();
    litreglages(g);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
    EXPECT_EQ(valeurs(), c.attendu);
    EXPECT_EQ(parties(), c.parties);
    for (const auto& [n, secondes] : temps.remis) EXPECT_EQ(secondes, 0) << n;
  }
}

TEST_F(FichierReglages, TheWrittenFile) {
  Reglages& r = reglages();
  r.anglais = true;
  r.grillecour = 3;
  r.tca = 60;
  r.gauche = 123;
  r.haut = 45;
  const std::string etat = std::string(60, 'A') + std::string(60, 'B') + "CCCCCCCCCC";
  r.metpartie(2, etat.c_str());
  r.metpartie(3, "ABC");
  temps.valeurs = {{1, 5}, {2, 75}, {3, 0}, {4, 9}};
  ASSERT_TRUE(ecritreglages());

  const std::vector<std::string> l = lignes(lisreglages());
  ASSERT_EQ(l.size(), 18u);
  EXPECT_EQ(l[0], "***-TAVLO-demo117-***");
  // The fixed second line sorts between the first and the keys, and is no key.
  EXPECT_EQ(l[1].substr(0, 4), "***-");
  EXPECT_EQ(l[1].find('='), std::string::npos);
  const std::vector<std::string> suite(l.begin() + 2, l.end());
  EXPECT_EQ(suite, (std::vector<std::string>{
                       "chro=1", "cmpd=" + std::string(datecompilation()), "cviz=0", "gri=3",
                       "left=123", "lng=2", "tca=60", "top=45", "vcr=3", "ver=3.6",
                       // Grid 1 has no state but a time; grid 4, no item.
                       "tps1=5", "gv2:A=" + etat.substr(0, 60), "gv2:B=" + etat.substr(60, 60),
                       "gv2:C=CCCCCCCCCC", "tps2=75", "gv3:A=ABC"}));
  EXPECT_EQ(std::string(datecompilation()).find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(std::string(datecompilation()).size(), 8u);
}

TEST_F(FichierReglages, WhatIsWrittenIsReadBack) {
  Reglages& r = reglages();
  r.anglais = true;
  r.grillecour = 5;
  r.tca = 50;
  r.gauche = 700;
  r.haut = 12;
  r.cviz = true;
  const std::string longue(LONGUEURETAT, 'G');  // 26 whole pieces, "A" to "Z"
  r.metpartie(1, "AB12CK");
  r.metpartie(4, longue.c_str());
  r.metpartie(5, "");  // a time is written only for a grid with an item
  temps.valeurs = {{1, 3725}, {4, 1}, {5, 59}};
  ASSERT_TRUE(ecritreglages());
  EXPECT_NE(lisreglages().find("gv4:Z="), std::string::npos);

  r.remetdefauts();
  Grille g;
  litreglages(g);
  EXPECT_EQ(valeurs(), (Valeurs{.grillecour = 5, .tca = 50, .gauche = 700, .haut = 12,
                                .anglais = true, .cviz = true}));
  EXPECT_EQ(parties(), (std::vector<std::string>{"AB12CK", "", "", longue, ""}));
  // The generated grid's stopwatch (6) is set too: none.
  EXPECT_EQ(temps.remis,
            (std::map<int, std::int32_t>{{1, 3725}, {2, 0}, {3, 0}, {4, 1}, {5, 59}, {6, 0}}));
}

// A value read back loses the spaces at its ends, so a state holding spaces
// where a piece would begin or end must still come back byte for byte, and
// a second save must write the same file.
TEST_F(FichierReglages, StatesWithSpacesSurviveSaveAndReload) {
  const std::string a59(59, 'A'), a60(60, 'A');
  const std::string etats[] = {
      a59 + " B",                                 // a piece would end in a space
      a60 + " B",                                 // the next would start with one
      a59 + "   " + std::string(70, 'C') + " D",  // a run across the cut, another at the next
      "A" + std::string(130, ' ') + "F",          // a run longer than a piece
      "G" + std::string(LONGUEURETAT - 2, ' ') + "G",  // the longest state, nearly all spaces
  };
  for (const std::string& etat : etats) {
    SCOPED_TRACE(etat);
    Reglages& r = reglages();
    r.remetdefauts();
    r.grillecour = 1;
    r.metpartie(1, etat.c_str());
    r.metpartie(2, "AB");
    ASSERT_TRUE(ecritreglages());
    const std::string fichier = lisreglages();
    for (const std::string& l : lignes(fichier)) EXPECT_NE(l.back(), ' ') << l;

    r.remetdefauts();
    Grille g;
    litreglages(g);
    EXPECT_EQ(parties(), (std::vector<std::string>{etat, "AB", "", "", ""}));
    ASSERT_TRUE(ecritreglages());
    EXPECT_EQ(lisreglages(), fichier);
  }
}

TEST_F(FichierReglages, TimesAreWrittenOnlyWhereTheyCanBeReadBack) {
  Reglages& r = reglages();
  r.metpartie(1, "A");
  r.metpartie(6, "B");  // the generated grid's, but there is no code
  r.metpartie(2, std::string(LONGUEURETAT + 1, 'G').c_str());  // too long for 26 pieces
  temps.valeurs = {{1, 10}, {2, 20}, {6, 60}};
  ASSERT_TRUE(ecritreglages());
  std::vector<std::string> l = lignes(lisreglages());
  EXPECT_EQ(std::vector<std::string>(l.begin() + 12, l.end()),
            (std::vector<std::string>{"gv1:A=A", "tps1=10", "tps2=20", "gv6:A=B"}));

  // With the stopwatch option off, or no stopwatches, no time at all: the
  // next save loses them.
  const struct {
    bool chro;
    TempsGrilles* temps;
  } sans[] = {{false, &temps}, {true, nullptr}};
  for (const auto& c : sans) {
    r.chro = c.chro;
    r.temps = c.temps;
    ASSERT_TRUE(ecritreglages());
    l = lignes(lisreglages());
    EXPECT_EQ(std::vector<std::string>(l.begin() + 12, l.end()),
              (std::vector<std::string>{"gv1:A=A", "gv6:A=B"}));
  }
}

TEST_F(FichierReglages, AFailedSaveLeavesThePreviousFile) {
  Reglages& r = reglages();
  r.grillecour = 2;
  r.metpartie(2, "ABC");
  ASSERT_TRUE(ecritreglages());
  const std::string avant = lisreglages();

  r.grillecour = 4;
  r.metpartie(2, "FED");
  avantremplacement = [](const char*) { return false; };
  EXPECT_FALSE(ecritreglages());
  EXPECT_EQ(lisreglages(), avant);
  avantremplacement = nullptr;
  r.remetdefauts();
  Grille g;
  litreglages(g);
  EXPECT_EQ(r.grillecour, 2);
  EXPECT_STREQ(r.partie(2), "ABC");

  // A folder where the file should be: nothing can be written, and nothing is lost.
  r.nomfichier.affecte(chemin("absent/TAVLO-demo117.TXT").c_str());
  EXPECT_FALSE(ecritreglages());
}

TEST_F(FichierReglages, AKilledSaveLeavesThePreviousFile) {
#if GTEST_HAS_DEATH_TEST
  Reglages& r = reglages();
  r.grillecour = 2;
  r.metpartie(2, "ABC");
  ASSERT_TRUE(ecritreglages());
  const std::string avant = lisreglages();

  // Killed between writing and renaming: the previous save is what the next
  // start finds.
  r.grillecour = 4;
  r.metpartie(2, "FED");
  avantremplacement = [](const char*) -> bool { ::_exit(9); };
  EXPECT_EXIT(ecritreglages(), ::testing::ExitedWithCode(9), "");
  EXPECT_EQ(lisreglages(), avant);
  avantremplacement = nullptr;
  r.remetdefauts();
  Grille g;
  litreglages(g);
  EXPECT_EQ(r.grillecour, 2);
  EXPECT_STREQ(r.partie(2), "ABC");
#else
  GTEST_SKIP() << "a save killed halfway needs a second process (a death test), which this build has not";
#endif
}

TEST(SavedGames, MetpartieGrowsTheListUpToN) {
  Reglages& r = reglages();
  r.parties.efface();
  r.metpartie(3, "C");
  r.metpartie(1, "A");
  r.metpartie(0, "X");
  r.metpartie(-2, "X");
  EXPECT_STREQ(r.partie(1), "A");
  EXPECT_STREQ(r.partie(2), "");
  EXPECT_STREQ(r.partie(3), "C");
  EXPECT_STREQ(r.partie(4), "");
  EXPECT_STREQ(r.partie(0), "");
  EXPECT_EQ(r.parties.nombre(), 3);
  r.metpartie(3, "");
  EXPECT_EQ(r.parties.nombre(), 3);
  r.parties.efface();
}

}  // namespace
}  // namespace tavlo
