// File access over the C runtime's buffered files, in binary mode throughout.
#include "platform/fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace tavlo {

namespace {

// On Linux a directory opens for reading and then reads as an empty file, and
// remove() would delete an empty one. The program only ever means plain
// files, so a directory counts as no file at all.
bool estrepertoire(const char* chemin) {
  std::error_code ec;
  return std::filesystem::is_directory(chemin, ec);
}

bool ouvre(const char* chemin, const char* mode, Fichier& f) {
  f.ferme();
  if (chemin == nullptr || estrepertoire(chemin)) return false;
  f = Fichier(std::fopen(chemin, mode));
  return f.ouvert();
}

}  // namespace

Fichier::Fichier(Fichier&& autre) noexcept : flux_(autre.flux_) {
  autre.flux_ = nullptr;
}

Fichier& Fichier::operator=(Fichier&& autre) noexcept {
  if (this != &autre) {
    ferme();
    flux_ = autre.flux_;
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

bool ouvrelecture(const char* chemin, Fichier& f, bool& fin) {
  fin = false;
  return ouvre(chemin, "rb", f);
}

bool ouvreajout(const char* chemin, Fichier& f) { return ouvre(chemin, "ab", f); }

bool ouvreecriture(const char* chemin, Fichier& f) { return ouvre(chemin, "wb", f); }

void lireligne(Fichier& f, Chaine& cible, bool& fin) {
  std::FILE* flux = f.flux();
  int c = flux != nullptr ? std::getc(flux) : EOF;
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
    c = std::getc(flux);
  }
  if (c != EOF) {
    // CR LF and LF CR are one line end; anything else starts the next line.
    const int paire = c == '\n' ? '\r' : '\n';
    const int suivant = std::getc(flux);
    if (suivant != paire && suivant != EOF) std::ungetc(suivant, flux);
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

bool existe(const char* chemin) {
  bool fin;
  Fichier f;
  return ouvrelecture(chemin, f, fin);
}

bool supprimefichier(const char* chemin) {
  if (chemin == nullptr || estrepertoire(chemin)) return false;
  return std::remove(chemin) == 0;
}

void copiefichier(const char* source, const char* destination) {
  if (source == nullptr || destination == nullptr) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::copy_file(source, destination, fs::copy_options::overwrite_existing, ec)) return;
  // The library copies the bits today; the relaunch depends on it, so say it.
  const fs::perms droits = fs::status(source, ec).permissions();
  if (!ec) fs::permissions(destination, droits, ec);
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

std::function<bool(const char*)> avantremplacement;

namespace {

// The permission bits the saved file gets: those of the file it replaces, or
// those any new file of this process would get.
mode_t droitsdesauvegarde(const char* chemin) {
  struct stat e;
  if (::stat(chemin, &e) == 0) return e.st_mode & 07777;
  const mode_t masque = ::umask(0);
  ::umask(masque);
  return 0666 & ~masque;
}

// Makes the rename itself durable; a folder that cannot be opened or synced
// only loses that guarantee, not the save.
void synchronisedossier(const char* chemin) {
  std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
  if (dossier.empty()) dossier = ".";
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the lines to a fresh file named after modele (its last six bytes
// "XXXXXX" replaced) and puts it on the disk. False on any error; modele is
// emptied when not even the file could be made, so that nothing is removed
// in its name.
bool ecristemporaire(const ListeChaines& liste, std::string& modele, mode_t droits) {
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) {
    modele.clear();
    return false;
  }
  Fichier f(::fdopen(fd, "wb"));
  if (!f.ouvert()) {
    ::close(fd);
    return false;
  }
  for (const char* item : liste) ecrisligne(f, item);
  bool ok = ::fchmod(fd, droits) == 0;
  ok = std::fflush(f.flux()) == 0 && !std::ferror(f.flux()) && ok;
  // Once flushed and synced, nothing is left for the close to lose.
  ok = ::fsync(fd) == 0 && ok;
  return ok;
}

}  // namespace

bool sauve(const ListeChaines& liste, const char* chemin) {
  if (chemin == nullptr || *chemin == 0 || estrepertoire(chemin)) return false;
  std::string modele = std::string(chemin) + ".XXXXXX";
  if (!ecristemporaire(liste, modele, droitsdesauvegarde(chemin))) {
    if (!modele.empty()) ::unlink(modele.c_str());
    return false;
  }
  bool ok = !avantremplacement || avantremplacement(modele.c_str());
  ok = ok && ::rename(modele.c_str(), chemin) == 0;
  if (!ok) {
    ::unlink(modele.c_str());
    return false;
  }
  synchronisedossier(chemin);
  return true;
}

}  // namespace tavlo
