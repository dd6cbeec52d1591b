// Stopwatches: one per grid of the catalogue, each measuring the playing
// time of its grid from the platform's millisecond tick counter. Only the
// current grid's stopwatch may run, and only while the option is on, the game
// is active (no message box open) and the window is not minimised.
//
//   Chronos& c = chronos();
//   c.regle(true, 2, false);        // grid 2 runs
//   c[2].textechrono(texte);        // "7mn 07s"
//
// The tick difference is unsigned, so the counter's wrap loses nothing.
#pragma once

#include <cstdint>

#include "text/chaine.h"

namespace tavlo {

class Chrono {
public:
  Chrono() { raz(); }

  void raz();
  void demarre();  // closes a running period first
  void arrete();
  void ajoutesec(std::int32_t n) { secondes_ += n; }
  std::int32_t secondes();
  // "1h 02mn", "7mn 07s", " 42s", "7s", "0s": hours and minutes once an hour
  // is reached, minutes and seconds from a minute, seconds before that.
  void textechrono(Chaine& cible);

  bool enmarche() const { return enmarche_ != 0; }
  std::int32_t dixiemes() const { return dixiemes_; }
  std::int16_t heures() const { return heures_; }
  std::int16_t minutes() const { return minutes_; }
  std::int16_t secs() const { return secs_; }

private:
  void decoupe();

  std::uint32_t debut_ = 0;
  std::uint32_t dernier_ = 0;
  std::int32_t secondes_ = 0;
  std::int32_t dixiemes_ = 0;
  std::int16_t heures_ = 0, minutes_ = 0, secs_ = 0, jours_ = 0;
  std::uint8_t enmarche_ = 0;
  std::uint8_t libre_ = 0;
  std::uint8_t sansjours_ = 1;
  std::uint8_t sanssecondes_ = 0;
};

class Chronos {
public:
  static constexpr std::int16_t NOMBRE = 6;  // one per grid number: 1..5 and the generated 6

  // Grid numbers outside 1..NOMBRE share a spare stopwatch that never runs.
  Chrono& operator[](std::int16_t n);

  // The control rule, given what it reads: the option, the grid being
  // played and whether that grid is complete (its stopwatch is then left
  // alone, stopped for good).
  void regle(bool chro, std::int16_t grillecour, bool complete);
  bool actif() const { return actif_; }
  bool iconique() const { return iconique_; }
  void fixeactif(bool oui) { actif_ = oui; }
  void fixeiconique(bool oui) { iconique_ = oui; }

private:
  Chrono chronos_[NOMBRE + 1];
  Chrono hors_;
  bool actif_ = true;
  bool iconique_ = false;
};

Chronos& chronos();

// The rule applied to the game: the option from the settings, the grid being
// played and whether it is complete. It runs after every change of what it
// reads; the two setters store their flag and run it.
void reglechronos();
void fixeactif(bool oui);      // false while a message box is open
void fixeiconique(bool oui);   // the window is minimised

// Holds the stopwatch for the life of a message box and then gives back the
// state it found: a box opened while the stopwatch was already held (on the
// help pages, or inside another box) leaves it held.
class TenueChrono {
public:
  TenueChrono() : avant_(chronos().actif()) { fixeactif(false); }
  ~TenueChrono() { fixeactif(avant_); }
  TenueChrono(const TenueChrono&) = delete;
  TenueChrono& operator=(const TenueChrono&) = delete;

private:
  bool avant_;
};

}  // namespace tavlo
