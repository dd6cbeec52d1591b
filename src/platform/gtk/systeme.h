// The window system on GTK 3, on the X11 backend (a Wayland session runs it
// through XWayland): the game's windows, controls, boxes, pointers, keys and
// beeps as a player sees and hears them. Only this library links GTK and the
// sound server's client library; everything else speaks to Systeme.
//
//   if (!SystemeGtk::ouvre(&argc, &argv)) { /* no display: say so, exit 1 */ }
//   SystemeGtk gtk;
//   installesysteme(&gtk);
//   int code = lancejeu(argc, argv);
//   installesysteme(nullptr);
//
// The main window has no decoration from the window manager: this layer draws
// a caption strip above the client area and a thin border around it, so bx
// and by (origineclient() against rectangle()) are this layer's, not the
// desktop's. A press in the strip moves the window, a right click there
// opens the window menu (Minimise, Close). Beeps go to the PulseAudio
// server, reached at the first beep; with none the game stays silent.
#pragma once

#include <memory>

#include "platform/systeme.h"

namespace tavlo {

class SystemeGtk final : public Systeme {
public:
  // Forces the X11 backend and opens the display; false when there is none
  // (nothing is printed: the caller says why). Once, before any SystemeGtk.
  static bool ouvre(int* argc, char*** argv);

  // The caption strip's height and the border's width, in pixels.
  static constexpr int bandeau = 20;
  static constexpr int bord = 2;

  SystemeGtk();
  ~SystemeGtk() override;
  SystemeGtk(const SystemeGtk&) = delete;
  SystemeGtk& operator=(const SystemeGtk&) = delete;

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
  bool afocus(Fen f) const override;
  void ecrittexte(Fen f, const char* texte) override;

  Fen creecontrole(Fen parent, GenreControle g, std::int16_t id, const char* texte,
                   const Cadre& c) override;
  void deplacecontrole(Fen controle, const Cadre& c) override;

  void minuterie(Fen f, std::int32_t id, std::uint32_t ms) override;
  void arreteminuterie(Fen f, std::int32_t id) override;

  void pointeur(std::int16_t code, const FormePointeur* forme) override;
  void liberepointeurs() override;
  Point souris() const override;
  bool touche(std::int32_t code) override;

  std::int32_t boite(const char* texte, const char* titre, std::uint32_t style) override;
  bool formulairegrille(FormulaireGrille& f) override;
  void langueboites(bool anglais) override;
  bool premierplan(std::int64_t processus) override;
  void bip(std::int32_t frequence, std::int32_t millisecondes) override;
  std::uint32_t tictac() const override;
  void dors(std::uint32_t millisecondes) override;
  Dimension ecran() const override;
  Dimension mesure(const char* texte) override;

  struct Etat;

private:
  std::unique_ptr<Etat> e_;
};

}  // namespace tavlo
