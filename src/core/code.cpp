// Grid codes: base 31 over an alphabet without look-alikes, a weighted check.
#include "core/code.h"

#include <cstring>

namespace tavlo {

namespace {

constexpr char ALPHABET[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::uint64_t BASE = 31;
constexpr int CHARGE = 8;  // payload characters

// The payload is size, family and seed as one 36-bit number, stirred by a
// fixed bijection so that neighbouring seeds give unlike codes.
constexpr int BITS = 36;
constexpr std::uint64_t MASQUE = (std::uint64_t{1} << BITS) - 1;
constexpr std::uint64_t FACTEUR = 0x9E3779B97ull;  // odd: invertible modulo 2^36
constexpr std::uint64_t CLE = 0x5C3A96E1Dull;

constexpr std::uint64_t inverse(std::uint64_t a) {
  std::uint64_t x = a;  // Newton's iteration doubles the correct low bits
  for (int k = 0; k < 6; ++k) x *= 2 - a * x;
  return x & MASQUE;
}

static_assert((FACTEUR * inverse(FACTEUR) & MASQUE) == 1);

std::uint64_t brouille(std::uint64_t x) { return ((x * FACTEUR) & MASQUE) ^ CLE; }
std::uint64_t debrouille(std::uint64_t x) { return ((x ^ CLE) * inverse(FACTEUR)) & MASQUE; }

static_assert(sizeof(ALPHABET) - 1 == BASE);

// The digit of c, or -1 for a character no code holds.
int chiffre(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const char* p = c != 0 ? std::strchr(ALPHABET, c) : nullptr;
  return p ? static_cast<int>(p - ALPHABET) : -1;
}

// The weighted sum of a whole code is 0 modulo 31; weights 1 to 10 and a
// prime modulus mean that every single change and every swap of two
// different characters, the check character included, breaks it.
int somme(const int* chiffres, int n) {
  int s = 0;
  for (int k = 0; k < n; ++k) s += (k + 1) * chiffres[k];
  return s % static_cast<int>(BASE);
}

// The check digit that makes the sum 0: 28 is the inverse of 10 modulo 31.
int controle(const int* chiffres) {
  const int s = somme(chiffres, LONGUEURCODE - 1);
  return (static_cast<int>(BASE) - s) * 28 % static_cast<int>(BASE);
}

static_assert(10 * 28 % BASE == 1 && LONGUEURCODE == 10);

}  // namespace

std::string encodecode(const Recette& r) {
  int c[LONGUEURCODE];
  c[0] = VERSIONCODE;
  std::uint64_t charge = brouille((static_cast<std::uint64_t>(static_cast<int>(r.taille) * NBFAMILLES +
                                                              static_cast<int>(r.famille))
                                   << 32) |
                                  r.graine);
  for (int k = CHARGE; k >= 1; --k) {
    c[k] = static_cast<int>(charge % BASE);
    charge /= BASE;
  }
  c[LONGUEURCODE - 1] = controle(c);
  std::string s;
  for (int k = 0; k < LONGUEURCODE; ++k) s += ALPHABET[c[k]];
  return s;
}

ErreurCode decodecode(const char* texte, Recette& r) {
  if (texte == nullptr) return ErreurCode::vide;
  int c[LONGUEURCODE];
  int n = 0;
  bool inconnu = false;
  for (const char* p = texte; *p != 0; ++p) {
    if (*p == ' ' || *p == '-' || *p == '\t') continue;
    const int d = chiffre(*p);
    if (d < 0) inconnu = true;
    if (n < LONGUEURCODE) c[n] = d;
    ++n;
  }
  if (n == 0) return ErreurCode::vide;
  if (inconnu) return ErreurCode::caractere;
  if (n != LONGUEURCODE) return ErreurCode::longueur;
  if (somme(c, LONGUEURCODE) != 0) return ErreurCode::controle;
  if (c[0] != VERSIONCODE) return ErreurCode::version;
  std::uint64_t charge = 0;
  for (int k = 1; k <= CHARGE; ++k) charge = charge * BASE + static_cast<std::uint64_t>(c[k]);
  if (charge > MASQUE) return ErreurCode::contenu;
  charge = debrouille(charge);
  const std::uint64_t sorte = charge >> 32;
  if (sorte >= static_cast<std::uint64_t>(NBTAILLES * NBFAMILLES)) return ErreurCode::contenu;
  r.taille = static_cast<Taille>(sorte / NBFAMILLES);
  r.famille = static_cast<Famille>(sorte % NBFAMILLES);
  r.graine = static_cast<std::uint32_t>(charge & 0xFFFFFFFFu);
  return ErreurCode::aucune;
}

const char* texteerreurcode(ErreurCode e, bool anglais) {
  switch (e) {
    case ErreurCode::aucune:
      return "";
    case ErreurCode::vide:
      return anglais ? "Type a grid code." : "Tapez un code de grille.";
    case ErreurCode::longueur:
      return anglais ? "A grid code has ten letters and digits."
                     : "Un code de grille a dix lettres et chiffres.";
    case ErreurCode::caractere:
      return anglais ? "A grid code has only letters and the digits 2 to 9, without I, L or O."
                     : "Un code de grille n\x92" "a que des lettres et les chiffres 2 \xE0 9, sans I, L ni O.";
    case ErreurCode::controle:
      return anglais ? "This code has a typing mistake: check each character."
                     : "Ce code contient une faute de frappe\xA0: v\xE9rifiez chaque caract\xE8re.";
    case ErreurCode::version:
      return anglais ? "This code comes from another version of TAVLO."
                     : "Ce code vient d\x92une autre version de TAVLO.";
    case ErreurCode::contenu:
      return anglais ? "This code names no grid." : "Ce code ne d\xE9signe aucune grille.";
  }
  return "";
}

}  // namespace tavlo
