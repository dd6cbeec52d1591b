// Grid layout for the drawing: the empty triangles around the complete groups
// split into holes and exterior, and the straight lines inside the groups and
// along their outline.
#include "geometry/disposition.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "geometry/chemin.h"
#include "geometry/internal/ensemble.h"
#include "geometry/internal/lettres.h"

namespace tavlo {

namespace {

using internal::Ensemble;

// Sum of the steps in directions k and k + 1 of the normalised vertex path:
// how far the triangle lies out towards the corner between them.
int eloignement(Chemin& ch, const char* nom, int k) {
  ch.fixetexte(nom);
  ch.normalise();
  return ch.compte(k) + ch.compte(k + 1);
}

// The empty triangles around the groups, in sorted order, each still
// unjudged or already known to be outside.
struct Collecte {
  std::vector<std::string> noms;
  std::vector<bool> dehors;
  Ensemble restants;  // the names still unjudged
};

// Position in `collecte` of the unjudged triangle furthest out between
// directions k and k + 1: the last of equals, or the first unjudged one when
// none lies out there; -1 when none is left.
int extreme(const Collecte& collecte, Chemin& ch, int k) {
  int meilleur = -1;
  int max = 0;
  for (std::size_t i = 0; i < collecte.noms.size(); ++i) {
    if (collecte.dehors[i]) continue;
    if (meilleur < 0) meilleur = static_cast<int>(i);
    const int e = eloignement(ch, collecte.noms[i].c_str(), k);
    if (e > 0 && e >= max) {
      max = e;
      meilleur = static_cast<int>(i);
    }
  }
  return meilleur;
}

int classe(const char* arete) {
  const std::size_t n = std::strlen(arete);
  return n == 0 ? 0 : (arete[n - 1] - 'A') % 3;
}

// Outline edges that are spokes of a group, or that two groups share, lie
// inside the grid: they leave the outline, the shared ones joining the
// spokes once. The outline list is sorted with its duplicates side by side.
// dedans holds every spoke of the class of these lists (and may hold edges
// of other classes, which never equal these); the shared edges join it.
void separe(ListeChaines& rayons, ListeChaines& contour, Ensemble& dedans) {
  ListeChaines restants;
  {
    ListeChaines::Ajout ajoutrayon(rayons), ajoutreste(restants);
    // Each run of equal edges is judged at its end, when its length is known.
    const char* arete = nullptr;
    int fois = 0;
    auto juge = [&] {
      if (arete == nullptr || dedans.contient(arete)) return;
      if (fois >= 2) {
        ajoutrayon.ajoute(arete);
        dedans.ajoute(arete);
      } else {
        ajoutreste.ajoute(arete);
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
  }
  contour.echange(restants);
  rayons.triunique();
  contour.triunique();
}

// Joins edges of one direction end to start into straight runs: "P:A" and
// "PA:A" become "P:AA". Each item, in order, swallows the item that starts
// where it ends, and so on; the swallowed items go and the others keep their
// order. Starts never move and a run ends where its last item ended, so each
// end vertex is computed once and items are found by their start. The items
// are read where the list holds them; only a run that swallowed another has
// a text of its own.
void fusionne(ListeChaines& liste) {
  struct Item {
    const char* lu;       // the item as the list holds it
    std::string propre;   // its text once it has swallowed another
    bool change = false;
    std::string fin;      // end vertex of the run
    bool avale = false;
    const char* texte() const { return change ? propre.c_str() : lu; }
  };
  std::vector<Item> items;
  std::unordered_map<std::string_view, std::size_t> parDebut;
  std::string joint;
  for (const char* item : liste) {
    Item it;
    it.lu = item;
    // The end vertex: the whole path with the ":" dropped.
    joint.assign(item);
    joint.erase(std::remove(joint.begin(), joint.end(), ':'), joint.end());
    internal::canonise(joint.c_str(), it.fin, false);
    const char* deuxpoints = std::strchr(item, ':');
    const std::size_t ldebut =
        deuxpoints != nullptr ? static_cast<std::size_t>(deuxpoints - item) : std::strlen(item);
    // Of items with the same start, the first one is found, as a search
    // from the front would.
    parDebut.emplace(std::string_view(item, ldebut), items.size());
    items.push_back(std::move(it));
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].avale) continue;
    for (;;) {
      const auto trouve = parDebut.find(items[i].fin);
      if (trouve == parDebut.end() || trouve->second == i) break;
      const std::size_t j = trouve->second;
      Item& run = items[i];
      if (!run.change) {
        run.propre.assign(run.lu);
        run.change = true;
      }
      const char* suite = items[j].texte();
      const char* deuxpoints = std::strchr(suite, ':');
      run.propre += deuxpoints != nullptr ? deuxpoints + 1 : "";
      run.fin = items[j].fin;
      items[j].avale = true;
      parDebut.erase(trouve);
    }
  }
  ListeChaines runs;
  {
    ListeChaines::Ajout ajout(runs);
    for (const Item& it : items)
      if (!it.avale) ajout.ajoute(it.texte());
  }
  liste.echange(runs);
}

}  // namespace

void trousetexterieur(const ListeChaines& hexas, const ListeChaines& cases,
                      ListeChaines& trous, ListeChaines& exterieur) {
  trous.efface();
  exterieur.efface();
  const NomsRelatifs& rel = nomsrelatifs();
  const Ensemble estcase(cases);
  ListeChaines vides;
  {
    ListeChaines::Ajout ajout(vides);
    Chaine nom;
    for (const char* centre : hexas) {
      for (const Chaine& r : rel.anneau) {
        relatif(centre, r.texte(), nom);
        if (!estcase.contient(nom.texte())) ajout.ajoute(nom.texte());
      }
    }
  }
  vides.triunique();
  Collecte collecte;
  for (const char* nom : vides) {
    collecte.noms.emplace_back(nom);
    collecte.restants.ajoute(nom);
  }
  collecte.dehors.assign(collecte.noms.size(), false);

  // The triangle furthest out towards each of the six corners cannot be
  // enclosed; every empty triangle reached from those across edges is
  // outside too.
  Chemin ch;
  std::vector<std::string> file;
  for (int k = 0; k < 6; ++k) {
    const int i = extreme(collecte, ch, k);
    if (i < 0) break;
    collecte.dehors[static_cast<std::size_t>(i)] = true;
    collecte.restants.ote(collecte.noms[static_cast<std::size_t>(i)].c_str());
    file.push_back(collecte.noms[static_cast<std::size_t>(i)]);
  }
  Chaine voisins[3];
  {
    ListeChaines::Ajout dehors(exterieur);
    // Both lists end sorted, so the order of the walk does not show.
    while (!file.empty()) {
      const std::string graine = std::move(file.back());
      file.pop_back();
      voisinsdarete(graine.c_str(), voisins);
      for (const Chaine& v : voisins)
        if (collecte.restants.ote(v.texte())) file.emplace_back(v.texte());
      dehors.ajoute(graine.c_str());
    }
  }
  {
    ListeChaines::Ajout dedans(trous);
    for (const char* nom : vides)
      if (collecte.restants.contient(nom)) dedans.ajoute(nom);
  }
  trous.triunique();
  exterieur.triunique();
}

void traits(const ListeChaines& hexas, ListeChaines interieurs[3], ListeChaines contours[3]) {
  for (int c = 0; c < 3; ++c) {
    interieurs[c].efface();
    contours[c].efface();
  }
  const NomsRelatifs& rel = nomsrelatifs();
  // Every spoke, of all classes; separe takes it for the spokes of one
  // class while each went into its list (none was refused by a full one).
  Ensemble vus;
  bool complets = true;
  {
    // Spokes once each, outline edges with their repeats; both lists are
    // sorted before they are used, as inserting each in place would leave
    // them.
    ListeChaines::Ajout rayons[3] = {ListeChaines::Ajout(interieurs[0]),
                                     ListeChaines::Ajout(interieurs[1]),
                                     ListeChaines::Ajout(interieurs[2])};
    ListeChaines::Ajout aretes[3] = {ListeChaines::Ajout(contours[0]),
                                     ListeChaines::Ajout(contours[1]),
                                     ListeChaines::Ajout(contours[2])};
    // relatif(), its buffers kept from name to name
    std::string texte;
    std::string nom;
    auto relatifde = [&](const char* centre, const Chaine& r) {
      texte.assign(centre);
      texte += r.texte();
      internal::canonise(texte.c_str(), nom, false);
      return nom.c_str();
    };
    for (const char* centre : hexas) {
      for (const Chaine& r : rel.rayons) {
        const char* arete = relatifde(centre, r);
        if (vus.ajoute(arete) && !rayons[classe(arete)].ajoute(arete)) complets = false;
      }
      for (const Chaine& r : rel.contour) {
        const char* arete = relatifde(centre, r);
        aretes[classe(arete)].ajoute(arete);
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    contours[c].trie();
    if (complets) {
      separe(interieurs[c], contours[c], vus);
    } else {
      Ensemble dedans(interieurs[c]);
      separe(interieurs[c], contours[c], dedans);
    }
    fusionne(interieurs[c]);
    fusionne(contours[c]);
  }
}

}  // namespace tavlo
