// The window system on real Win32 windows: the game's main window (caption,
// window menu, minimise box, no sizing border) cut by its window region,
// popups, BUTTON and STATIC controls, timers, cursors from the game's masks,
// polled keys, message boxes and beeps. The Windows counterpart of
// platform/gtk; everything else speaks to Systeme.
//
//   SystemeWin32 win32;
//   installesysteme(&win32);
//   int code = lancejeu(argc, argv);
//   installesysteme(nullptr);
#pragma once

#include <memory>

#include "platform/systeme.h"

namespace tavlo {

class SystemeWin32 final : public Systeme {
public:
  SystemeWin32();
  ~SystemeWin32() override;
  SystemeWin32(const SystemeWin32&) = delete;
  SystemeWin32& operator=(const SystemeWin32&) = delete;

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
