// Shared by the settings tests: stopwatches that remember what they were
// given, and a fixture that puts the program-wide settings, the loading
// state and the hooks back to a known state around each test on a French
// desktop, keeps the settings file in the test's own folder, and records
// every hook call in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/fichier.h"
#include "platform/essai/systeme.h"
#include "settings/chargement.h"
#include "settings/crochets.h"
#include "settings/reglages.h"
#include "support/langue.h"
#include "support/programme.h"

namespace tavlotest {

class TempsEssai : public tavlo::TempsGrilles {
public:
  std::map<int, std::int32_t> remis;    // grid -> seconds, by remet
  std::map<int, std::int32_t> valeurs;  // grid -> what secondes shows
  void remet(std::int16_t n, std::int32_t s) override { remis[n] = s; }
  std::int32_t secondes(std::int16_t n) override {
    const auto v = valeurs.find(n);
    return v != valeurs.end() ? v->second : 0;
  }
};

class Base : public ::testing::Test {
protected:
  void SetUp() override {
    using namespace tavlo;
    installesysteme(&s);
    Reglages& r = reglages();
    r.remetdefauts();
    r.temps = &temps;
    chargement().dernier.vide();
    Crochets& k = crochets();
    k = Crochets{};
    k.occupe = [this] { note("occupe"); };
    k.desoccupe = [this] { note("desoccupe"); };
    k.chronoactif = [this](bool oui) { note(oui ? "actif 1" : "actif 0"); };
    k.avantchargement = [this] { note("avant"); };
    k.etiquettechrono = [this] { note("etiquette"); };
    k.oubliedisposition = [this] { note("disposition"); };
    k.effacejalons = [this] { note("jalons"); };
    k.videhisto = [this] { note("histo"); };
    k.appliquestyle = [this](Grille&, std::int16_t n) { note("style " + std::to_string(n)); };
    k.changetaille = [this](Grille&, std::int16_t t) { note("taille " + std::to_string(t)); };
  }
  void TearDown() override {
    using namespace tavlo;
    Reglages& r = reglages();
    r.remetdefauts();
    r.temps = nullptr;
    r.nomfichier.affecte2(r.titre.texte(), ".TXT");
    crochets() = Crochets{};
    avantremplacement = nullptr;
    chargement().dernier.vide();
    installesysteme(nullptr);
  }

  void note(std::string quoi) { journal.push_back(std::move(quoi)); }

  // A French desktop, unless a test says otherwise.
  Langue langue{nullptr, nullptr, "fr_FR.UTF-8"};
  tavlo::SystemeEssai s;
  TempsEssai temps;
  std::vector<std::string> journal;
};

// The settings file is the test folder's.
class DossierReglages : public DossierTemporaire<Base> {
protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    tavlo::reglages().nomfichier.affecte(fichierreglages().c_str());
  }
  std::string fichierreglages() const { return chemin("TAVLO-demo117.TXT"); }
  void ecrisreglages(const std::string& octets) const { fichier("TAVLO-demo117.TXT", octets); }
  std::string lisreglages() const {
    std::ifstream f(fichierreglages(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
};

}  // namespace tavlotest
