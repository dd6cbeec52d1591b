// Our own texts, in both languages, gathered where the player meets them:
// the message boxes, the help pages, the New grid box and its notes, the
// information box and a hint. The texts the game owes word for word (the
// tooltips, messages 4, 5 and 7, the French 10) are not ours and stay out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cadrepage.h"
#include "core/code.h"
#include "core/generation.h"
#include "partie.h"
#include "settings/messages.h"
#include "shell/nouvellegrille.h"

namespace shelltest {
namespace {

constexpr char INSECABLE = '\xA0';

struct Texte {
  std::string ou, texte;
};

class Textes : public Partie {
protected:
  // A generated grid in play, for the information box's lines about it.
  void SetUp() override {
    Partie::SetUp();
    demarre();
    s.repondformulaire([](FormulaireGrille& b) {
      b.taille = 0;
      b.niveau = 4;
      return true;
    });
    bouton(37);
  }

  std::vector<Texte> nostextes(bool anglais) {
    reglages().anglais = anglais;
    std::vector<Texte> v;
    Chaine c;
    for (const std::int16_t n : {2, 3, 6, 8, 9, 10, 11, 12, 13, 14, 15})
      if (anglais || n != 10) v.push_back({"message " + std::to_string(n), textemessage(c, n, "3", "96").texte()});
    v.push_back({"failed save", texteechec(c, "/home/jo/.local/share/tavlo", true).texte()});
    for (std::int16_t n = 1; n <= 9; ++n)
      for (const LignePage& l : lignespage(n))
        if (l.genre == LignePage::Genre::texte && cadrede(l) == (anglais ? 1 : 0))
          v.push_back({"page " + std::to_string(n), l.texte});
    // The New grid box as it opens, and the notes it may show.
    s.repondformulaire([](FormulaireGrille&) { return false; });
    bouton(37);
    const FormulaireGrille& b = s.formulaires().back();
    for (const std::string& t : {b.titre, b.libtaille, b.libforme, b.libniveau, b.libcode, b.annuler, b.note})
      v.push_back({"New grid box", t});
    for (const std::string& t : b.tailles) v.push_back({"New grid box", t});
    for (const std::string& t : b.formes) v.push_back({"New grid box", t});
    for (int e = 1; e <= static_cast<int>(ErreurCode::contenu); ++e)
      v.push_back({"code note", texteerreurcode(static_cast<ErreurCode>(e), anglais)});
    for (int e = 1; e <= static_cast<int>(ErreurGeneration::solution); ++e)
      v.push_back({"grid note", texteerreur(static_cast<ErreurGeneration>(e), anglais)});
    v.push_back({"information", texteinfogrille(c).texte()});
    s.frappe(f, 'H', 0);
    s.pompe();
    v.push_back({"hint", s.boites().back().texte});
    return v;
  }
};

// French typography: a no-break space between a word and ? ! : ;, inside
// « », and in "de 1 à 6", which no line may break.
TEST_F(Textes, FrenchSignsKeepTheirWordsAndOneToSixStaysWhole) {
  int signes = 0, unasix = 0;
  for (const Texte& t : nostextes(false)) {
    const std::string& x = t.texte;
    const auto avant = [&x](std::size_t k) { return k == 0 ? '\n' : x[k - 1]; };
    for (std::size_t k = 0; k < x.size(); ++k) {
      const std::string voisinage = t.ou + ": " + x.substr(k < 30 ? 0 : k - 30, 40);
      if (std::string_view("?!:;\xBB").find(x[k]) != std::string_view::npos && avant(k) != '\n') {
        ++signes;
        EXPECT_EQ(avant(k), INSECABLE) << voisinage;
      }
      if (x[k] == '\xAB') {
        EXPECT_EQ(k + 1 < x.size() ? x[k + 1] : 0, INSECABLE) << voisinage;
      }
      // "1 à 6", and "de" before it.
      if (x[k] == '1' && k + 4 < x.size() && x[k + 2] == '\xE0' && x[k + 4] == '6') {
        ++unasix;
        EXPECT_EQ(x[k + 1], INSECABLE) << voisinage;
        EXPECT_EQ(x[k + 3], INSECABLE) << voisinage;
        if (k >= 3 && x.compare(k - 3, 2, "de") == 0) {
          EXPECT_EQ(x[k - 1], INSECABLE) << voisinage;
        }
      }
    }
  }
  EXPECT_GT(signes, 30);
  EXPECT_GT(unasix, 5);
}

// One word for each thing: a cell, its pencil marks, the given numbers.
TEST_F(Textes, OneWordForEachThing) {
  const struct {
    bool anglais;
    const char* mot;
  } ecartes[] = {
      {false, "brouillon"},    {false, "candidat"},       {false, "vos marques"},
      {false, "valeurs fixes"}, {false, "triangle vide"}, {false, "sur un triangle"},
      {true, "small number"},  {true, "fixed number"},    {true, "your marks"},
      {true, "empty triangle"}, {true, "on a triangle"},
  };
  for (const bool anglais : {false, true}) {
    const std::vector<Texte> textes = nostextes(anglais);
    for (const auto& e : ecartes) {
      if (e.anglais != anglais) continue;
      for (const Texte& t : textes) EXPECT_EQ(t.texte.find(e.mot), std::string::npos) << t.ou << ": " << t.texte;
    }
  }
}

}  // namespace
}  // namespace shelltest
