// Loading grids as the player asks: the question, what a load does to the
// window and in which order, the saved states it reads, the cell size; and a
// whole run from no settings file to a save and a second start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code.h"
#include "core/etatjeu.h"
#include "outils.h"
#include "settings/chargement.h"
#include "settings/messages.h"
#include "settings/reglages.h"

namespace tavlo {
namespace {

using Chargegrille = tavlotest::DossierReglages;

const std::vector<std::string> CHARGE = {
    "occupe", "actif 0", "avant", "taille 40", "etiquette", "disposition",
    "jalons", "histo",   "style 6", "actif 1", "desoccupe"};
const std::vector<std::string> REFUSE = {"occupe", "actif 0", "style 6", "actif 1",
                                         "desoccupe"};
// A load without question leaves the stopwatch alone until it releases it.
const std::vector<std::string> SANSQUESTION = {
    "occupe", "avant", "taille 40", "etiquette", "disposition", "jalons", "histo",
    "style 6", "actif 1", "desoccupe"};
const std::vector<std::string> RIEN = {"occupe", "style 6", "actif 1", "desoccupe"};

// The first cell that is neither a given nor filled.
std::int16_t libre(const Grille& g) {
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (!g.estfixe(i) && g.estvide(i)) return i;
  return 0;
}

// Places v in the first free cell, as the player would; that cell.
std::int16_t joue(Grille& g, std::int16_t v) {
  const std::int16_t i = libre(g);
  EXPECT_GT(i, 0);
  g.fixevaleur(i, v);
  return i;
}

// Every cell that is not a given is empty.
bool seulementfixes(const Grille& g) {
  for (std::int16_t i = 1; i <= g.nbcases(); ++i)
    if (!g.estfixe(i) && !g.estvide(i)) return false;
  return true;
}

std::string identifiant(std::int16_t n) {
  Chaine id;
  entreecatalogue(n, id);
  return id.texte();
}

TEST_F(Chargegrille, TheQuestionAndWhatEachAnswerDoes) {
  const struct {
    std::int16_t courante, n;
    std::int32_t reponse;
    std::int16_t message;
    bool charge;
  } cas[] = {
      {3, 3, REPONSE_OUI, 5, true},
      {3, 2, REPONSE_OUI, 4, true},
      {3, 2, REPONSE_NON, 4, false},
      {3, 3, REPONSE_NON, 5, false},
      {0, 1, REPONSE_OUI, 4, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.courante << " -> " << c.n << " " << c.reponse);
    Grille g;
    reglages().grillecour = c.courante;
    journal.clear();
    bool tenu = false;
    s.repond(c.reponse, [&] { tenu = journal.back() == "actif 0"; });
    EXPECT_EQ(chargegrille(c.n, "", true, g), c.charge);
    EXPECT_TRUE(tenu) << "the stopwatch is held while the question is open";
    Chaine q;
    EXPECT_EQ(s.boites().back().texte, textemessage(q, c.message, std::to_string(c.n).c_str()).texte());
    EXPECT_EQ(s.boites().back().style, BOITE_OUINON | ICONE_QUESTION | BOITE_SYSTEME);
    EXPECT_EQ(journal, c.charge ? CHARGE : REFUSE);
    EXPECT_EQ(reglages().grillecour, c.charge ? c.n : c.courante);
    EXPECT_EQ(g.nom.texte(), c.charge ? identifiant(c.n) : "");
  }
}

TEST_F(Chargegrille, WithoutConfirmationNothingIsAsked) {
  Grille g;
  EXPECT_TRUE(chargegrille(2, "", false, g));
  EXPECT_TRUE(s.boites().empty());
  EXPECT_EQ(journal, SANSQUESTION);
  EXPECT_EQ(g.nom.texte(), identifiant(2));
  EXPECT_EQ(reglages().grillecour, 2);
  EXPECT_GT(g.nbcases(), 0);

  // An identifier of the table may be given instead of the catalogue's.
  EXPECT_TRUE(chargegrille(4, "1251-3", false, g));
  EXPECT_STREQ(g.nom.texte(), "1251-3");
  EXPECT_EQ(reglages().grillecour, 4);
}

TEST_F(Chargegrille, NoGridNumberOrIdentifierOutsideTheCatalogueIsLoaded) {
  Grille g;
  ASSERT_TRUE(chargegrille(3, "", false, g));
  const std::int16_t i = joue(g, 5);
  reglages().metpartie(6, "AAAA");
  const struct {
    std::int16_t n;
    const char* id;
  } cas[] = {{0, ""}, {6, ""}, {-1, ""}, {32767, ""}, {2, "absent"}, {2, "1251"}, {0, "1251-1"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.id);
    journal.clear();
    EXPECT_FALSE(chargegrille(c.n, c.id, true, g));
    EXPECT_TRUE(s.boites().empty());
    EXPECT_EQ(journal, RIEN);
    EXPECT_EQ(reglages().grillecour, 3);
    EXPECT_EQ(g.nom.texte(), identifiant(3));
    EXPECT_EQ(g.valeur(i), 5);
  }
}

TEST_F(Chargegrille, StartingWithGri4LoadsEntry4WithItsSavedState) {
  // A state of grid 4 with one value placed, written as a save writes it:
  // from the grid as it shows, its givens included.
  Grille avant;
  metgrille(identifiant(4).c_str(), avant);
  avant.construit();
  const std::int16_t i = joue(avant, 1);
  Chaine etat;
  ecritetatjeu(avant, etat);
  chargement().dernier.vide();
  ecrisreglages("ver=3.6\r\ngri=4\r\ngv4:A=" + std::string(etat.texte()) + "\r\n");

  Grille g;
  litreglages(g);
  ASSERT_TRUE(chargegrille(reglages().grillecour, "", false, g));
  EXPECT_EQ(g.nom.texte(), identifiant(4));
  EXPECT_EQ(g.valeur(i), 1);
  Chaine relu;
  ecritetatjeu(g, relu);
  EXPECT_STREQ(relu.texte(), etat.texte());
}

TEST_F(Chargegrille, ReloadingKeepsTheCellsExceptThoseTheSavedStateDescribes) {
  Grille g;
  ASSERT_TRUE(chargegrille(2, "", false, g));
  const std::int16_t i = joue(g, 2);

  // No saved state: the definition is not read again, the value stays.
  reglages().grillecour = 2;
  journal.clear();
  s.repond(REPONSE_OUI);
  ASSERT_TRUE(chargegrille(2, "", true, g));
  EXPECT_EQ(g.valeur(i), 2);
  EXPECT_EQ(journal, CHARGE);

  // A saved state: its values come back over the player's.
  Chaine etat;
  g.fixevaleur(i, 6);
  ecritetatjeu(g, etat);
  reglages().metpartie(2, etat.texte());
  g.fixevaleur(i, 3);
  s.repond(REPONSE_OUI);
  ASSERT_TRUE(chargegrille(2, "", true, g));
  EXPECT_EQ(g.valeur(i), 6);
}

TEST_F(Chargegrille, ASavedStateLongerThanTheGridLeavesTheGivens) {
  // Read from a file, as a hand-edited or damaged one would have it.
  std::string fichier = "ver=3.6\r\ngri=1\r\n";
  for (char l = 'A'; l <= 'Q'; ++l) fichier += std::string("gv1:") + l + "=" + std::string(60, 'E') + "\r\n";
  ecrisreglages(fichier);
  Grille g;
  litreglages(g);
  ASSERT_EQ(std::string(reglages().partie(1)).size(), 17u * 60);
  ASSERT_LT(g.nbcases(), 17 * 60);
  ASSERT_TRUE(chargegrille(1, "", false, g));
  EXPECT_GT(g.nbcases(), 0);
  EXPECT_TRUE(seulementfixes(g));
}

// A state that puts another value on a given belongs to another grid or
// level: read from the file at start-up, in the order the game loads, it is
// refused whole, even on a grid built afresh whose givens the load has not
// shown yet.
TEST_F(Chargegrille, ASavedStateThatContradictsAGivenIsRefusedWhole) {
  const std::string code = encodecode({Taille::petite, Famille::anneau, 99});
  const struct {
    std::int16_t n;
    std::string lignes;
  } cas[] = {{1, ""}, {2, ""}, {5, ""}, {grillegeneree(), "gcode=" + code + "\r\ngniv=3\r\n"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.n);
    // The givens as a first load shows them, and a state that fills a free
    // cell and puts another value on the first given.
    reglages().remetdefauts();
    ecrisreglages("ver=3.6\r\ngri=" + std::to_string(c.n) + "\r\n" + c.lignes);
    Grille avant;
    litreglages(avant);
    ASSERT_EQ(reglages().grillecour, c.n);
    ASSERT_TRUE(chargegrille(c.n, "", false, avant));
    avant.construit();
    std::int16_t donnee = 0;
    for (std::int16_t i = 1; i <= avant.nbcases() && donnee == 0; ++i)
      if (avant.estfixe(i)) donnee = i;
    ASSERT_GT(donnee, 0);
    const std::int16_t v = avant.valeur(donnee);
    const std::int16_t i = joue(avant, v == 1 ? 2 : 1);
    avant.fixevaleur(donnee, static_cast<std::int16_t>(v % 6 + 1));
    Chaine etat;
    ecritetatjeu(avant, etat);

    // The next start: the same file with that state, a grid built afresh.
    chargement().dernier.vide();
    ecrisreglages("ver=3.6\r\ngri=" + std::to_string(c.n) + "\r\n" + c.lignes + "gv" +
                  std::to_string(c.n) + ":A=" + etat.texte() + "\r\n");
    Grille g;
    litreglages(g);
    ASSERT_STREQ(reglages().partie(c.n), etat.texte());
    ASSERT_TRUE(chargegrille(reglages().grillecour, "", false, g));
    g.construit();
    EXPECT_TRUE(seulementfixes(g));
    EXPECT_TRUE(g.estvide(i));
    EXPECT_TRUE(g.estfixe(donnee));
    EXPECT_EQ(g.valeur(donnee), v);
  }
}

TEST_F(Chargegrille, AppliquetcaGivesTheGridAndTheDrawingTheSize) {
  Grille g;
  appliquetca(60, g);
  EXPECT_EQ(g.taille(), 60);
  EXPECT_EQ(chargement().tailleappliquee, 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"taille 60", "disposition"}));

