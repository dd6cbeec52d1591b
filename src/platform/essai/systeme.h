// SystemeEssai: the window system without a display, for tests. It
// keeps windows, controls, shapes, timers and key states as plain values,
// answers message boxes from a script, records beeps, lets the test set the
// clock, the screen and the mouse, and paints each window into an image the
// test can read pixel by pixel. Every call it receives is also written as
// one line in a journal, so a test can check the order of things.
//
//   SystemeEssai s;
//   installesysteme(&s);
//   s.repond(REPONSE_OUI);                   // the next box answers Yes
//   ... start the game, which creates its main window f ...
//   s.pompe();                               // pending paints, then what follows them
//   s.clique(f, 200, 150);                   // press and release at a client point
//   EXPECT_EQ(s.pixel(f, 200, 150), rvb(255, 0, 255));
//   EXPECT_EQ(s.bips().back(), (SystemeEssai::Bip{1200, 5}));
//
// A box with no scripted answer takes its default button. While a box is
// open the double does what a real one lets through: it runs the action
// scripted with the answer (a click on the window, say), then the pending
// paints and the work queued after them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/systeme.h"

namespace tavlo {

class SystemeEssai final : public Systeme {
public:
  struct Boite {
    std::string texte, titre;  // Windows-1252 bytes
    std::uint32_t style = 0;
    std::int32_t reponse = 0;
    bool anglais = false;  // the language of its buttons
  };
  struct Bip {
    std::int32_t frequence = 0, duree = 0;
    friend bool operator==(const Bip&, const Bip&) = default;
  };
  struct Fenetre {
    GenreFenetre genre = GenreFenetre::principale;
    std::string titre;
    Cadre cadre;  // outer, screen pixels
    bool visible = false, iconique = false, actif = true;
    std::optional<Region> forme;  // none: the whole rectangle
    int formes = 0;               // how many times a shape was applied
    int peintures = 0;
    bool invalidee = false;
    std::map<std::int32_t, std::uint32_t> minuteries;  // id -> period
    std::unique_ptr<Contexte> image;                   // the client area as last painted
    Procedure procedure;
  };
  struct Controle {
    Fen parent = 0;
    GenreControle genre = GenreControle::bouton;
    std::int16_t id = 0;
    std::string texte;
    Cadre cadre;  // client pixels of the parent
    bool visible = false, actif = true;
  };

  SystemeEssai();
  ~SystemeEssai() override;

  // ---- What the test sets ----
  void fixeecran(Dimension d) { ecran_ = d; }
  // Offsets of the client area in a main window: left border and caption.
  void fixebordures(std::int32_t bx, std::int32_t by) { bx_ = bx, by_ = by; }
  void fixesouris(Point ecran) { souris_ = ecran; }
  void fixetictac(std::uint32_t ms) { tictac_ = ms; }
  // Moves the clock on; each timer whose period has passed since it last
  // fired (or started) fires once.
  void avance(std::uint32_t ms);
  void repond(std::int32_t reponse, std::function<void()> pendant = {});
  // The next New grid box: the player edits the fields and answers OK
  // (true) or Cancel. A box with no scripted answer is cancelled.
  void repondformulaire(std::function<bool(FormulaireGrille&)> reponse);
  std::size_t formulairesrestants() const { return formulairesprevus_.size(); }
  std::size_t reponsesrestantes() const { return reponses_.size(); }
  void refuseclasse(const std::string& nom) { classesrefusees_.insert(nom); }
  void refusefenetres(bool oui) { refusefenetres_ = oui; }
  // What premierplan() answers: whether the other game shows a window.
  void fixepremierplan(bool oui) { premierplan_ = oui; }
  // Keys: a press sets down and pressed, a release clears down, a tap only
  // sets pressed (pressed and released between two polls).
  void appuie(std::int32_t code);
  void relache(std::int32_t code);
  void tape(std::int32_t code);
  // A key typed on window f as the window system delivers it: a digit or
  // tab is tapped for the poll first, then Msg::touche is sent.
  void frappe(Fen f, std::int32_t code, std::uint8_t modificateurs = 0);
  // Work for boucle(): run in order, each followed by pompe().
  void planifie(std::function<void()> action) { plan_.push_back(std::move(action)); }

