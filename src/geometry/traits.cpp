// Grid layout for the drawing: the empty triangles around the complete groups
// split into holes and exterior, and the straight lines inside the groups and
// along their outline.
#include "geometry/disposition.h"

#include <cstring>

#include "geometry/chemin.h"

namespace tavlo {

namespace {

// Sum of the steps in directions k and k + 1 of the normalised vertex path:
// how far the triangle lies out towards the corner between them.
int eloignement(Chemin& ch, const char* nom, int k) {
  ch.fixetexte(nom);
  ch.normalise();
  return ch.compte(k) + ch.compte(k + 1);
}

// Position in `collecte` of the triangle furthest out between directions k
// and k + 1: the last of equals, or the first item when none lies out there.
std::int16_t extreme(const ListeChaines& collecte, Chemin& ch, int k) {
  int meilleur = 1;
  int max = 0;
  int i = 0;
  for (const char* nom : collecte) {
    ++i;
    const int e = eloignement(ch, nom, k);
    if (e > 0 && e >= max) {
      max = e;
      meilleur = i;
    }
  }
  return static_cast<std::int16_t>(meilleur);
}

int classe(const char* arete) {
  const std::size_t n = std::strlen(arete);
  return n == 0 ? 0 : (arete[n - 1] - 'A') % 3;
}

// Outline edges that are spokes of a group, or that two groups share, lie
// inside the grid: they leave the outline, the shared ones joining the
// spokes once. The outline list is sorted with its duplicates side by side.
void separe(ListeChaines& rayons, ListeChaines& contour) {
  ListeChaines restants;
  // Each run of equal edges is judged at its end, when its length is known.
  const char* arete = nullptr;
  int fois = 0;
  auto juge = [&] {
    if (arete == nullptr || rayons.cherche(arete) != 0) return;
    if (fois >= 2) {
      rayons.ajoutefin(arete);
    } else {
      restants.ajoutefin(arete);
    }
  };
  for (const char* a : contour) {
    if (arete != nullptr && std::strcmp(a, arete) == 0) {
      ++fois;
      continue;
    }
    juge();
    arete = a;
    fois = 1;
  }
  juge();
  contour.echange(restants);
  rayons.triunique();
  contour.triunique();
}

// Joins edges of one direction end to start into straight runs: "P:A" and
// "PA:A" become "P:AA". Starts never move and ends only grow, so once an
// item has swallowed every successor it stays maximal; one pass suffices.
void fusionne(ListeChaines& liste) {
  Chaine fin;
  Chaine joint;
  // Positions as int: a 16-bit one would wrap past the last item of a full list.
  for (int i = 1; i <= liste.nombre(); ++i) {
    for (;;) {
      const auto p = static_cast<std::int16_t>(i);
      // The end vertex: the whole path with the ":" dropped.
      joint.affecte(liste.element(p));
      joint.remplace(":", "");
      canonique(joint.texte(), fin);
      fin.ajoute(":");
      const std::int16_t j = liste.chercheprefixe(fin.texte());
      if (j == 0 || j == p) break;
      joint.affecte2(liste.element(p), std::strchr(liste.element(j), ':') + 1);
      liste.change(p, joint.texte());
      liste.supprime(j);
      if (j < i) --i;
    }
  }
}

}  // namespace

void trousetexterieur(const ListeChaines& hexas, const ListeChaines& cases,
                      ListeChaines& trous, ListeChaines& exterieur) {
  trous.efface();
  exterieur.efface();
  const NomsRelatifs& rel = nomsrelatifs();
  ListeChaines collecte;
  Chaine nom;
  for (const char* centre : hexas) {
    for (const Chaine& r : rel.anneau) {
      relatif(centre, r.texte(), nom);
      if (cases.cherche(nom.texte()) == 0) collecte.ajoutefin(nom.texte());
    }
  }
  collecte.triunique();

  // The triangle furthest out towards each of the six corners cannot be
  // enclosed; every empty triangle reached from those across edges is
  // outside too.
  Chemin ch;
  ListeChaines file;
  for (int k = 0; k < 6 && collecte.nonvide(); ++k) collecte.deplace(extreme(collecte, ch, k), file);
  Chaine graine;
  Chaine voisins[3];
  while (file.nonvide()) {
    file.retire(graine);
    voisinsdarete(graine.texte(), voisins);
    for (const Chaine& v : voisins) {
      const std::int16_t n = collecte.cherche(v.texte());
      if (n != 0) collecte.deplace(n, file);
    }
    exterieur.ajoutefin(graine.texte());
  }
  trous.echange(collecte);
  trous.triunique();
  exterieur.triunique();
}

void traits(const ListeChaines& hexas, ListeChaines interieurs[3], ListeChaines contours[3]) {
  for (int c = 0; c < 3; ++c) {
    interieurs[c].efface();
    contours[c].efface();
  }
  const NomsRelatifs& rel = nomsrelatifs();
  Chaine nom;
  for (const char* centre : hexas) {
    for (const Chaine& r : rel.rayons) {
      relatif(centre, r.texte(), nom);
      interieurs[classe(nom.texte())].ajoutesiabsent(nom.texte());
    }
    for (const Chaine& r : rel.contour) {
      relatif(centre, r.texte(), nom);
      contours[classe(nom.texte())].insere(nom.texte());
    }
  }
  for (int c = 0; c < 3; ++c) {
    separe(interieurs[c], contours[c]);
    fusionne(interieurs[c]);
    fusionne(contours[c]);
  }
}

}  // namespace tavlo
