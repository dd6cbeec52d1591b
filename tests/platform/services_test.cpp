// Start-up queries and the message boxes, answered by the headless window
// system; and what a started program learns of itself.
#include "platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "outils.h"

namespace tavlo {
namespace {

using Services = tavlotest::AvecSysteme;

TEST_F(Services, InitsystemeTakesThePathTheArgumentsAndTheScreen) {
  const struct {
    const char *chemin, *ligne;
    std::string programme, arguments;
  } cas[] = {
      {"/usr/games/TAVLO-demo117", "", "/usr/games/TAVLO-demo117", ""},
      {"/jeux/TAVLO-demo116", "killexe=TAVLO-demo116", "/jeux/TAVLO-demo116",
       "killexe=TAVLO-demo116"},
      // Backslashes become slashes, then the program's own path goes, found
      // ignoring case, once.
      {"C:\\Jeux\\T.exe", "c:\\jeux\\t.EXE killexe=a\\b C:/Jeux/T.exe", "C:/Jeux/T.exe",
       " killexe=a/b C:/Jeux/T.exe"},
      {"", "a b", "", "a b"},
      {nullptr, nullptr, "", ""},
  };
  s.fixeecran({1920, 1080});
  for (const auto& c : cas) {
    SCOPED_TRACE(c.programme);
    initsysteme("TAVLO-demo117", c.chemin, c.ligne);
    EXPECT_EQ(services().cheminprogramme.texte(), c.programme);
    EXPECT_EQ(services().arguments.texte(), c.arguments);
    EXPECT_EQ(services().largeurecran, 1920);
    EXPECT_EQ(services().hauteurecran, 1080);
  }
  s.fixeecran({100000, -4});
  initsysteme("", "", "");
  EXPECT_EQ(services().largeurecran, 32767);
  EXPECT_EQ(services().hauteurecran, 0);
}

TEST_F(Services, TheRunningProgramIsFoundByTheSystem) {
  initsysteme("T");
  EXPECT_EQ(std::filesystem::path(services().cheminprogramme.texte()),
            tavlotest::programmecourant());
  // The test runner passes its own options; the program itself is not among them.
  EXPECT_EQ(std::string(services().arguments.texte()).find("platform_tests"), std::string::npos);
}

TEST_F(Services, TheCaptionWaitsForTheFirstBox) {
  initsysteme("TAVLO-demo117", "/p", "");
  EXPECT_TRUE(services().titreboites.estvide());
  message("m");
  EXPECT_STREQ(services().titreboites.texte(), "TAVLO-demo117");
  EXPECT_EQ(s.boites().back().titre, "TAVLO-demo117");

  const std::string long_(60, 'x');
  initsysteme(long_.c_str(), "/p", "");
  EXPECT_TRUE(services().titreboites.estvide());
  question("q");
  EXPECT_EQ(s.boites().back().titre, std::string(41, 'x'));
}

TEST_F(Services, EachBoxHasItsButtonsItsDefaultIconAndIsSystemModal) {
  initsysteme("T", "/p", "");
  enum Genre { MESSAGE, QUESTION, CONFIRME };
  const struct {
    Genre genre;
    std::uint32_t style;
    std::int32_t reponse;
    std::uint32_t montre;  // what reaches the window system
    std::int32_t resultat;  // message's code, or the truth of the others
  } cas[] = {
      {MESSAGE, 0, REPONSE_OK, BOITE_OK | ICONE_EXCLAMATION, REPONSE_OK},
      {MESSAGE, ICONE_INFORMATION, REPONSE_OK, BOITE_OK | ICONE_INFORMATION, REPONSE_OK},
      {QUESTION, 0, REPONSE_OUI, BOITE_OUINON | ICONE_QUESTION, true},
      {QUESTION, 0, REPONSE_NON, BOITE_OUINON | ICONE_QUESTION, false},
      {QUESTION, ICONE_ARRET | DEFAUT_BOUTON2, REPONSE_NON,
       BOITE_OUINON | ICONE_ARRET | DEFAUT_BOUTON2, false},
      {QUESTION, ICONE_EXCLAMATION | DEFAUT_BOUTON2, REPONSE_OUI,
       BOITE_OUINON | ICONE_EXCLAMATION | DEFAUT_BOUTON2, true},
      // A button set in the style cannot change the box's own.
      {QUESTION, BOITE_OKANNULER | ICONE_INFORMATION, REPONSE_OUI,
       BOITE_OUINON | ICONE_INFORMATION, true},
      {CONFIRME, 0, REPONSE_OK, BOITE_OKANNULER | ICONE_QUESTION, true},
      {CONFIRME, ICONE_INFORMATION, REPONSE_ANNULER, BOITE_OKANNULER | ICONE_INFORMATION, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.genre << " " << c.style << " " << c.reponse);
    s.repond(c.reponse);
    std::int32_t r = 0;
    switch (c.genre) {
      case MESSAGE: r = message("texte", c.style); break;
      case QUESTION: r = question("texte", c.style); break;
      case CONFIRME: r = confirme("texte", c.style); break;
    }
    EXPECT_EQ(r, c.resultat);
    EXPECT_EQ(s.boites().back().style, c.montre | BOITE_SYSTEME);
    EXPECT_EQ(s.boites().back().texte, "texte");
  }
}

// What a program started for real learns of itself: the helper reports it.
using Depart = tavlotest::DansDossier<>;

TEST_F(Depart, TheProgramPathIsWindows1252WithForwardSlashes) {
  // Started with no arguments under a name with a Windows-1252 letter.
  const std::string nom = "\xE9t\xE9" + tavlotest::sfx();
  tavlotest::placeaide(nom);
  tavlotest::Enfant aide(dossier() / tavlotest::chemin1252(nom));
  ASSERT_TRUE(aide.demarre());
  EXPECT_EQ(aide.attends(), 0);
  const auto lignes = tavlotest::rapport(0);
  ASSERT_EQ(lignes.size(), 2u);
  std::string attendu = plein(nom);
  std::replace(attendu.begin(), attendu.end(), '\\', '/');
  EXPECT_EQ(lignes[0], attendu);
  EXPECT_EQ(lignes[1], "");
}

}  // namespace
}  // namespace tavlo