  // ---- Driving the windows as a person would ----
  std::int32_t envoie(Fen f, const Message& m);
  // The pointer to a client point of f (curseur, then mouvement unless over
  // a shown control).
  void bouge(Fen f, std::int32_t x, std::int32_t y);
  void clique(Fen f, std::int32_t x, std::int32_t y);  // move, left down, left up
  void sort(Fen f);  // the pointer leaves the window
  void cliquedroit(Fen f, std::int32_t x, std::int32_t y);
  // Left down at the first point, moves, left up at the second.
  void glisse(Fen f, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
  // A click on the shown, enabled button with that id (the first one made):
  // false, and nothing sent, when there is none.
  bool cliquebouton(Fen parent, std::int16_t id);
  // Minimise or restore by the window manager: the state, then Msg::taille.
  void iconifie(Fen f, bool oui);
  // A move by the window manager: the window's corner to (x, y) on the
  // screen, then Msg::deplacement.
  void deplace(Fen f, std::int32_t x, std::int32_t y);
  // Paints every visible invalidated window, then runs the work queued after
  // paints, until nothing is left. True when anything ran.
  bool pompe();

  // ---- What the test reads ----
  const std::vector<Boite>& boites() const { return boites_; }
  // Each New grid box as it opened.
  const std::vector<FormulaireGrille>& formulaires() const { return formulaires_; }
  const std::vector<Bip>& bips() const { return bips_; }
  const std::vector<std::string>& journal() const { return journal_; }
  void effacejournal() { journal_.clear(); }
  const Fenetre* fenetre(Fen f) const;
  Fen principale() const;  // the first main window still alive
  // The controls of parent with that id, in creation order.
  std::vector<const Controle*> controles(Fen parent, std::int16_t id) const;
  const Controle* controle(Fen c) const;
  // A pixel of the client area as last painted; 0 outside or before any paint.
  Couleur pixel(Fen f, std::int32_t x, std::int32_t y) const;
  bool ecrispng(Fen f, const char* chemin) const;
  std::int16_t codepointeur() const { return pointeur_; }
  bool formepointeur() const { return formepointeur_; }
  bool aquitte() const { return quitte_; }
  int codesortie() const { return code_; }

  // ---- Systeme ----
  bool enregistreclasse(const char* nom) override;
  int boucle() override;
  void quitte(int code) override;
  void apres(std::function<void()> tache) override;
  Fen creefenetre(GenreFenetre g, const char* titre, const Cadre& c, Procedure p) override;
  void detruitfenetre(Fen f) override;
  void place(Fen f, const Cadre& c, bool montre) override;
  void montre(Fen f, Montrer m) override;
  bool visible(Fen f) const override;
  bool iconique(Fen f) const override;
  Rect rectangle(Fen f) const override;
  Point origineclient(Fen f) const override;
  Dimension client(Fen f) const override;
  void invalide(Fen f) override;
  void peintmaintenant(Fen f) override;
  void forme(Fen f, const Region* r) override;
  void active(Fen f, bool oui) override;
  void donnefocus(Fen f) override;
  bool afocus(Fen f) const override { return focus_ != 0 && focus_ == f; }
  void ecrittexte(Fen f, const char* texte) override;
  Fen creecontrole(Fen parent, GenreControle g, std::int16_t id, const char* texte,
                   const Cadre& c) override;
  void deplacecontrole(Fen controle, const Cadre& c) override;
  void minuterie(Fen f, std::int32_t id, std::uint32_t ms) override;
  void arreteminuterie(Fen f, std::int32_t id) override;
  void pointeur(std::int16_t code, const FormePointeur* forme) override;
  void liberepointeurs() override;
  Point souris() const override { return souris_; }
  bool touche(std::int32_t code) override;
  std::int32_t boite(const char* texte, const char* titre, std::uint32_t style) override;
  bool formulairegrille(FormulaireGrille& f) override;
  void langueboites(bool anglais) override { anglais_ = anglais; }
  bool premierplan(std::int64_t processus) override;
  void bip(std::int32_t frequence, std::int32_t millisecondes) override;
  std::uint32_t tictac() const override { return tictac_; }
  void dors(std::uint32_t millisecondes) override;
  Dimension ecran() const override { return ecran_; }
  Dimension mesure(const char* texte) override;

private:
  struct Reponse {
    std::int32_t reponse;
    std::function<void()> pendant;
  };
  struct Touche {
    bool bas = false, presse = false;
  };
  Fenetre* trouve(Fen f);
  const Fenetre* trouve(Fen f) const;
  void peint(Fen f, Fenetre& w);
  void note(std::string ligne) { journal_.push_back(std::move(ligne)); }
  void souris(Fen f, Msg m, std::int32_t x, std::int32_t y);

  std::map<Fen, Fenetre> fenetres_;
  std::map<Fen, Controle> controles_;
  Fen suivant_ = 1;
  Fen focus_ = 0;
  std::int32_t bx_ = 0, by_ = 24;
  Dimension ecran_{1280, 1024};
  Point souris_;
  std::uint32_t tictac_ = 1000;
  std::map<std::pair<Fen, std::int32_t>, std::uint32_t> dernierstops_;
  std::deque<Reponse> reponses_;
  std::deque<std::function<void()>> apres_;
  std::deque<std::function<void()>> plan_;
  std::map<std::int32_t, Touche> touches_;
  std::set<std::string> classesrefusees_;
  bool refusefenetres_ = false;
  bool premierplan_ = true;
  bool anglais_ = false;
  std::vector<Boite> boites_;
  std::deque<std::function<bool(FormulaireGrille&)>> formulairesprevus_;
  std::vector<FormulaireGrille> formulaires_;
  std::vector<Bip> bips_;
  std::vector<std::string> journal_;
  std::int16_t pointeur_ = -1;
  bool formepointeur_ = false;
  bool quitte_ = false;
  int code_ = 0;
  int profondeur_ = 0;  // pompe() nesting through boxes
};

}  // namespace tavlo
