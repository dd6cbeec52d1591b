// The texts of the help pages: the line format, and the nine stored texts
// read back as the pages read them.
#include "shell/textespages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "cadrepage.h"
#include "drawing/porteur.h"
#include "settings/chargement.h"
#include "settings/messages.h"
#include "settings/reglages.h"
#include "settings/textesstockes.h"
#include "support/programme.h"
#include "text/chaine.h"
#include "text/texte.h"
#include "textes/pages.h"

namespace tavlo {
namespace {

TEST(LignePage, Instructions) {
  LignePage l;
  ASSERT_TRUE(lislignepage("texte -9.5 60.25 4.4 90 700 ic | Le but  du jeu ", l));
  EXPECT_EQ(l.genre, LignePage::Genre::texte);
  EXPECT_FLOAT_EQ(l.x, -9.5f);
  EXPECT_FLOAT_EQ(l.y, 60.25f);
  EXPECT_FLOAT_EQ(l.taille, 4.4f);
  EXPECT_FLOAT_EQ(l.angle, 90.0f);
  EXPECT_EQ(l.poids, 700);
  EXPECT_TRUE(l.italique);
  EXPECT_TRUE(l.centre);
  EXPECT_EQ(l.texte, "Le but  du jeu ");  // spaces kept after "| "

  ASSERT_TRUE(lislignepage("texte 1 2 3 0 0 - | x", l));
  EXPECT_FALSE(l.italique);
  EXPECT_FALSE(l.centre);
  ASSERT_TRUE(lislignepage("texte 1 2 3 0 0 c |", l));
  EXPECT_EQ(l.texte, "");

  ASSERT_TRUE(lislignepage("police Times New Roman", l));
  EXPECT_EQ(l.genre, LignePage::Genre::police);
  EXPECT_EQ(l.texte, "Times New Roman");
  ASSERT_TRUE(lislignepage("crayon 2 0x7A2A00", l));
  EXPECT_EQ(l.genre, LignePage::Genre::crayon);
  EXPECT_EQ(l.largeur, 2);
  EXPECT_EQ(l.couleur, 0x7A2A00u);
  ASSERT_TRUE(lislignepage("brosse 0xFFFFFF", l));
  EXPECT_EQ(l.genre, LignePage::Genre::brosse);
  EXPECT_EQ(l.couleur, 0xFFFFFFu);
  ASSERT_TRUE(lislignepage("brosse vide", l));
  EXPECT_EQ(l.genre, LignePage::Genre::brossevide);
  ASSERT_TRUE(lislignepage("marque -30 -48 3", l));
  EXPECT_EQ(l.genre, LignePage::Genre::marque);
  EXPECT_FLOAT_EQ(l.taille, 3.0f);
}

TEST(LignePage, RefusedLines) {
  const char* cas[] = {
      "",
      "# a comment",
      "   ",
      "Texte 1 2 3 0 0 - | capital",
      "texte 1 2 3 0 0 - texte without its bar",
      "texte 1 2 3 0 - | weight missing",
      "texte 1,5 2 3 0 0 - | decimal comma",
      "texte 1 2 3 0 0 x | unknown style",
      "texte 1 2 3 0 0 | style missing",
      "crayon 1 7A2A00",
      "crayon 1 0x1000000",
      "crayon 0x7A2A00",
      "crayon 1 0x7A2A00 extra",
      "brosse",
      "brosse 0xFFFFFG",
      "marque 1 2",
      "police",
      "stylo 1 0x000000",
  };
  for (const char* k : cas) {
    LignePage l;
    EXPECT_FALSE(lislignepage(k, l)) << '"' << k << '"';
  }
  LignePage l;
  EXPECT_FALSE(lislignepage(nullptr, l));
}

// The stored lines of page n that are neither comments nor empty.
int instructions(std::int16_t n) {
  Chaine nom;
  nom.numerote("page#", n);
  const TexteStocke* t = cherchetexte(textes::pages, nom.texte());
  if (t == nullptr) return -1;
  int compte = 0;
  Chaine ligne;
  for (std::int16_t k = 1; k <= t->nombre; ++k) {
    EXPECT_TRUE(litligne(textes::pages, nom.texte(), k, ligne));
    if (ligne.nonvide() && ligne.texte()[0] != '#') ++compte;
  }
  return compte;
}

// Every line of the nine texts is understood: a slip in a data file would
// otherwise drop a line from a page without a word.
TEST(TextesPages, EveryLineIsUnderstood) {
  for (std::int16_t n = 1; n <= 9; ++n)
    EXPECT_EQ(static_cast<int>(lignespage(n).size()), instructions(n)) << n;
  EXPECT_TRUE(lignespage(0).empty());
  EXPECT_TRUE(lignespage(10).empty());
}

// Each page speaks both languages, each in its own frame: French above,
// English below, both on the right of the page.
TEST(TextesPages, FrenchAboveEnglishBelow) {
  for (std::int16_t n = 1; n <= 9; ++n) {
    int haut = 0, bas = 0;
    bool accent = false;
    for (const LignePage& l : lignespage(n)) {
      if (l.genre != LignePage::Genre::texte || cadrede(l) < 0) continue;
      (cadrede(l) == 0 ? haut : bas) += 1;
      if (cadrede(l) == 0 &&
          l.texte.find_first_of("\xE0\xE2\xE7\xE8\xE9\xEA\xEE\xF4\xF9\xFB") != std::string::npos)
        accent = true;
    }
    EXPECT_GE(haut, 8) << n;
    EXPECT_GE(bas, 8) << n;
    EXPECT_TRUE(accent) << n;  // French, in Windows-1252, with its accents
  }
}

// French typography on the pages: a no-break space (0xA0) between a word
// and ? ! : ;, never a plain space.
TEST(TextesPages, FrenchSignsKeepTheirWord) {
  for (std::int16_t n = 1; n <= 9; ++n)
    for (const LignePage& l : lignespage(n)) {
      if (l.genre != LignePage::Genre::texte || cadrede(l) != 0) continue;  // the French frame
      for (std::size_t k = 1; k < l.texte.size(); ++k)
        if (std::string_view("?!:;").find(l.texte[k]) != std::string_view::npos) {
          EXPECT_NE(l.texte[k - 1], ' ') << "page " << n << ": " << l.texte;
        }
    }
}

// The last page tells this build's version and date, in each language's
// way of writing a date, and no page shows a made-up web address or a
// placeholder left unreplaced.
TEST(TextesPages, TheVersionAndDateAreTheProgramsOwn) {
  Chaine v, d;
  const std::string version = texteversion(v).texte(), date = textedate(d).texte();
  ASSERT_EQ(date.size(), 10u);
  const std::string jour = date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
  std::string page9;
  for (std::int16_t n = 1; n <= 9; ++n)
    for (const LignePage& l : lignespage(n)) {
      if (l.genre != LignePage::Genre::texte) continue;
      EXPECT_EQ(l.texte.find('@'), std::string::npos) << n << ": " << l.texte;
      EXPECT_EQ(l.texte.find("example"), std::string::npos) << n << ": " << l.texte;
      EXPECT_EQ(l.texte.find("http"), std::string::npos) << n << ": " << l.texte;
      if (n == 9) page9 += l.texte + "\n";
    }
  EXPECT_NE(page9.find("version " + version + ", compil\xE9" "e le " + jour + "."), std::string::npos) << page9;
  EXPECT_NE(page9.find("version " + version + ", built on " + date + "."), std::string::npos) << page9;
  EXPECT_NE(page9.find("V. " + version + " \xB7 " + date), std::string::npos) << page9;
}

// Page 7 gives each catalogue grid its own level, in both frames: after
// "Niv.N" come the buttons of the grids at level N, up to the next "Niv.".
TEST(TextesPages, TheGridsPageGivesEachGridItsLevel) {
  std::string textes[2];
  for (const LignePage& l : lignespage(7))
    if (l.genre == LignePage::Genre::texte && cadrede(l) >= 0) textes[cadrede(l)] += l.texte + " ";
  ASSERT_EQ(chargement().nbgrilles, 5);
  for (std::int16_t g = 1; g <= 5; ++g) {
    Chaine id;
    entreecatalogue(g, id);
    int n = 0;
    for (const GrilleIntegree& gi : grillesintegrees)
      if (egalemaj(gi.id, id.texte())) n = gi.niveau;
    ASSERT_GT(n, 0) << id.texte();
    const std::string niveau = "Niv." + std::to_string(n), bouton = "Gr" + std::to_string(g);
    for (const std::string& t : textes) {
      const std::size_t debut = t.find(niveau);
      ASSERT_NE(debut, std::string::npos) << niveau << " in " << t;
      const std::string suite = t.substr(debut, t.find("Niv.", debut + 1) - debut);
      EXPECT_NE(suite.find(bouton), std::string::npos) << bouton << " at " << niveau << " in " << t;
    }
  }
}

class DossierPages : public tavlotest::DossierTemporaire<> {
protected:
  void TearDown() override {
    reglages().nomfichier.affecte(avant_.texte());
    DossierTemporaire::TearDown();
  }
  Chaine avant_{reglages().nomfichier.texte()};
};

// The page on pencil marks names the folder of the settings file, the one
// in use: in full when it is short, by its end when it is long.
TEST_F(DossierPages, ThePencilMarksPageNamesTheFolderInUse) {
  rendcourant();
  reglages().nomfichier.affecte("TAVLO-demo117.TXT");
  const std::filesystem::path profond = dossier() / std::string(40, 'x') / "tavlo";
  std::filesystem::create_directories(profond);
  for (const std::filesystem::path& ici : {profond, dossier().root_path()}) {
    SCOPED_TRACE(ici.string());
    std::filesystem::current_path(ici);
    Chaine d;
    const std::string plein = textedossier(d).texte();
    if (ici == profond) {
      const std::string fin = std::string(1, static_cast<char>(std::filesystem::path::preferred_separator)) + "tavlo";
      ASSERT_GT(plein.size(), 56u);
      EXPECT_EQ(plein.substr(plein.size() - fin.size()), fin);
    } else {
      ASSERT_LE(plein.size(), 56u);
    }
    const std::string montre = plein.size() <= 56 ? plein : "\x85" + plein.substr(plein.size() - 55);
    int vues = 0;
    for (const LignePage& l : lignespage(5)) {
      const std::size_t debut = l.texte.find_first_not_of(' ');  // the folder's line is indented
      vues += l.genre == LignePage::Genre::texte && debut != std::string::npos && l.texte.substr(debut) == montre;
    }
    EXPECT_EQ(vues, 2) << montre;  // in French and in English
  }
}

// No text runs out of its frame (right of x = 428 px, inside by 4 px) or,
// over the picture, into the frames; measured with the fonts etiquette makes.
TEST(TextesPages, TheTextsFitTheirFrames) {
  const auto ecran = creecontexteimage(800, 600);
  const auto px = [](float mm) { return static_cast<int>(100.0L * mm / 25.4f); };  // 100 dpi
  for (std::int16_t n = 1; n <= 9; ++n) {
    std::string face = "Arial";
    for (const LignePage& l : lignespage(n)) {
      if (l.genre == LignePage::Genre::police) face = l.texte;
      if (l.genre != LignePage::Genre::texte) continue;
      const auto h = static_cast<std::int16_t>(px(l.taille));
      const Objet f =
          creefonte(h, static_cast<std::int16_t>(h / 3), 0, l.poids, l.italique, face.c_str());
      const Objet avant = ecran->selectionne(f);
      const int largeur = ecran->etendue(l.texte.c_str(), static_cast<int>(l.texte.size())).cx;
      ecran->selectionne(avant);
      detruitobjet(f);
      const int x = 400 + px(l.x);
      const int gauche = l.centre ? x - largeur / 2 : x,
                droite = l.centre ? x + largeur / 2 : x + largeur;
      if (l.x > 5) {
        EXPECT_GE(gauche, 432) << n << ": " << l.texte;
        EXPECT_LE(droite, 788) << n << ": " << l.texte;
      } else {
        EXPECT_GE(gauche, 0) << n << ": " << l.texte;
        EXPECT_LE(droite, 424) << n << ": " << l.texte;
      }
    }
  }
}

}  // namespace
}  // namespace tavlo
