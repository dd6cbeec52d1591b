// Palette reduction, widening, RLE8 and the generated table of bitmaps.
#include "encodage.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace tavlo::planches {

namespace {

int distance(Couleur a, Couleur b) {
  const int r = rouge(a) - rouge(b), v = vert(a) - vert(b), bl = bleu(a) - bleu(b);
  return r * r + v * v + bl * bl;
}

void mot(std::vector<std::uint8_t>& o, std::uint32_t v, int n) {
  for (int k = 0; k < n; ++k) o.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Target position k of n shows source position (2k + 1) * m / (2n).
std::vector<std::int32_t> correspondances(std::int32_t n, std::int32_t m) {
  std::vector<std::int32_t> c(static_cast<std::size_t>(n));
  for (std::int64_t k = 0; k < n; ++k)
    c[static_cast<std::size_t>(k)] =
        static_cast<std::int32_t>((2 * k + 1) * m / (2 * std::int64_t{n}));
  return c;
}

}  // namespace

Indexee indexe(const std::vector<Couleur>& pixels, std::int32_t largeur, std::int32_t hauteur) {
  // Drawn pictures come in long runs of one colour: remember the last one.
  std::unordered_map<Couleur, std::uint32_t> comptes;
  Couleur derniere = 0;
  std::uint32_t* compte = nullptr;
  for (const Couleur c : pixels) {
    if (compte == nullptr || c != derniere) {
      compte = &comptes[c];
      derniere = c;
    }
    ++*compte;
  }
  std::vector<std::pair<Couleur, std::uint32_t>> tri(comptes.begin(), comptes.end());
  std::sort(tri.begin(), tri.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  Indexee i;
  i.largeur = largeur;
  i.hauteur = hauteur;
  for (std::size_t k = 0; k < tri.size() && k < 256; ++k) i.palette.push_back(tri[k].first);

  std::unordered_map<Couleur, std::uint8_t> indice;
  for (const auto& [c, n] : tri) {
    std::size_t meilleur = 0;
    for (std::size_t k = 1; k < i.palette.size(); ++k)
      if (distance(c, i.palette[k]) < distance(c, i.palette[meilleur])) meilleur = k;
    indice[c] = static_cast<std::uint8_t>(meilleur);
  }
  i.indices.resize(pixels.size());
  std::uint8_t dernier = 0;
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    if (k == 0 || pixels[k] != derniere) {
      derniere = pixels[k];
      dernier = indice[derniere];
    }
    i.indices[k] = dernier;
  }
  return i;
}

Indexee agrandit(const Indexee& i, std::int32_t largeur, std::int32_t hauteur) {
  Indexee g;
  g.largeur = largeur;
  g.hauteur = hauteur;
  g.palette = i.palette;
  g.indices.resize(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur));
  const std::vector<std::int32_t> colonnes = correspondances(largeur, i.largeur);
  const std::vector<std::int32_t> rangs = correspondances(hauteur, i.hauteur);
  for (std::int32_t y = 0; y < hauteur; ++y) {
    const std::uint8_t* source =
        i.indices.data() + static_cast<std::size_t>(rangs[static_cast<std::size_t>(y)]) *
                               static_cast<std::size_t>(i.largeur);
    std::uint8_t* dest =
        g.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur);
    for (std::int32_t x = 0; x < largeur; ++x)
      dest[x] = source[colonnes[static_cast<std::size_t>(x)]];
  }
  return g;
}

void encodeligne(const std::uint8_t* indices, std::int32_t n, std::vector<std::uint8_t>& cible) {
  // Length of the run of equal indices from k, at most 255.
  const auto suite = [&](std::int32_t k) {
    std::int32_t j = k + 1;
    while (j < n && j - k < 255 && indices[j] == indices[k]) ++j;
    return j - k;
  };
  std::int32_t k = 0;
  while (k < n) {
    const std::int32_t s = suite(k);
    if (s >= 3) {
      cible.push_back(static_cast<std::uint8_t>(s));
      cible.push_back(indices[k]);
      k += s;
      continue;
    }
    // Mixed indices up to the next run of three or more.
    std::int32_t fin = k;
    while (fin < n && fin - k < 255 && suite(fin) < 3) ++fin;
    const std::int32_t l = fin - k;
    if (l >= 3) {
      cible.push_back(0);
      cible.push_back(static_cast<std::uint8_t>(l));
      cible.insert(cible.end(), indices + k, indices + fin);
      if (l % 2 != 0) cible.push_back(0);  // literal stretches end on an even count
    } else {
      // Too short for a literal stretch: runs of one or two.
      for (std::int32_t j = k; j < fin;) {
        const std::int32_t r = std::min(suite(j), fin - j);
        cible.push_back(static_cast<std::uint8_t>(r));
        cible.push_back(indices[j]);
        j += r;
      }
    }
    k = fin;
  }
}