  // The settings reader applies the size it read.
  journal.clear();
  ecrisreglages("ver=3.6\r\ntca=55\r\n");
  litreglages(g);
  EXPECT_EQ(g.taille(), 50);
  EXPECT_EQ(journal, (std::vector<std::string>{"disposition", "taille 50", "disposition"}));
}

// Grid 1 played from no settings file, saved, and found again as it was
// at the next start, with its time.
TEST_F(Chargegrille, APlayedGridIsFoundAgainAtTheNextStart) {
  Grille g;
  litreglages(g);
  ASSERT_EQ(reglages().grillecour, 1);
  ASSERT_TRUE(chargegrille(reglages().grillecour, "", false, g));
  EXPECT_TRUE(seulementfixes(g));
  const std::int16_t i = joue(g, 4);
  const std::int16_t j = libre(g);
  ASSERT_GT(j, 0);
  g.fixemarques(j, 33);
  Chaine etat;
  ecritetatjeu(g, etat);
  reglages().metpartie(reglages().grillecour, etat.texte());
  temps.valeurs[1] = 754;
  ASSERT_TRUE(ecritreglages());

  reglages().remetdefauts();
  temps = {};
  chargement().dernier.vide();
  Grille suivante;
  litreglages(suivante);
  ASSERT_TRUE(chargegrille(reglages().grillecour, "", false, suivante));
  EXPECT_EQ(suivante.valeur(i), 4);
  EXPECT_EQ(suivante.marques(j), 33);
  Chaine relu;
  ecritetatjeu(suivante, relu);
  EXPECT_STREQ(relu.texte(), etat.texte());
  EXPECT_EQ(temps.remis[1], 754);
}

}  // namespace
}  // namespace tavlo
