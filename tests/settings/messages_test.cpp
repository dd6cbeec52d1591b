// The message texts: the plain ones word for word, the stored ones against
// the forms that join them, and every box short enough to read.
#include "settings/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "platform/essai/systeme.h"
#include "settings/internal/formes.h"
#include "settings/reglages.h"
#include "support/programme.h"

namespace tavlo {
namespace {

std::string texte(std::int16_t n, bool anglais, const char* a = "", const char* b = "") {
  reglages().anglais = anglais;
  Chaine c("avant");
  return textemessage(c, n, a, b).texte();
}

std::vector<std::string> pieces(const char* section, bool anglais) {
  ListeChaines l;
  internal::pieces(section, anglais, l);
  std::vector<std::string> v;
  for (const char* p : l) v.emplace_back(p);
  return v;
}

class Messages : public ::testing::Test {
protected:
  void TearDown() override { reglages().anglais = false; }
};

TEST_F(Messages, PlainMessagesWordForWord) {
  const struct {
    std::int16_t n;
    bool anglais;
    const char *a, *b;
    std::string attendu;
  } cas[] = {
      {4, true, "3", "", "Load Grid #3 ?"},
      {4, false, "3", "", "Charger la grille 3 ?"},
      {5, true, "3", "", "Grid #3 is already in use.\n\nReload grid #3 ?"},
      {5, false, "3", "", "La grille 3 est d\xE9j\xE0 en cours.\n\nRecharger la grille 3 ?"},
      {7, true, "1443-22", "96", "Grid: 1443-22\n96 cells."},
      {7, false, "1443-22", "96", "Grille 1443-22\n96 cases."},
      {10, false, "", "", "Retour valeurs fixes?"},
      {0, true, "3", "", ""},
      {1, false, "3", "", ""},
      {16, true, "3", "", ""},
      {-1, false, "3", "", ""},
      {32767, true, "3", "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.n << (c.anglais ? " en" : " fr"));
    EXPECT_EQ(texte(c.n, c.anglais, c.a, c.b), c.attendu);
  }
  reglages().anglais = false;
  Chaine c;
  EXPECT_STREQ(textemessage(c, 4, nullptr, nullptr).texte(), "Charger la grille  ?");
  EXPECT_STREQ(textelangue(c).texte(), "Fran\xE7" "ais");
  reglages().anglais = true;
  EXPECT_STREQ(textelangue(c).texte(), "English");
}

TEST_F(Messages, TheCongratulationNamesTheGridOnce) {
  for (const bool anglais : {true, false}) {
    SCOPED_TRACE(anglais);
    for (const char* n : {"3", "12345"}) {
      const std::string t = texte(6, anglais, n);
      EXPECT_EQ(t.find("zukv"), std::string::npos) << t;
      EXPECT_NE(t.find(n), std::string::npos) << t;
      const std::string fin = "\n\n*** BRAVO ***";
      ASSERT_GT(t.size(), fin.size());
      EXPECT_EQ(t.substr(t.size() - fin.size()), fin);
      EXPECT_EQ(t.find('\n'), t.size() - fin.size());
    }
  }
}

// The stored pieces are where the code looks for them, as many as the forms
// join, with no stray spaces: a data file edited out of step with the code
// shows here rather than as a sentence run together in a box.
TEST_F(Messages, StoredPiecesMatchTheirForms) {
  for (const bool anglais : {true, false}) {
    for (const internal::Forme& f : internal::formes) {
      const char* joints = anglais ? f.anglais : f.francais;
      const std::vector<std::string> p = pieces(std::to_string(f.numero).c_str(), anglais);
      SCOPED_TRACE(testing::Message() << f.numero << (anglais ? " en" : " fr"));
      if (joints == nullptr) {
        EXPECT_TRUE(p.empty());
        continue;
      }
      EXPECT_EQ(p.size(), std::strlen(joints) + 1);
      for (const std::string& m : p) {
        ASSERT_FALSE(m.empty());
        EXPECT_NE(m.front(), ' ');
        EXPECT_NE(m.back(), ' ');
        EXPECT_EQ(m.find("zukv"), std::string::npos);
      }
    }
  }
  // The pieces around a number, word for word.
  EXPECT_EQ(pieces("4", false), std::vector<std::string>{"Charger la grille "});
  EXPECT_EQ(pieces("5", false), (std::vector<std::string>{"La grille ", " est d\xE9j\xE0 en cours.",
                                                          "Recharger la grille "}));
  EXPECT_TRUE(pieces("4", true).empty());
  EXPECT_TRUE(pieces("5", true).empty());
  // The placeholder once, in the first piece: the congratulation's one
  // piece, the failure notice's three, and the start-up notices'.
  for (const auto& [section, nombre] :
       {std::pair{"6", 1u}, std::pair{"echec", 3u}, std::pair{"dejala", 2u}, std::pair{"verrou", 3u}}) {
    for (const bool anglais : {true, false}) {
      SCOPED_TRACE(testing::Message() << section << (anglais ? " en" : " fr"));
      const std::vector<std::string> p = pieces(section, anglais);
      ASSERT_EQ(p.size(), nombre);
      const std::size_t z = p[0].find("zukv");
      ASSERT_NE(z, std::string::npos);
      EXPECT_EQ(p[0].find("zukv", z + 1), std::string::npos);
      for (const std::string& m : p) EXPECT_FALSE(m.empty());
      for (std::size_t k = 1; k < p.size(); ++k) EXPECT_EQ(p[k].find("zukv"), std::string::npos);
    }
  }
  EXPECT_TRUE(pieces("absent", true).empty());
}

// The lines a box shows, its text wrapped at 60 columns.
int lignesaffichees(const std::string& t) {
  int lignes = 0;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t fin = t.find('\n', debut);
    const std::size_t longueur = (fin == std::string::npos ? t.size() : fin) - debut;
    lignes += longueur == 0 ? 1 : static_cast<int>((longueur + 59) / 60);
    if (fin == std::string::npos) return lignes;
    debut = fin + 1;
  }
}

TEST_F(Messages, EveryBoxIsShortAndInWindows1252) {
  for (const bool anglais : {true, false}) {
    for (std::int16_t n = 2; n <= 15; ++n) {
      SCOPED_TRACE(testing::Message() << n << (anglais ? " en" : " fr"));
      const std::string t = texte(n, anglais, "3", "96");
      EXPECT_FALSE(t.empty());
      EXPECT_LE(lignesaffichees(t), 12) << t;
      EXPECT_EQ(t.find("zukv"), std::string::npos);
      // No UTF-8 left over: an accented letter is one byte.
      EXPECT_EQ(t.find('\xC3'), std::string::npos) << t;
    }
  }
  // The French texts are written with their accents.
  EXPECT_NE(texte(15, false).find("\xE0"), std::string::npos);  // "1 à 6"
  EXPECT_NE(texte(2, false).find("\xE9" "cran"), std::string::npos);
}

// French typography in our own texts: a no-break space (0xA0) between a
// word and ? ! : ;, never a plain space that lets the sign start a line.
TEST_F(Messages, FrenchSignsKeepTheirWordOnTheirLine) {
  for (const std::int16_t n : {2, 3, 6, 8, 9, 11, 12, 13, 14, 15}) {
    const std::string t = texte(n, false, "3", "96");
    for (std::size_t k = 1; k < t.size(); ++k) {
      if (std::string_view("?!:;").find(t[k]) != std::string_view::npos) {
        EXPECT_NE(t[k - 1], ' ') << n << ": " << t.substr(k > 30 ? k - 30 : 0, 40);
      }
    }
  }
}

// The start-up notices name the process or the file, in paragraphs, short
// enough to read, in Windows-1252, with French signs kept on their line.
TEST_F(Messages, TheStartUpNoticesNameTheProcessOrTheFile) {
  const struct {
    const char* section;
    std::function<Chaine&(Chaine&)> texte;
    std::string nomme;
  } cas[] = {
      {"dejala", [](Chaine& t) -> Chaine& { return textedejalance(t, 4194303); }, "4194303"},
      {"dejala", [](Chaine& t) -> Chaine& { return textedejalance(t, 0); }, "(?)"},
      {"verrou", [](Chaine& t) -> Chaine& { return texteverrouetranger(t, "TAVLO-demo117.lock"); },
       "TAVLO-demo117.lock"},
  };
  for (const bool anglais : {true, false}) {
    reglages().anglais = anglais;
    for (const auto& c : cas) {
      SCOPED_TRACE(testing::Message() << c.section << " " << c.nomme << (anglais ? " en" : " fr"));
      Chaine t;
      const std::string u = c.texte(t).texte();
      const std::vector<std::string> p = pieces(c.section, anglais);
      ASSERT_FALSE(p.empty());
      const std::size_t z = p[0].find("zukv");
      std::string attendu = p[0].substr(0, z) + c.nomme + p[0].substr(z + 4);
      for (std::size_t k = 1; k < p.size(); ++k) attendu += "\n\n" + p[k];
      EXPECT_EQ(u, attendu);
      EXPECT_LE(lignesaffichees(u), 12) << u;
      EXPECT_EQ(u.find('\xC3'), std::string::npos) << u;
      for (std::size_t k = 1; !anglais && k < u.size(); ++k) {
        if (std::string_view("?!:;").find(u[k]) != std::string_view::npos) {
          EXPECT_NE(u[k - 1], ' ') << u;
        }
      }
    }
  }
}

// The notice names the file and the folder it could not be written in, and
// says the previous save is unchanged only when there is one.
TEST_F(Messages, TheSaveFailureNoticeNamesTheFileAndItsFolder) {
  for (const bool anglais : {true, false}) {
    reglages().anglais = anglais;
    const std::vector<std::string> p = pieces("echec", anglais);
    ASSERT_EQ(p.size(), 3u);
    for (const bool precedent : {true, false}) {
      SCOPED_TRACE(testing::Message() << anglais << precedent);
      Chaine t;
      const std::string u = texteechec(t, "/home/\xE9l\xE8ve/.local/share/tavlo", precedent).texte();
      EXPECT_EQ(u.find(p[0].substr(0, 12)), 0u) << u;
      EXPECT_NE(u.find("TAVLO-demo117.TXT"), std::string::npos) << u;
      EXPECT_NE(u.find("\n/home/\xE9l\xE8ve/.local/share/tavlo\n\n"), std::string::npos) << u;
      EXPECT_EQ(u.find(p[1]) != std::string::npos, precedent) << u;
      EXPECT_EQ(u.substr(u.size() - p[2].size()), p[2]) << u;
      EXPECT_LE(lignesaffichees(u), 12) << u;
    }
    // No folder known: no empty line where it would be.
    Chaine t;
    EXPECT_EQ(std::string(texteechec(t, "", false).texte()).find("\n\n\n"), std::string::npos);
  }
}

// A folder written as a player would type it: the application data folder
// as %APPDATA%, the home folder as ~, by whole names, with the system's
// separator ("|" below) after them; any other folder in full.
TEST_F(Messages, AFolderIsWrittenAsAPlayerWouldTypeIt) {
  const struct {
    const char8_t *chemin, *maison, *appdata;
    std::string attendu;
  } cas[] = {
      {u8"/home/jo/.local/share/tavlo", u8"/home/jo", u8"", "~|.local|share|tavlo"},
      {u8"/home/jo/.local/share/tavlo", u8"/home/jo/", u8"", "~|.local|share|tavlo"},
      {u8"/home/jo", u8"/home/jo", u8"", "~"},
      {u8"/home/jo/élève", u8"/home/jo", u8"", "~|\xC3\xA9l\xC3\xA8ve"},
      {u8"/home/jo/AppData/Roaming/TAVLO", u8"/home/jo", u8"/home/jo/AppData/Roaming", "%APPDATA%|TAVLO"},
      {u8"/home/joe/tavlo", u8"/home/jo", u8"/home/jo/AppData", "/home/joe/tavlo"},
      {u8"/srv/tavlo", u8"/home/jo", u8"", "/srv/tavlo"},
      {u8"/home/jo/tavlo", u8"", u8"", "/home/jo/tavlo"},
  };
  for (const auto& c : cas) {
    std::string attendu = c.attendu;
    std::replace(attendu.begin(), attendu.end(), '|', static_cast<char>(std::filesystem::path::preferred_separator));
    EXPECT_EQ(cheminabrege(c.chemin, c.maison, c.appdata), attendu)
        << reinterpret_cast<const char*>(c.chemin);
  }
}

class FailedSave : public tavlotest::DossierTemporaire<Messages> {
protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    avant_ = std::filesystem::current_path();
    std::filesystem::current_path(dossier());
    installesysteme(&s);
    initsysteme("TAVLO-demo117", "/p", "");
  }
  void TearDown() override {
    installesysteme(nullptr);
    reglages().nomfichier.affecte2(reglages().titre.texte(), ".TXT");
    std::filesystem::current_path(avant_);
    DossierTemporaire::TearDown();
  }
  SystemeEssai s;

private:
  std::filesystem::path avant_;
};

// The box a failed save shows: a warning, the data folder as a full path
// whether the file name is bare (the game's, in the current folder) or not,
// and the previous save only when the file is there.
TEST_F(FailedSave, AFailedSaveShowsAWarningWithTheFullPathOfItsFolder) {
  const std::string ici = std::filesystem::current_path().string();
  const std::string ailleurs = chemin("ailleurs");
  std::filesystem::create_directories(ailleurs);
  const struct {
    std::string nom, dossier;
    bool fichier;
  } cas[] = {
      {"TAVLO-demo117.TXT", ici, false},
      {"TAVLO-demo117.TXT", ici, true},
      {ailleurs + "/TAVLO-demo117.TXT", ailleurs, true},
      {ailleurs + "/TAVLO-demo117.TXT", ailleurs, false},
  };
  // A folder in the way of the file is no previous save.
  std::filesystem::create_directories(ailleurs + "/TAVLO-demo117.TXT");
  reglages().nomfichier.affecte((ailleurs + "/TAVLO-demo117.TXT").c_str());
  signaleechec();
  EXPECT_EQ(s.boites().back().texte.find(pieces("echec", true)[1]), std::string::npos);
  EXPECT_EQ(s.boites().back().texte.find(pieces("echec", false)[1]), std::string::npos);
  std::filesystem::remove(ailleurs + "/TAVLO-demo117.TXT");
  for (const bool anglais : {true, false}) {
    reglages().anglais = anglais;
    for (const auto& c : cas) {
      SCOPED_TRACE(testing::Message() << anglais << " " << c.nom << " " << c.fichier);
      std::filesystem::remove(c.nom);
      if (c.fichier) std::ofstream(c.nom) << "ver=3.6\r\n";
      reglages().nomfichier.affecte(c.nom.c_str());
      signaleechec();
      ASSERT_FALSE(s.boites().empty());
      const SystemeEssai::Boite& b = s.boites().back();
      EXPECT_EQ(b.style, BOITE_OK | ICONE_EXCLAMATION | BOITE_SYSTEME);
      EXPECT_EQ(b.titre, "TAVLO-demo117");
      Chaine t;
      EXPECT_EQ(b.texte, texteechec(t, c.dossier.c_str(), c.fichier).texte());
      EXPECT_NE(b.texte.find("\n" + c.dossier + "\n"), std::string::npos) << b.texte;
      EXPECT_EQ(b.texte.find(pieces("echec", anglais)[1]) != std::string::npos, c.fichier);
    }
  }
}

}  // namespace
}  // namespace tavlo
