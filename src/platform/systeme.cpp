// The installed window system, and the quiet stand-in used before one is.
#include "platform/systeme.h"

#include <chrono>
#include <thread>

namespace tavlo {
namespace {

// No windows and no sound: boxes take their default button, the clock and
// sleep are the process's own. Tools and tests that never install a window
// system still run the code that would talk to one.
class SystemeMuet final : public Systeme {
public:
  bool enregistreclasse(const char*) override { return true; }
  // Nothing to dispatch, so it returns at once with the last code given to quitte, or 0 when
  // quitte was never called.
  int boucle() override { return code_; }
  void quitte(int code) override { code_ = code; }
  // No frame is ever painted here, so the task runs at once, inside the call; an empty function is
  // skipped.
  void apres(std::function<void()> tache) override {
    if (tache) tache();
  }
  // Returns 0, the failure handle, and never calls the procedure, so no Msg::cree arrives.
  Fen creefenetre(GenreFenetre, const char*, const Cadre&, Procedure) override { return 0; }
  void detruitfenetre(Fen) override {}
  void place(Fen, const Cadre&, bool) override {}
  void montre(Fen, Montrer) override {}
  bool visible(Fen) const override { return false; }
  bool iconique(Fen) const override { return false; }
  Rect rectangle(Fen) const override { return {}; }
  Point origineclient(Fen) const override { return {}; }
  Dimension client(Fen) const override { return {}; }
  void invalide(Fen) override {}
  void forme(Fen, const Region*) override {}
  void active(Fen, bool) override {}
  void donnefocus(Fen) override {}
  bool afocus(Fen) const override { return false; }
  void ecrittexte(Fen, const char*) override {}
  Fen creecontrole(Fen, GenreControle, std::int16_t, const char*, const Cadre&) override {
    return 0;
  }
  void deplacecontrole(Fen, const Cadre&) override {}
  void minuterie(Fen, std::int32_t, std::uint32_t) override {}
  void arreteminuterie(Fen, std::int32_t) override {}
  void pointeur(std::int16_t, const FormePointeur*) override {}
  void liberepointeurs() override {}
  Point souris() const override { return {}; }
  bool touche(std::int32_t) override { return false; }
  // Answers with the default button for Yes/No and OK/Cancel: BOITE_OUINON | DEFAUT_BOUTON2 (260)
  // gives button bits 4 and the second-button flag, hence REPONSE_NON (7). Every other button set
  // reads as REPONSE_OK.
  std::int32_t boite(const char*, const char*, std::uint32_t style) override {
    switch (boutonsde(style)) {
      case BOITE_OUINON: return defautdeux(style) ? REPONSE_NON : REPONSE_OUI;
      case BOITE_OKANNULER: return defautdeux(style) ? REPONSE_ANNULER : REPONSE_OK;
      default: return REPONSE_OK;
    }
  }
  void bip(std::int32_t, std::int32_t) override {}
  // The steady clock's milliseconds cut to 32 bits, so the count wraps about every 49.7 days.
  std::uint32_t tictac() const override {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  void dors(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  // A fixed size, so initsysteme and layout code get non-zero screen dimensions with no display at
  // all.
  Dimension ecran() const override { return {1280, 1024}; }
  Dimension mesure(const char*) override { return {}; }

private:
  int code_ = 0;
};

SystemeMuet muet;
// Set only by installesysteme and never owned.
Systeme* installe = nullptr;

}  // namespace

Systeme& systeme() { return installe != nullptr ? *installe : muet; }

// Labels come in GTK's order, the affirmative one last; "_OK" is the same in both languages.
std::vector<BoutonBoite> boutonsboite(std::uint32_t style, bool anglais) {
  switch (boutonsde(style)) {
    case BOITE_OUINON:
      return {{anglais ? "_No" : "_Non", REPONSE_NON}, {anglais ? "_Yes" : "_Oui", REPONSE_OUI}};
    case BOITE_OKANNULER:
      // BOITE_FERMER changes only the label: the answer stays REPONSE_ANNULER.
      if (style & BOITE_FERMER)
        return {{anglais ? "_Close" : "_Fermer", REPONSE_ANNULER}, {"_OK", REPONSE_OK}};
      return {{anglais ? "_Cancel" : "_Annuler", REPONSE_ANNULER}, {"_OK", REPONSE_OK}};
    case BOITE_ENREGISTRER:
      return {{anglais ? "Do_n't Save" : "_Ne pas enregistrer", REPONSE_NON},
              {anglais ? "_Cancel" : "_Annuler", REPONSE_ANNULER},
              {anglais ? "_Save" : "_Enregistrer", REPONSE_OUI}};
    default: return {{"_OK", REPONSE_OK}};
  }
}
// Null puts muet back behind systeme().
void installesysteme(Systeme* s) { installe = s; }

}  // namespace tavlo
