// A seeded stream of random play through the window double: clicks
// anywhere, right clicks, drags, digit, keypad and Tab keys, every command,
// boxes answered at random with clicks during them, minimise and restore,
// grid loads, page turns, time passing. After every event the game must
// still make sense: no two touching cells equal, givens as loaded, the
// history cursor within its records, no command left open, only the current
// grid's stopwatch running and only when allowed, and the window's outline
// and rectangle those of its mode.
//
// TAVLO_SOAK_EVENTS sets the number of events (10 000 unless given) and
// TAVLO_SOAK_SEED the seed; scripts/soak.sh runs a long one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "partie.h"
#include "shell/cadrage.h"
#include "shell/chronos.h"
#include "shell/commandes.h"

namespace shelltest {
namespace {

long nombreenv(const char* nom, long defaut) {
  const char* v = std::getenv(nom);
  return v != nullptr && *v != 0 ? std::strtol(v, nullptr, 10) : defaut;
}

// Every command of the panel; a hidden or disabled button takes no click.
constexpr std::int16_t COMMANDES[] = {2,  3,  4,  5,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                      21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 33, 34, 36};
constexpr std::int32_t REPONSES[] = {REPONSE_OUI, REPONSE_NON, REPONSE_OK, REPONSE_ANNULER};

class Endurance : public Partie {
protected:
  std::mt19937 hasard;
  std::deque<std::string> derniers;  // the latest events, for a failure's story
  // Givens of each grid number as first seen: 0 for a free cell.
  std::map<int, std::vector<std::int16_t>> donnees;
  long evenement = 0;

  int tire(int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); }

  void note(std::string quoi) {
    derniers.push_back(std::to_string(evenement) + ": " + std::move(quoi));
    if (derniers.size() > 25) derniers.pop_front();
  }

  std::string histoire() const {
    std::string h;
    for (const std::string& d : derniers) h += d + "\n";
    return h;
  }

  Point auhasard() {
    const auto* w = s.fenetre(f);
    const int l = w != nullptr ? w->cadre.largeur : 800;
    const int h = w != nullptr ? w->cadre.hauteur : 600;
    return {tire(l + 40) - 20, tire(h + 40) - 20};
  }

  Point cellehasard() {
    const Grille& g = jeu().grille;
    if (etataffichage.modeaff != MODE_JEU || g.nbcases() < 1) return auhasard();
    return centrecase(static_cast<std::int16_t>(1 + tire(g.nbcases())));
  }

  // Answers for the boxes the next event may open, some with a click or a
  // command while the box is up.
  void prepareboites() {
    if (s.reponsesrestantes() > 0) return;
    for (int n = tire(3); n > 0; --n) {
      const std::int32_t r = REPONSES[tire(4)];
      switch (tire(4)) {
        case 0: {
          const Point p = cellehasard();
          s.repond(r, [this, p] { s.clique(f, p.x, p.y); });
          break;
        }
        case 1: {
          const std::int16_t id = COMMANDES[tire(std::size(COMMANDES))];
          s.repond(r, [this, id] { s.cliquebouton(f, id); });
          break;
        }
        default: s.repond(r); break;
      }
    }
  }

  void joue() {
    prepareboites();
    // A minimised window takes no clicks and no keys.
    const int genre = s.fenetre(f)->iconique ? 88 + tire(12) : tire(100);
    if (genre < 25) {
      const Point p = cellehasard();
      note("click " + std::to_string(p.x) + "," + std::to_string(p.y));
      s.clique(f, p.x, p.y);
    } else if (genre < 35) {
      const Point p = auhasard();
      note("click anywhere " + std::to_string(p.x) + "," + std::to_string(p.y));
      s.clique(f, p.x, p.y);
    } else if (genre < 45) {
      const Point p = tire(2) ? cellehasard() : auhasard();
      note("right click " + std::to_string(p.x) + "," + std::to_string(p.y));
      s.cliquedroit(f, p.x, p.y);
    } else if (genre < 50) {
      const Grille& g = jeu().grille;
      const Point a = etataffichage.modeaff == MODE_JEU && g.nbpoints() > 0 && tire(2)
                          ? sommet(static_cast<std::int16_t>(1 + tire(g.nbpoints())))
                          : auhasard();
      const Point b = auhasard();
      note("drag " + std::to_string(a.x) + "," + std::to_string(a.y) + " to " + std::to_string(b.x) + "," +
           std::to_string(b.y));
      s.glisse(f, a.x, a.y, b.x, b.y);
    } else if (genre < 62) {
      const int k = tire(15);
      const std::int32_t code = k < 7 ? TOUCHE_0 + k : k < 14 ? TOUCHE_PAVE0 + k - 7 : TOUCHE_TAB;
      note("key " + std::to_string(code));
      s.tape(code);
      const Point p = auhasard();
      s.bouge(f, p.x, p.y);  // keys are polled after a message
    } else if (genre < 88) {
      const std::int16_t id = COMMANDES[tire(std::size(COMMANDES))];
      note("command " + std::to_string(id));
      s.cliquebouton(f, id);
    } else if (genre < 93) {
      const bool oui = !s.fenetre(f)->iconique;
      note(oui ? "minimise" : "restore");
      s.iconifie(f, oui);
    } else {
      const auto ms = static_cast<std::uint32_t>(tire(5000));
      note("time " + std::to_string(ms));
      s.avance(ms);
    }
    s.pompe();
    s.effacejournal();  // a long run would keep every call
  }