std::vector<std::uint8_t> encodebmp(const Indexee& i) {
  std::vector<std::uint8_t> donnees;
  // Equal rows encode the same: a widened picture repeats each row about
  // three times.
  const std::uint8_t* precedente = nullptr;
  std::vector<std::uint8_t> ligne;
  for (std::int32_t y = i.hauteur - 1; y >= 0; --y) {
    const std::uint8_t* rang =
        i.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(i.largeur);
    if (precedente == nullptr || !std::equal(rang, rang + i.largeur, precedente)) {
      ligne.clear();
      encodeligne(rang, i.largeur, ligne);
      precedente = rang;
    }
    donnees.insert(donnees.end(), ligne.begin(), ligne.end());
    donnees.push_back(0);
    donnees.push_back(y == 0 ? 1 : 0);  // end of line, or of the bitmap
  }

  const auto nbcouleurs = static_cast<std::uint32_t>(i.palette.size());
  const std::uint32_t debut = 14 + 40 + 4 * nbcouleurs;
  std::vector<std::uint8_t> o;
  o.reserve(debut + donnees.size());
  o.push_back('B');
  o.push_back('M');
  mot(o, debut + static_cast<std::uint32_t>(donnees.size()), 4);
  mot(o, 0, 4);
  mot(o, debut, 4);
  mot(o, 40, 4);
  mot(o, static_cast<std::uint32_t>(i.largeur), 4);
  mot(o, static_cast<std::uint32_t>(i.hauteur), 4);
  mot(o, 1, 2);  // planes
  mot(o, 8, 2);  // bits per pixel
  mot(o, 1, 4);  // RLE8
  mot(o, static_cast<std::uint32_t>(donnees.size()), 4);
  mot(o, 0, 4);
  mot(o, 0, 4);
  mot(o, nbcouleurs, 4);
  mot(o, 0, 4);
  for (const Couleur c : i.palette) {
    o.push_back(bleu(c));
    o.push_back(vert(c));
    o.push_back(rouge(c));
    o.push_back(0);
  }
  o.insert(o.end(), donnees.begin(), donnees.end());
  return o;
}

std::string entete(const std::string& symbole, std::size_t n) {
  return "// Generated by tavlo-pages: do not edit.\n#pragma once\n\n#include "
         "\"drawing/image.h\"\n\n"
         "namespace tavlo::images {\nextern const tavlo::BitmapStocke " +
         symbole + "[" + std::to_string(n) + "];\n}  // namespace tavlo::images\n";
}

std::string source(const std::string& symbole,
                   const std::vector<std::vector<std::uint8_t>>& fichiers) {
  std::string s = "// Generated by tavlo-pages: do not edit.\n#include \"images/" + symbole +
                  ".h\"\n\n#include <cstdint>\n\nnamespace tavlo::images {\nnamespace {\n";
  for (std::size_t k = 0; k < fichiers.size(); ++k) {
    s += "\nconst std::uint8_t bitmap" + std::to_string(k + 1) + "[] =\n    \"";
    std::size_t colonne = 0;
    for (const std::uint8_t b : fichiers[k]) {
      // Octal escapes take at most three digits, so a digit after one reads
      // as itself; '?' is escaped so that no trigraph forms.
      if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
        s += static_cast<char>(b);
        ++colonne;
      } else {
        char t[8];
        std::snprintf(t, sizeof t, "\\%03o", b);
        s += t;
        colonne += 4;
      }
      if (colonne >= 96) {
        s += "\"\n    \"";
        colonne = 0;
      }
    }
    s += "\";\n";
  }
  s += "\n}  // namespace\n\nconst tavlo::BitmapStocke " + symbole + "[" +
       std::to_string(fichiers.size()) + "] = {\n";
  for (std::size_t k = 0; k < fichiers.size(); ++k) {
    const std::string nom = "bitmap" + std::to_string(k + 1);
    s += "    {" + std::to_string(k + 1) + ", " + nom + ", sizeof " + nom + " - 1},\n";
  }
  return s + "};\n\n}  // namespace tavlo::images\n";
}

}  // namespace tavlo::planches
