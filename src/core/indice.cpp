// Hints: the board checked against the solution, then the easiest step of
// the reasoning, told in a sentence per step.
#include "core/indice.h"

#include <bit>

#include "core/raisonnement.h"
#include "text/nombres.h"

namespace tavlo {

namespace {

// French written with ASCII stand-ins: "'" becomes the typographic
// apostrophe and a space before : ; ? ! the no-break space a French
// typesetter puts there.
std::string francais(const std::string& s) {
  // Works byte by byte, so only the apostrophe and a space directly before one of : ; ? ! change;
  // for example "ici :" becomes "ici" followed by a no-break space and the colon.
  std::string r;
  for (std::size_t k = 0; k < s.size(); ++k) {
    const char c = s[k];
    if (c == '\'') {
      r += '\x92';
    } else if (c == ' ' && k + 1 < s.size() && std::string(":;?!").find(s[k + 1]) != std::string::npos) {
      r += '\xA0';
    } else {
      r += c;
    }
  }
  return r;
}

// Meant for one digit, 0..9.
std::string chiffre(int v) { return std::string(1, static_cast<char>('0' + v)); }

// "1, 2, 3 and 6" / "1, 2, 3 et 6".
std::string liste(unsigned valeurs, bool anglais) {
  std::string s;
  // For values 1, 2, 3 and 6 the count n is 4: the first two joins are commas and the last, at k =
  // 3, is " and ", which gives "1, 2, 3 and 6"; a single value gets no joiner.
  const int n = std::popcount(valeurs);
  int k = 0;
  for (int v = 1; v <= 6; ++v) {
    if (((valeurs >> (v - 1)) & 1u) == 0) continue;
    if (k > 0) s += k == n - 1 ? (anglais ? " and " : " et ") : ", ";
    s += chiffre(v);
    ++k;
  }
  return s;
}

// The values held by the cells touching i, and which cells hold them.
unsigned autour(const Plateau& p, const Raisonnement& r, int i, unsigned sauf,
                std::vector<std::int16_t>* cellules) {
  unsigned m = 0;
  // At most 12 neighbours are read, and the first 0 ends the list; values in sauf and empty
  // neighbours are skipped.
  for (int k = 0; k < 12; ++k) {
    const int c = p.voisin(i, k);
    if (c == 0) break;
    const int v = r.valeur(c);
    if (v == 0 || ((sauf >> (v - 1)) & 1u)) continue;
    m |= 1u << (v - 1);
    if (cellules) cellules->push_back(static_cast<std::int16_t>(c));
  }
  return m;
}

void phrases(Indice& h, const std::string& fr, const std::string& en) {
  h.francais = francais(fr);
  h.anglais = en;
}

void seul(Indice& h, const Plateau& p, const Raisonnement& r) {
  const unsigned bit = 1u << (h.valeur - 1);
  const unsigned touchees = autour(p, r, h.cellule, bit, &h.raison);
  // The values that neither touch the cell nor are the placed one are put down to the player's
  // marks; for value 4 with 1, 2 and 6 touching, 63 & ~8 & ~35 leaves 3 and 5.
  const unsigned marquees = 63u & ~bit & ~touchees;
  const std::string v = chiffre(h.valeur);
  std::string fr = "Seul le " + v + " va ici : ";
  std::string en = "Only " + v + " fits here: ";
  if (touchees == 0) {
    fr += "vos petits chiffres excluent toutes les autres valeurs.";
    en += "your pencil marks rule out every other value.";
  } else {
    const bool un = std::popcount(touchees) == 1;
    fr += liste(touchees, false) + (un ? " touche" : " touchent") + " cette case";
    en += liste(touchees, true) + (un ? " touches" : " touch") + " this cell";
    if (marquees != 0) {
      fr += " et vos petits chiffres excluent " + liste(marquees, false);
      en += " and your pencil marks rule out " + liste(marquees, true);
    }
    fr += ".";
    en += ".";
  }
  phrases(h, fr, en);
}

void groupe(Indice& h, const Plateau& p, int gr, unsigned places) {
  // Stores the hexagon under its Grille number, then adds as a reason each cell of the hexagon
  // whose position q is set in places, except the hinted cell; 63 names all six.
  h.groupe = p.numerodugroupe(gr);
  for (int q = 0; q < 6; ++q) {
    const int c = p.casedugroupe(gr, q);
    if (c != h.cellule && ((places >> q) & 1u)) h.raison.push_back(static_cast<std::int16_t>(c));
  }
}

// The sentence of an elimination, about the cell h.cellule.
void elimination(Indice& h, const Pas& pas) {
  std::string fr, en;
  // the pair's two values, for paire and pairecachee
  const std::string a = chiffre(std::countr_zero(pas.valeurs) + 1);
  // a is the lowest value in the pair's mask and b the highest: for mask 0b010010, countr_zero
  // gives 1, so a is 2, and countl_zero gives 27, so b is 31 - 27 + 1 = 5.
  const std::string b = chiffre(31 - std::countl_zero(pas.valeurs) + 1);
  if (pas.etape == ETAPE_CONFINE) {
    const std::string v = chiffre(pas.valeur);
    fr = "Le " + v + " ne peut pas aller ici : dans l'hexagone montr\xE9, il doit aller dans une des "
         "cases qui touchent celle-ci.";
    en = v + " cannot go here: in the hexagon shown, " + v + " must go in one of the cells that "
         "touch this one.";
  } else if (pas.etape == ETAPE_PAIRE) {
    const std::string two = liste(pas.valeurs, true);
    // When both values of the pair are ruled out the French says neither; otherwise only the
    // excluded value is named.
    if (std::popcount(h.exclues) == 2) {
      fr = "Ni le " + a + " ni le " + b + " ne peuvent aller ici : ";
      en = two + " cannot go here: ";
    } else {
      fr = "Le " + liste(h.exclues, false) + " ne peut pas aller ici : ";
      en = liste(h.exclues, true) + " cannot go here: ";
    }
    fr += "les deux cases montr\xE9" "es touchent celle-ci et se partagent le " + a + " et le " + b + ".";
    en += "the two cells shown touch this one and hold " + two + " between them.";
  } else {
    fr = "Seul le " + a + " ou le " + b + " peut aller ici : dans l'hexagone montr\xE9, le " + a +
         " et le " + b + " ne vont que dans cette case et l'autre case montr\xE9" "e.";
    en = "Only " + a + " or " + b + " can go here: in the hexagon shown, " + a + " and " + b +
         " fit only in this cell and the other one shown.";
  }
  phrases(h, fr, en);
}

}  // namespace

Indice indice(Grille& g, const std::vector<std::int16_t>& solution, unsigned etapes) {
  Indice h;
  g.assurelistes();
  g.assurecases();
  const std::int16_t n = g.nbcases();
  auto sol = [&solution](std::int16_t i) {
    // A cell number past the end of the solution reads as 0.
    return static_cast<std::size_t>(i) < solution.size() ? solution[static_cast<std::size_t>(i)] : 0;
  };
  for (const std::int16_t i : positions(n)) {
    // Wrong values are checked before marks: the first placed value that differs from the solution
    // ends the search, and the text never gives the right value.
    if (g.estvide(i) || g.valeur(i) == sol(i)) continue;
    h.genre = GenreIndice::valeurfausse;
    h.cellule = i;
    phrases(h, "Cette valeur est fausse : ce n'est pas celle de la solution.",
            "This value is wrong: the solution has another one here.");
    return h;
  }
  for (const std::int16_t i : positions(n)) {
    const std::int16_t s = sol(i);
    // Skipped: filled cells, unmarked cells, cells without a solution value in 1..6, and cells
    // whose marks still include that value.
    if (!g.estvide(i) || g.marques(i) == 0 || s < 1 || s > 6 || ((g.marques(i) >> (s - 1)) & 1)) continue;
    h.genre = GenreIndice::marquesfausses;
    h.cellule = i;
    phrases(h, "Vos petits chiffres ici excluent la valeur qu'il faut \xE0 cette case.",
            "Your pencil marks here leave out the value this cell needs.");
    return h;
  }

  const Plateau p(g);
  std::vector<std::int16_t> valeurs(static_cast<std::size_t>(n) + 1, 0);
  // Marks are copied only for empty cells, masked to the six value bits; slot 0 of both tables is
  // unused.
  std::vector<std::uint8_t> marques(static_cast<std::size_t>(n) + 1, 0);
  for (const std::int16_t i : positions(n)) {
    valeurs[static_cast<std::size_t>(i)] = g.valeur(i);
    if (g.estvide(i)) marques[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(g.marques(i) & 63);
  }
  Raisonnement r(p, valeurs, &marques);
  Pas pas;
  if (!r.suivant(pas, etapes)) {
    // No step found: a board with no empty cell is reported as complete, anything else as stuck.
    const bool plein = r.vides() == 0;
    phrases(h, plein ? "Plus rien \xE0 trouver : la grille est compl\xE8te." : "Aucune \xE9tape de raisonnement ne s'applique ici.",
            plein ? "Nothing left to find: the grid is complete." : "No reasoning step applies here.");
    return h;
  }
  h.etape = pas.etape;
  h.cellule = static_cast<std::int16_t>(pas.cellule);
  if (pas.placement()) {
    h.genre = GenreIndice::placement;
    h.valeur = static_cast<std::int16_t>(pas.valeur);
    if (pas.etape == ETAPE_SEUL) {
      seul(h, p, r);
    } else {
      groupe(h, p, pas.groupe, 63);
      const std::string v = chiffre(pas.valeur);
      phrases(h, "Dans cet hexagone, le " + v + " ne va qu'ici.", "In this hexagon, " + v + " fits only here.");
    }
    return h;
  }

  h.genre = GenreIndice::elimination;
  // The sentence reports only the first removal of the step.
  h.exclues = pas.otes.front().valeurs;
  if (pas.etape == ETAPE_CONFINE) {
    groupe(h, p, pas.groupe, pas.places);
  } else {
    // Only the hidden pair names a hexagon; both pair steps give the other cell of the pair as the
    // reason.
    if (pas.etape == ETAPE_PAIRECACHEE) h.groupe = p.numerodugroupe(pas.groupe);
    for (int c : pas.paire)
      if (c != h.cellule) h.raison.push_back(static_cast<std::int16_t>(c));
  }
  elimination(h, pas);
  // When the cell is left with one value, say so: that is the placement the
  // elimination was for.
  const unsigned reste = r.candidats(h.cellule) & ~h.exclues;
  if (std::popcount(reste) == 1) {
    h.genre = GenreIndice::placement;
    h.valeur = static_cast<std::int16_t>(std::countr_zero(reste) + 1);
    const std::string v = chiffre(h.valeur);
    h.francais += francais(" Il ne reste donc que le " + v + " ici.");
    h.anglais += " So only " + v + " fits here.";
  }
  return h;
}

}  // namespace tavlo