  void verifie() {
    const Jeu& j = jeu();
    const Grille& g = j.grille;
    const std::int16_t n = reglages().grillecour;
    ASSERT_EQ(entrees().encommande, 0) << "a command left open\n" << histoire();
    // Over the help pages the history is set aside, its cursor with it.
    const bool pages = etataffichage.modeaff == MODE_PAGES;
    const std::int16_t curseur = pages ? entrees().curseurtenu : j.historique.curseur();
    const std::int16_t records = pages ? entrees().histotenu.nombre() : j.historique.enregistrements().nombre();
    ASSERT_TRUE(curseur >= 0 && curseur <= records)
        << "history cursor " << curseur << " of " << records << "\n" << histoire();

    for (std::int16_t k = 1; k <= Chronos::NOMBRE; ++k) {
      if (!chronos()[k].enmarche()) continue;
      ASSERT_EQ(k, n) << "another grid's stopwatch runs\n" << histoire();
      ASSERT_TRUE(reglages().chro && chronos().actif() && !chronos().iconique())
          << "a stopwatch runs when it may not\n" << histoire();
    }

    const auto* w = s.fenetre(f);
    ASSERT_NE(w, nullptr) << histoire();
    ASSERT_EQ(w->iconique, chronos().iconique()) << histoire();
    if (etataffichage.modeaff == MODE_PAGES) {
      const Cadrage& c = cadrage();
      ASSERT_EQ(w->cadre.largeur, 800 + 2 * c.bx) << histoire();
      ASSERT_EQ(w->cadre.hauteur, 600 + c.bx + c.by) << histoire();
      ASSERT_FALSE(w->forme.has_value()) << "a help page is not cut to a shape\n" << histoire();
      return;
    }
    ASSERT_EQ(etataffichage.modeaff, MODE_JEU) << histoire();
    if (w->visible && !w->iconique && w->peintures > 0) {
      ASSERT_TRUE(w->forme.has_value()) << "a grid shows through its outline\n" << histoire();
      const Rect b = w->forme->englobant();
      ASSERT_GT(w->forme->aire(), 0) << histoire();
      ASSERT_TRUE(b.gauche >= 0 && b.haut >= 0 && b.droite <= w->cadre.largeur && b.bas <= w->cadre.hauteur)
          << "the outline leaves the window\n" << histoire();
    }

    // The grid: givens as loaded, no two touching cells equal. A grid is
    // built for the paint that shows it, so a minimised window may hold one
    // not built yet.
    if (w->iconique) return;
    std::vector<std::int16_t> fixes(static_cast<std::size_t>(g.nbcases()) + 1, 0);
    for (std::int16_t i = 1; i <= g.nbcases(); ++i)
      if (g.estfixe(i)) fixes[static_cast<std::size_t>(i)] = g.valeur(i);
    const auto connu = donnees.try_emplace(n, fixes).first;
    if (connu->second != fixes) {
      std::ostringstream o;
      for (std::size_t i = 1; i < std::max(fixes.size(), connu->second.size()); ++i) {
        const int avant = i < connu->second.size() ? connu->second[i] : -1;
        const int apres = i < fixes.size() ? fixes[i] : -1;
        if (avant != apres) o << " cell " << i << ": " << avant << " -> " << apres;
      }
      FAIL() << "the givens of grid " << n << " changed:" << o.str() << "\n" << histoire();
    }
    if (!g.voisinsok()) return;
    for (std::int16_t i = 1; i <= g.nbcases(); ++i) {
      if (g.estvide(i)) continue;
      for (int k = 0; k < Voisinage::NB; ++k) {
        const std::int16_t v = g.voisin(i, k);
        ASSERT_FALSE(v > 0 && g.valeur(v) == g.valeur(i))
            << "cells " << i << " and " << v << " both hold " << g.valeur(i) << "\n" << histoire();
      }
    }
  }
};

TEST_F(Endurance, RandomPlayKeepsTheGameSound) {
  const long nombre = nombreenv("TAVLO_SOAK_EVENTS", 10000);
  const auto graine = static_cast<std::uint32_t>(nombreenv("TAVLO_SOAK_SEED", 17));
  hasard.seed(graine);
  demarre();
  long redemarrages = 0;
  for (evenement = 1; evenement <= nombre; ++evenement) {
    joue();
    if (s.fenetre(f) == nullptr) {
      // Closed by a Yes to the close question: the next start reads what was saved.
      note("closed; start again");
      ++redemarrages;
      remetjeu();
      demarre();
      ASSERT_NE(f, 0);
    }
    verifie();
    if (HasFatalFailure()) {
      ADD_FAILURE() << "seed " << graine << ", event " << evenement;
      return;
    }
    // A long run tells how far it got.
    if (nombre > 10000 && evenement % 10000 == 0) {
      std::printf("soak: %ld events, %zu boxes, %zu beeps, %ld restarts\n", evenement, s.boites().size(),
                  s.bips().size(), redemarrages);
      std::fflush(stdout);
    }
  }
  std::printf("soak: %ld events, seed %u, %zu boxes, %zu beeps, %ld restarts\n", nombre, graine,
              s.boites().size(), s.bips().size(), redemarrages);
}

}  // namespace
}  // namespace shelltest
