// Stopwatches.
#include "shell/chronos.h"

#include "platform/systeme.h"
#include "settings/reglages.h"
#include "shell/jeu.h"
#include "text/nombres.h"
#include "text/texte.h"

namespace tavlo {

void Chrono::raz() {
  // Both tick marks are set to now, so a later period starts from here.
  debut_ = dernier_ = systeme().tictac();
  enmarche_ = 0;
  secondes_ = 0;
  dixiemes_ = 0;
  sanssecondes_ = 0;
  sansjours_ = 1;
}

void Chrono::demarre() {
  // A running period is closed first, so its time is kept.
  if (enmarche_ != 0) arrete();
  debut_ = dernier_ = systeme().tictac();
  enmarche_ = 1;
}

void Chrono::arrete() {
  if (enmarche_ == 0) return;
  dernier_ = systeme().tictac();
  // The unsigned difference stays right across the counter's wrap. Each period adds only whole
  // seconds: two periods of 1500 ms add 2 s, not 3.
  const std::uint32_t d = dernier_ - debut_;
  dixiemes_ += static_cast<std::int32_t>(d / 100);
  secondes_ += static_cast<std::int32_t>(d / 1000);
  enmarche_ = 0;
}

std::int32_t Chrono::secondes() {
  // While running, the current period's whole seconds are added without closing it.
  if (enmarche_ == 0) return secondes_;
  dernier_ = systeme().tictac();
  return secondes_ + static_cast<std::int32_t>((dernier_ - debut_) / 1000);
}

void Chrono::decoupe() {
  const std::int32_t t = secondes();
  secs_ = static_cast<std::int16_t>(t % 60);
  minutes_ = static_cast<std::int16_t>((t / 60) % 60);
  // Hours are not reduced to days.
  heures_ = static_cast<std::int16_t>(t / 3600);
  jours_ = 0;
}

void Chrono::textechrono(Chaine& cible) {
  decoupe();
  // The units are "hm" from one hour, "s" under a minute, and "ms" otherwise.
  const char* unites = heures_ >= 1 ? "hm" : (minutes_ < 1 ? "s" : "ms");
  cible.vide();
  if (contient(unites, "h")) cible.ajoute2(texteentier(heures_), "h ");
  if (contient(unites, "m")) cible.ajoute2(texteentierzero(minutes_, 2), "mn");
  if (contient(unites, "s") && sanssecondes_ == 0) cible.ajoute3(" ", texteentierzero(secs_, 2), "s");
  // A leading zero goes, with the spaces before it: " 07s" reads "7s".
  Chaine t(cible);
  otespacesdebut(t.texte());
  // Example: "07mn 07s" becomes "7mn 07s", " 00s" becomes "0s", and " 42s" keeps its space.
  if (t.texte()[0] == '0') {
    supprimedebut(t.texte(), 1);
    otespacesdebut(t.texte());
    cible.affecte(t.texte());
  }
}

Chrono& Chronos::operator[](std::int16_t n) {
  // Numbers outside 1..NOMBRE all give hors_, which regle never starts.
  return n >= 1 && n <= NOMBRE ? chronos_[n] : hors_;
}

void Chronos::regle(bool chro, std::int16_t grillecour, bool complete) {
  const bool permis = chro && actif_ && !iconique_;
  for (std::int16_t i = 1; i <= NOMBRE; ++i) {
    // Every stopwatch but the current one stops. The current one restarts its period, keeping its
    // time, when permitted and incomplete. When complete and permitted, it is left untouched.
    if (!permis || i != grillecour)
      chronos_[i].arrete();
    else if (!complete)
      chronos_[i].demarre();
  }
}

Chronos& chronos() {
  static Chronos c;
  return c;
}

void reglechronos() {
  const Reglages& r = reglages();
  // Reads the option, the current grid and whether every cell is filled.
  chronos().regle(r.chro, r.grillecour, jeu().grille.toutrempli());
}

void fixeactif(bool oui) {
  chronos().fixeactif(oui);
  reglechronos();
}

void fixeiconique(bool oui) {
  chronos().fixeiconique(oui);
  reglechronos();
}

}  // namespace tavlo
