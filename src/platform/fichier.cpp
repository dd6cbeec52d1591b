// File access that is the same on every system: the Fichier handle's moves
// and its byte reading within a limit, line reading and writing, and the
// loading of a list. Opening, removing and saving are each system's own
// (posix/fichier.cpp, windows/fichier.cpp).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/fichier.h"

namespace tavlo {

Fichier::Fichier(Fichier&& autre) noexcept : flux_(autre.flux_), reste_(autre.reste_) {
  autre.flux_ = nullptr;
}

Fichier& Fichier::operator=(Fichier&& autre) noexcept {
  if (this != &autre) {
    ferme();
    flux_ = autre.flux_;
    reste_ = autre.reste_;
    autre.flux_ = nullptr;
  }
  return *this;
}

Fichier::~Fichier() { ferme(); }

void Fichier::ferme() {
  if (flux_ != nullptr) {
    std::fclose(flux_);
    flux_ = nullptr;
  }
}

int Fichier::octet() {
  if (flux_ == nullptr || reste_ == 0) return EOF;
  const int c = std::getc(flux_);
  if (c != EOF && reste_ > 0) --reste_;
  return c;
}

void Fichier::remet(int c) {
  if (flux_ == nullptr || c == EOF) return;
  std::ungetc(c, flux_);
  if (reste_ >= 0) ++reste_;
}

void lireligne(Fichier& f, Chaine& cible, bool& fin) {
  int c = f.octet();
  if (c == EOF) {
    // Also for a closed handle, so that a reading loop always ends.
    cible.vide();
    fin = true;
    return;
  }
  // Lines have no length limit; gather them here and copy into cible once.
  std::string ligne;
  while (c != EOF && c != '\n' && c != '\r') {
    ligne.push_back(static_cast<char>(c));
    c = f.octet();
  }
  if (c != EOF) {
    // CR LF and LF CR are one line end; anything else starts the next line.
    const int paire = c == '\n' ? '\r' : '\n';
    const int suivant = f.octet();
    if (suivant != paire) f.remet(suivant);
  }
  // A zero byte ends the text as far as a Chaine can tell, so trailing spaces
  // are those before it.
  ligne.resize(std::strlen(ligne.c_str()));
  while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
  cible.affecte(ligne.c_str());
}

void ecrisligne(Fichier& f, const char* texte) {
  std::FILE* flux = f.flux();
  if (flux == nullptr) return;
  if (texte != nullptr) std::fwrite(texte, 1, std::strlen(texte), flux);
  std::fwrite("\r\n", 1, 2, flux);
}

bool effaceapres(const char* chemin, std::int16_t delai) {
  if (!existe(chemin)) return true;
  // The file usually belongs to a process that is still ending; give it time
  // to let go before removing.
  if (delai > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delai));
  supprimefichier(chemin);
  return !existe(chemin);
}

bool charge(ListeChaines& liste, const char* chemin) {
  Fichier f;
  bool fin;
  if (!ouvrelecture(chemin, f, fin)) return false;
  // Reading stops once the list is full: the rest of the file could not be
  // addressed anyway.
  ListeChaines::Ajout ajout(liste);
  Chaine ligne;
  while (!fin && !ajout.plein()) {
    lireligne(f, ligne, fin);
    if (ligne.nonvide()) ajout.ajoute(ligne.texte());
  }
  return true;
}

}  // namespace tavlo
