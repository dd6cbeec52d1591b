// Grid codes: every recipe there and back, the forgiving reading (case,
// spaces, hyphens), and the refusals, with every typo the check promises to
// catch.
#include "core/code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "core/hasard.h"

namespace tavlo {
namespace {

constexpr char ALPHABET[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// Pieces put end to end (GCC 12 warns falsely on "text" + std::string).
std::string colle(std::initializer_list<std::string> morceaux) {
  std::string s;
  for (const std::string& m : morceaux) s += m;
  return s;
}

TEST(Code, AllerRetour) {
  generation::Hasard h = generation::Hasard::melangeur(27);
  std::set<std::string> vus;
  for (int k = 0; k < 2000; ++k) {
    Recette r{static_cast<Taille>(k % NBTAILLES), static_cast<Famille>(k / NBTAILLES % NBFAMILLES),
              k < 16 ? static_cast<std::uint32_t>(k) : k < 32 ? 0xFFFFFFFFu - k : h.brut()};
    const std::string c = encodecode(r);
    ASSERT_EQ(c.size(), static_cast<std::size_t>(LONGUEURCODE));
    for (char x : c) ASSERT_NE(std::strchr(ALPHABET, x), nullptr) << c;
    Recette lue{Taille::petite, Famille::bloc, 99};
    ASSERT_EQ(decodecode(c.c_str(), lue), ErreurCode::aucune) << c;
    EXPECT_EQ(lue, r) << c;
    EXPECT_TRUE(vus.insert(c).second) << "two recipes, one code: " << c;
  }
}

TEST(Code, LectureIndulgente) {
  const Recette r{Taille::bande, Famille::serpent, 123456789};
  const std::string c = encodecode(r);
  std::string minuscules = c;
  for (char& x : minuscules) x = static_cast<char>(x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x);
  for (const std::string& saisie :
       {minuscules, colle({" ", c.substr(0, 5), "-", c.substr(5), " "}), colle({c.substr(0, 3), " ", c.substr(3)})}) {
    Recette lue;
    EXPECT_EQ(decodecode(saisie.c_str(), lue), ErreurCode::aucune) << saisie;
    EXPECT_EQ(lue, r) << saisie;
  }
}

TEST(Code, Refus) {
  const std::string bon = encodecode({Taille::grande, Famille::anneau, 42});
  std::string autreversion = bon;
  autreversion[0] = ALPHABET[2];  // version 2, check not fixed: a typo first
  struct Cas {
    std::string texte;
    ErreurCode attendue;
  };
  const Cas cas[] = {
      {"", ErreurCode::vide},
      {"  - ", ErreurCode::vide},
      {bon.substr(0, 9), ErreurCode::longueur},
      {colle({bon, "2"}), ErreurCode::longueur},
      {std::string(300, 'A'), ErreurCode::longueur},
      {colle({"0", bon.substr(1)}), ErreurCode::caractere},
      {colle({bon.substr(0, 4), "O", bon.substr(5)}), ErreurCode::caractere},
      {colle({bon.substr(0, 4), "l", bon.substr(5)}), ErreurCode::caractere},
      {colle({bon.substr(0, 9), "\xE9"}), ErreurCode::caractere},
      {colle({bon.substr(0, 5), "_", bon.substr(5)}), ErreurCode::caractere},
      {autreversion, ErreurCode::controle},
  };
  for (const Cas& c : cas) {
    Recette r{Taille::petite, Famille::dentelle, 7};
    EXPECT_EQ(decodecode(c.texte.c_str(), r), c.attendue) << c.texte;
    EXPECT_EQ(r, (Recette{Taille::petite, Famille::dentelle, 7})) << "a refusal changes nothing";
    EXPECT_STRNE(texteerreurcode(c.attendue, true), "");
    EXPECT_STRNE(texteerreurcode(c.attendue, false), "");
  }
  Recette r;
  EXPECT_EQ(decodecode(nullptr, r), ErreurCode::vide);
}

// A code whose check holds but whose version or payload this program does
// not know: written digit by digit with the sum made right.
std::string avecsomme(std::string sans) {
  int s = 0;
  for (std::size_t k = 0; k < sans.size(); ++k)
    s += static_cast<int>(k + 1) * static_cast<int>(std::strchr(ALPHABET, sans[k]) - ALPHABET);
  for (const char* x = ALPHABET; *x; ++x)
    if ((s + 10 * (x - ALPHABET)) % 31 == 0) return colle({sans, std::string(1, *x)});
  return sans;
}

TEST(Code, FormeJusteContenuInconnu) {
  Recette r;
  EXPECT_EQ(decodecode(avecsomme(colle({"4", encodecode(r).substr(1, 8)})).c_str(), r), ErreurCode::version);
  // the largest payload of eight digits is past the 36 bits a recipe has
  EXPECT_EQ(decodecode(avecsomme("3ZZZZZZZZ").c_str(), r), ErreurCode::contenu);
  EXPECT_EQ(decodecode(avecsomme(colle({"3", encodecode(r).substr(1, 8)})).c_str(), r), ErreurCode::aucune);
}

// One wrong character anywhere, or two different neighbours swapped: never
// a grid, always the check.
TEST(Code, FautesDeFrappe) {
  for (std::uint32_t graine : {0u, 1u, 2026u, 0xFFFFFFFFu}) {
    const std::string bon = encodecode({Taille::moyenne, Famille::serpent, graine});
    for (std::size_t k = 0; k < bon.size(); ++k) {
      for (const char* x = ALPHABET; *x; ++x) {
        if (*x == bon[k]) continue;
        std::string faux = bon;
        faux[k] = *x;
        Recette r;
        EXPECT_EQ(decodecode(faux.c_str(), r), ErreurCode::controle) << faux;
      }
      for (std::size_t j = k + 1; j < bon.size(); ++j) {
        if (bon[j] == bon[k]) continue;
        std::string croise = bon;
        std::swap(croise[k], croise[j]);
        Recette r;
        EXPECT_EQ(decodecode(croise.c_str(), r), ErreurCode::controle) << croise;
      }
    }
  }
}

}  // namespace
}  // namespace tavlo
